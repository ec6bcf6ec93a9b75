"""Solids and planes in the club's projection. A cell is 100 x 50 pixels; heights are pixels."""

import math

from svgkit import (contact_shadow, ellipse, group, highlight, inked, line, linear, num, path, polygon, save,
                    shadow)

CELL = 50
ORIGIN = (1600, -775)


def at(u, v, z=0):
    return (CELL * (u - v), CELL / 2 * (u + v) - z)


def trace(*points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def diamond(u0, v0, u1, v1, z=0):
    return [at(u0, v0, z), at(u1, v0, z), at(u1, v1, z), at(u0, v1, z)]


def _plane(axes, origin, children):
    return group(*children, transform=f"matrix({axes} {num(origin[0])} {num(origin[1])})")


def on_floor(*children, z=0):
    """Flat drawing laid on the floor: x runs along u and y along v, 50 to a cell."""
    return _plane("1 .5 -1 .5", (0, -z), children)


def facing_left(u, v, *children):
    """Flat drawing on an upright plane that runs along u from the cell given; y = 0 is the floor."""
    return _plane("1 .5 0 1", at(u, v), children)


def facing_right(u, v, *children):
    """The same on a plane that runs back along v."""
    return _plane("1 -.5 0 1", at(u, v), children)


def block(u0, v0, u1, v1, height, colour, z=0, top=None):
    roof = z + height
    lid = top or highlight(colour, 0.22)
    left = [at(u0, v1, z), at(u1, v1, z), at(u1, v1, roof), at(u0, v1, roof)]
    right = [at(u1, v1, z), at(u1, v0, z), at(u1, v0, roof), at(u1, v1, roof)]
    edge = trace(at(u0, v1, roof + 2), at(u1, v1, roof + 2), at(u1, v0, roof + 2))
    return group(polygon(left, colour, **inked()), polygon(right, shadow(colour), **inked()),
                 polygon(diamond(u0, v0, u1, v1, roof), lid, **inked()),
                 line(edge, highlight(lid, 0.5), 1, opacity=0.6))


def crate(half_u, half_v, height, colour, z=0, top=None):
    """A block centred on the origin."""
    return block(-half_u, -half_v, half_u, half_v, height, colour, z, top)


def footprint(half_u, half_v):
    return on_floor(contact_shadow(0, 0, half_u * 70 + 8, half_v * 70 + 8))


def rounded(colour):
    return linear((0, colour), (0.25, highlight(colour)), (0.55, colour), (1, shadow(colour, 0.5)), x2=1, y2=0)


def drum(x, y, radius, height, colour, top=None):
    side = (f"M{num(x - radius)} {num(y - height)}v{height}a{radius} {radius / 2} 0 0 0 {2 * radius} 0"
            f"v{-height}z")
    return group(path(side, rounded(colour), **inked()),
                 ellipse(x, y - height, radius, radius / 2, top or highlight(colour, 0.2), **inked()))


def tube(d, colour, width):
    return group(line(d, width=width + 3), line(d, colour, width))


def moved(x, y, *children, mirror=False):
    return group(*children, transform=f"translate({num(x)} {num(y)})" + (" scale(-1 1)" if mirror else ""))


def bounds(u0, v0, u1, v1, height, margin=6):
    left, top = math.floor(at(u0, v1)[0] - margin), math.floor(at(u0, v0, height)[1] - margin)
    return (left, top, math.ceil(at(u1, v0)[0] + margin - left), math.ceil(at(u1, v1)[1] + margin - top))


def prop(name, half_u, half_v, height, *children):
    """Writes a picture that stands on its origin."""
    save(f"club/{name}", bounds(-half_u, -half_v, half_u, half_v, height), *children)
