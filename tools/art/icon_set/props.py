"""Outlines and small objects that several icons are made of. Each object is drawn about its own origin."""

import math

from lettering import lettering
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, polar, solid, star_points
from svgkit import (GOLD, GREEN, INK, PAPER, PINK, RED, circle, ellipse, group, highlight, inked, line, num,
                    path, polygon, rect, shadow)

STEEL = "#b4c0dc"
WOOD = "#c47a3f"
CHARCOAL = "#3d3558"
BLUE = "#3f7cf0"
AMBER = "#ffa629"
GLASS = "#d4f4ff"
CREAM = "#fdeedd"

HEART = "M0 19C-10 12 -20 4 -20 -6C-20 -19 -5 -21 0 -10C5 -21 20 -19 20 -6C20 4 10 12 0 19Z"
HIGH_HEEL = ("M-15 -19C-10 -16 -7 -9 -3 -2C0 4 3 9 8 9Q11 9 13 8C18 10 22 13 21 17Q20 19 16 19H5"
             "C0 19 -2 12 -5 7Q-8 2 -12 0L-13 19H-16.5L-17 1C-22 -5 -20 -14 -15 -19Z")


def rounded(points, radius):
    """The outline through `points` with its corners rounded off."""
    def towards(start, end):
        share = min(radius / math.dist(start, end), 0.5)
        return " ".join(num(a + (b - a) * share) for a, b in zip(start, end))

    corners = [f"{towards(point, points[i - 1])}Q{num(point[0])} {num(point[1])} "
               f"{towards(point, points[(i + 1) % len(points)])}" for i, point in enumerate(points)]
    return "M" + "L".join(corners) + "Z"


def box(x, y, width, height, radius=3):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def disc(x, y, rx, ry=None):
    arc = f"A{num(rx)} {num(ry or rx)} 0 0 1"
    return f"M{num(x - rx)} {num(y)}{arc} {num(x + rx)} {num(y)}{arc} {num(x - rx)} {num(y)}Z"


def small(d, colour, *details):
    """`solid` for a part too slight for the full outline and shadow."""
    return solid(d, colour, *details, depth=1.1, ink=1.6)


def tube(d, colour, width):
    return group(line(d, INK, width + 3.4), line(d, shadow(colour, 0.22), width),
                 at(-width * 0.1, -width * 0.14, line(d, colour, width * 0.62)))


def glint(d, width=1.8):
    return line(d, WHITE, width, opacity=0.85)


def arrow(colour, ink=2):
    """Points to the right."""
    corners = [(-19, -8), (-1, -8), (-1, -21), (22, 0), (-1, 21), (-1, 8), (-19, 8)]
    return solid(rounded(corners, 3.5), colour, ink=ink)


def cross_outline(reach, half):
    arm = [(-half, -reach), (half, -reach), (half, -half)]
    points = []
    for _ in range(4):
        points += arm
        arm = [(-y, x) for x, y in arm]
    return rounded(points, half * 0.6)


def corner_badge(colour, mark, x=13, y=13):
    return at(x, y, small(disc(0, 0, 9), colour), line(mark, WHITE, 2.8))


def strike():
    return tube("M-16 -16L16 16", RED, 4.4)


def faceted_star(radius, colour=GOLD, ink=2):
    points = star_points(radius, radius * 0.52)
    facets = [polygon([(0, 0), points[i], points[(i + 1) % 10]],
                      GOLD_DARK if i % 2 == 0 else GOLD_LIGHT, opacity=0.5 if i % 2 == 0 else 0.55)
              for i in range(10) if i not in (2, 5)]
    return solid(rounded(points, radius * 0.12), colour, *facets, depth=0.4, ink=ink)


def small_heart(x, y, scale, colour=PINK, turn=0):
    return at(x, y, solid(HEART, colour, depth=4, ink=1.5 / scale), scale=scale, turn=turn)


