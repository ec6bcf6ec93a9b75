"""Gilding, gems, stars and light: the decoration that the chrome, the icons and the brand share."""

import math
import random

from svgkit import (GOLD, INK, circle, clipped, glow, group, highlight, inked, linear, num, path, polygon,
                    radial, shadow)

WHITE = "#ffffff"
GOLD_LIGHT = "#fff0a8"
GOLD_DARK = "#c9781c"
VIOLET = "#8454e8"


def gilding():
    return linear((0, GOLD_LIGHT), (0.35, GOLD), (1, GOLD_DARK))


def at(x, y, *children, scale=1, turn=0, mirror=False):
    """`children`, drawn about their own origin, moved to (x, y)."""
    steps = [f"translate({num(x)} {num(y)})" if x or y else "", f"rotate({num(turn)})" if turn else ""]
    if scale != 1 or mirror:
        steps.append(f"scale({num(-scale if mirror else scale)} {num(scale)})")
    return group(*children, transform=" ".join(filter(None, steps)) or None)


def both_sides(x, *children):
    """`children` and their mirror image, about the vertical through `x`."""
    return group(at(x, 0, *children), at(x, 0, *children, mirror=True))


def polar(radius, degrees, x=0, y=0):
    """The point at `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def outline_of(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def star_points(outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]


def twinkle(x, y, size, colour=WHITE, **attributes):
    tips = [polar(size, angle, x, y) for angle in (0, 90, 180, 270, 0)]
    waists = [polar(size * 0.16, angle, x, y) for angle in (45, 135, 225, 315)]
    curves = "".join(f"Q{num(wx)} {num(wy)} {num(tx)} {num(ty)}"
                     for (wx, wy), (tx, ty) in zip(waists, tips[1:]))
    return path(f"M{num(tips[0][0])} {num(tips[0][1])}{curves}Z", colour, **attributes)


def gem(x, y, size, colour):
    top, right, bottom, left = (polar(size, angle, x, y) for angle in (0, 90, 180, 270))
    return group(polygon([top, right, bottom, left], colour),
                 polygon([top, (x, y), left], highlight(colour, 0.7)),
                 polygon([right, (x, y), bottom], shadow(colour, 0.4)),
                 polygon([top, right, bottom, left], "none", **inked(1.2)))


def bulb(x, y, radius):
    return group(glow(x, y, radius * 3.4, radius * 3.4, GOLD, 0.75), circle(x, y, radius, "#fffbe0"))


def solid(d, colour, *details, depth=2.4, ink=2):
    """The shape `d` as a material lit from the upper left: a highlight, a base, a shadow, then ink."""
    outside = "M-999 -999H999V999H-999Z" + d
    rim = 0.5 * ink + 0.5 * depth
    return group(
        clipped(path(d, WHITE), path(d, colour),
                at(rim * 0.7, rim, path(outside, highlight(colour, 0.5), fill_rule="evenodd")),
                at(-depth * 0.8, -depth - 0.6, path(outside, shadow(colour), fill_rule="evenodd")), *details),
        path(d, **inked(ink)))


def beam(x, y, turn, length, spread, colour, strength):
    """A shaft of light from (x, y), pointing down unless turned; nested cones soften its edges."""
    fade = linear((0, colour, strength / 4), (0.55, colour, strength / 10), (1, colour, 0))
    cones = [polygon([(-4 * share, 0), (4 * share, 0), (spread * share, length), (-spread * share, length)],
                     fade)
             for share in (1, 0.92, 0.82, 0.7, 0.5)]
    return at(x, y, *cones, turn=turn)


def bokeh(seed, count, width, height, colours):
    chance = random.Random(seed)
    discs = []
    for _ in range(count):
        colour = chance.choice(colours)
        disc = radial((0, colour, 0.55), (0.8, colour, 0.8), (1, colour, 0))
        discs.append(circle(chance.uniform(0, width), chance.uniform(0, height), chance.uniform(3, 19), disc,
                            opacity=chance.uniform(0.06, 0.22)))
    return group(*discs)


def vignette(strength):
    return radial((0.5, INK, 0), (1, INK, strength), r=0.75)
