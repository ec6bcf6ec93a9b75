"""Inked and shaded shapes, and the cloths that fill them.

Outlines use only the absolute commands M, L, Q, C and Z with points written "x,y", so that they can be moved
and measured as text.
"""

import math
import re

from svgkit import CYAN, INK, circle, clipped, define, group, line, num, path, rect, save

# The game swaps this colour for the other skins, so every shade on skin is a translucent layer.
SKIN = "#ffd0b0"
SHADE = "#6a1458"
WHITE = "#fffaf2"
BLACK = "#3b3a56"
SILVER = "#cdd3e8"
# How far the ink reaches beyond a shape.
EDGE = 1.15

# Marks the paths that a picture's box must hold.
_CROPPED_TO = {"class": "edge"}
_POINT = re.compile(r"(-?[\d.]+),(-?[\d.]+)")


def moved(d, dx=0, dy=0, sx=1, sy=1):
    return _POINT.sub(lambda p: f"{num(float(p[1]) * sx + dx)},{num(float(p[2]) * sy + dy)}", d)


def mirrored(d, about=0):
    return moved(d, 2 * about, sx=-1)


def oval(x, y, rx, ry=None):
    unit = "M-1,0 C-1,-.55 -.55,-1 0,-1 C.55,-1 1,-.55 1,0 C1,.55 .55,1 0,1 C-.55,1 -1,.55 -1,0 Z"
    return moved(unit, x, y, rx, ry or rx)


def box(x, y, width, height):
    return moved("M0,0 L1,0 L1,1 L0,1 Z", x, y, width, height)