def coin(x, y, radius):
    return at(x, y, small(disc(0, 0, radius), GOLD), lettering("$", 0, 0, radius * 0.9, "#a85a14", 0.2))


def banknote():
    dark = "#1c8a4c"
    return solid(box(-19, -10, 38, 20, 2), "#6fe08e",
                 rect(-15.5, -6.8, 31, 13, "none", 2, stroke=dark, stroke_width=1),
                 circle(0, -0.3, 7, dark), lettering("$", 0, -0.3, 7.4, "#e4ffe0", 0.22),
                 circle(-11, 0, 1.6, dark), circle(11, 0, 1.6, dark), depth=1.2, ink=1.8)


def bottle(colour):
    body = ("M-2.8 -19H2.8V-11C2.8 -7 7.5 -7 7.5 -1V17Q7.5 20 4.5 20H-4.5Q-7.5 20 -7.5 17V-1"
            "C-7.5 -7 -2.8 -7 -2.8 -11Z")
    return group(solid(body, colour, rect(-8, 2, 16, 11, CREAM), circle(0, 7.5, 3, RED),
                       glint("M-4.3 -0.5Q-4 -3.5 -2 -5", 1.3),
                       depth=1.6, ink=1.8), small(box(-3.8, -21, 7.6, 6, 1.5), GOLD))


def cocktail(colour=PINK):
    bowl = rounded([(-17, -15), (17, -15), (0, 5)], 2)
    return group(tube("M0 3V18", GLASS, 2.2), small("M-10 20Q0 13 10 20Z", GLASS),
                 solid(bowl, GLASS, polygon([(-13, -10.5), (13, -10.5), (0, 5)], colour),
                       polygon([(7, -10.5), (13, -10.5), (0, 5), (-1, 2)], shadow(colour, 0.25)),
                       glint("M-7.5 -8L-3 -2.5", 1.5), depth=0.6),
                 line("M1 -5L10 -21", INK, 1.6), small(disc(5, -12, 3.8), GREEN),
                 circle(5.8, -12.6, 1.1, RED))


def doorway(light):
    return group(solid(box(-19, -21, 27, 42), WOOD), rect(-15, -17, 19, 38, light, **inked(1.6)))


def gear_outline(outer, inner, teeth):
    step = 360 / teeth
    profile = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    return rounded([polar(radius, (i + offset) * step) for i in range(teeth) for radius, offset in profile],
                   1.5)


def claw_hammer():
    head = "M-15 -20H-9V-18.5H-4V-20H5Q15 -19 18 -8Q11 -13 5 -12V-9H-4V-11.5H-9V-10H-15Z"
    return group(solid(box(-2.8, -12, 6.6, 33), WOOD, rect(-4, 8, 9, 14, RED), line("M-4 8H5", INK, 1.3),
                       depth=1.4),
                 solid(head, STEEL, depth=1.4))


def crown():
    band = rounded([(-19, -9), (-9, 0), (0, -15), (9, 0), (19, -9), (15, 14), (-15, 14)], 1.5)
    pearls = [small(disc(x, y, 3), PAPER) for x, y in ((-18.5, -10), (0, -15), (18.5, -10))]
    return group(solid(band, GOLD), *pearls, small(box(-16.5, 11, 33, 7), AMBER),
                 small(disc(0, 3.5, 3.2, 4), PINK), ellipse(-9.5, 6, 1.8, 1.8, highlight(BLUE, 0.1)),
                 ellipse(9.5, 6, 1.8, 1.8, highlight(BLUE, 0.1)))


def exclamation(x, y, height, colour):
    top, half = y - height / 2, height * 0.13
    stroke = rounded([(x - half, top), (x + half, top), (x + half * 0.6, top + height * 0.66),
                      (x - half * 0.6, top + height * 0.66)], half)
    return group(path(stroke, colour), circle(x, y + height * 0.39, half * 0.92, colour))