def polar(x, y, radius, degrees):
    """Degrees run clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def written(point):
    return f"{num(point[0])},{num(point[1])}"


def star(x, y, radius, points=5, inner=0.48):
    corners = (polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return "M" + " L".join(map(written, corners)) + " Z"


def feather(x, y, length, degrees, width=18):
    left, right = (written(polar(x, y, length * 0.85, degrees + side)) for side in (-width, width))
    return f"M{x},{y} Q{left} {written(polar(x, y, length, degrees))} Q{right} {x},{y} Z"


def through(points):
    """The curve commands that lead smoothly from the first of `points` through the others."""
    padded = [points[0], *points, points[-1]]
    return " ".join(f"C{written((b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6))} "
                    f"{written((c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6))} {written(c)}"
                    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]))


def ink(d, edge=EDGE):
    """The outline that goes under a shape. """
    return path(d, stroke=INK, stroke_width=2 * edge, **_CROPPED_TO)


def _beside(d, dx, dy, colour, opacity):
    return path(f"{box(-200, -200, 400, 400)} {moved(d, dx, dy)}", colour, opacity=opacity,
                fill_rule="evenodd")


def lit(d, depth, drop=0.0):
    """Light from the upper left and neon from the right, for whatever is painted inside `d`."""
    return group(_beside(d, -depth, -depth * drop, SHADE, 0.24), _beside(d, -depth * 0.26, 0, CYAN, 0.4),
                 _beside(d, depth * 0.4, depth * drop * 0.6, WHITE, 0.2))


def form(d, fill, *paint, outline=None, caster=None, depth=2.2, drop=0.0, edge=EDGE):
    """A solid. `outline` leaves a joint open; `caster` is the shape that shades it, if not its own."""
    return group(ink(outline or d, edge), path(d, fill, **_CROPPED_TO),
                 clipped(path(d), *paint, lit(caster or d, depth, drop)))


def trinket(d, fill, edge=0.6):
    """A small flat thing that may stick out of the body."""
    return group(ink(d, edge), path(d, fill))


def cluster(shapes, fill, edge=EDGE, depth=1.2):
    """Overlapping puffs inside one outline: fur, curls, flowers."""
    return group(
        *(ink(d, edge) for d in shapes),
        *(group(path(d, fill), clipped(path(d), _beside(d, -depth, -depth, SHADE, 0.22))) for d in shapes))


def patch(d, fill):
    """A piece of clothing painted on a solid."""
    return path(d, fill, stroke=INK, stroke_width=0.55)


def seam(d, width=0.55, opacity=0.75):
    return line(d, INK, width, opacity=opacity)


def band(top, bottom, fill):
    """A ring of cloth round a limb or the trunk."""
    return patch(
        f"M-24,{top - 1.5} L-7,{top - .5} Q0,{top + 1} 7,{top - .5} L24,{top - 1.5} "
        f"L24,{bottom - 1.5} L7,{bottom - .5} Q0,{bottom + 1} -7,{bottom - .5} L-24,{bottom - 1.5} Z", fill)


def studs(colour, *points, radius=0.7):
    return group(*(circle(x, y, radius, colour) for x, y in points))


def _cloth(size, base, *motif, turn=None):
    return define("pattern",
                  rect(-1, -1, size + 2, size + 2, base) if base else "", *motif, width=size, height=size,
                  patternUnits="userSpaceOnUse", patternTransform=turn and f"rotate({turn})")


def dotted(base, dot, size=4.5):
    return _cloth(size, base, circle(size / 2, size / 2, size / 4.6, dot), turn=40)


def striped(base, stripe, size=4, share=0.5, turn=None):
    return _cloth(size, base, rect(0, 0, size, size * share, stripe), turn=turn)


def plaid(base, stripe, size=6, turn=None):
    bars = rect(0, 0, size, size / 2, stripe, opacity=0.5), rect(0, 0, size / 2, size, stripe, opacity=0.5)
    return _cloth(size, base, *bars, turn=turn)


def chequered(base, other, size=5, turn=None):
    half = size / 2
    return _cloth(size, base, rect(0, 0, half, half, other), rect(half, half, half, half, other), turn=turn)


def sequined(base):
    return _cloth(6, base, path(star(1.6, 1.6, 1.3, 4, 0.3), WHITE), circle(4.5, 3, 0.5, WHITE, opacity=0.6),
                  circle(2, 4.8, 0.6, SHADE, opacity=0.3), circle(5, 5.2, 0.4, WHITE, opacity=0.5), turn=25)


def flowered(base, petal, heart):
    petals = (circle(*polar(3.5, 3.5, 1.5, 72 * i), 1.1, petal) for i in range(5))
    return _cloth(8, base, *petals, circle(3.5, 3.5, 0.8, heart), turn=20)


def leopard():
    spots = (circle(x, y, r, "#c9741f", stroke="#3a1c1c", stroke_width=0.7, stroke_dasharray="1.6 1")
             for x, y, r in ((1.7, 1.7, 1.1), (4.9, 4.6, 1)))
    return _cloth(6.5, "#f7bd55", *spots, circle(5, 1.2, 0.5, "#3a1c1c"), turn=20)


def fishnet():
    return _cloth(2.2, None, rect(0, 0, 2.2, 2.2, INK, opacity=0.2), line("M0,1 L2.2,1 M1,0 L1,2.2", INK,
                                                                          0.3), turn=45)


def cut_out(name, drawing, scale=1, at=(0, 0)):
    """Saves a part of a puppet, cropped to its ink. `scale` and `at` bring it into stage pixels."""
    outlines = re.findall(r'<path d="([^"]+)"[^>]*class="edge"', drawing)
    points = [(float(x) * scale + at[0], float(y) * scale + at[1])
              for x, y in _POINT.findall(" ".join(outlines))]
    left, top = (math.floor(min(values) - EDGE - 0.5) for values in zip(*points))
    right, bottom = (math.ceil(max(values) + EDGE + 0.5) for values in zip(*points))
    if scale != 1:
        drawing = group(drawing, transform=f"translate({at[0]} {at[1]}) scale({scale})")
    save(f"people/{name}", (left, top, right - left, bottom - top), drawing)
