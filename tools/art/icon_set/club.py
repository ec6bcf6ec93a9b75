"""The work of the club: what the staff are told to do, and building."""

from icon_set.props import (AMBER, CHARCOAL, CREAM, GLASS, HIGH_HEEL, STEEL, WOOD, bottle, box, claw_hammer,
                            cocktail, disc, glint, small, small_heart, tube)
from ornaments import VIOLET, WHITE, at, both_sides, solid, star_points, twinkle
from svgkit import CYAN, GOLD, GREEN, INK, PAPER, PINK, circle, group, inked, line, path, polygon, rect

SKIN = "#f6b98c"


def dance():
    """A stiletto at the foot of the pole."""
    return (tube("M10 -20V18", STEEL, 3.6), small(box(4.5, -22.5, 11, 4, 1.5), GOLD),
            solid(disc(0, 17, 21.5, 5.5), VIOLET, depth=1.2),
            at(-2.5, 1.5, solid(HIGH_HEEL, PINK, glint("M-15.5 -12Q-17 -8 -15 -4"), depth=2, ink=2.2),
               scale=0.88),
            twinkle(18, -9, 5.5, GOLD, **inked(1.1)), twinkle(-1, -14, 5, **inked(1.1)))


def flirt():
    lips = ("M-21 0C-14 -4 -9 -13 -4 -11Q-1.5 -10 0 -8Q1.5 -10 4 -11C9 -13 14 -4 21 0C15 8 9 13 0 13"
            "C-9 13 -15 8 -21 0Z")
    parting = path("M-19 0Q-7 -3.5 0 -1.5Q7 -3.5 19 0Q0 6 -19 0Z", INK)
    return (at(-1, 7, solid(lips, "#ff3b5c", parting, glint("M-8 7Q-4 8.6 0 8.4")), turn=-10),
            small_heart(13, -14, 0.42, "#ff8cc4", 16), small_heart(-11, -14, 0.27, PAPER, -16))


def serve():
    return at(0, 1, cocktail(), scale=1.05),


def trick():
    shaker = group(solid("M-9 -6H9L6.5 17Q6 19 4 19H-4Q-6 19 -6.5 17Z", STEEL, glint("M-4.5 -1L-3.5 13"),
                         depth=2),
                   small(box(-3.8, -20, 7.6, 7, 2), GOLD),
                   small("M-9 -6Q-9 -13 -4 -14.5H4Q9 -13 9 -6Z", STEEL),
                   small(box(-10, -7.5, 20, 4, 1.5), PINK))
    return (tube("M-19 3Q-20 -14 -5 -19M19 -1Q20 14 6 19", CYAN, 2.2), at(0, 0, shaker, turn=32),
            twinkle(-17, 12, 5, GOLD, **inked(1.1)))


def guard():
    post = group(tube("M15 -10V17", GOLD, 3.6), small("M8 21Q8 16 15 15.5Q22 16 22 21Z", GOLD),
                 small(disc(15, -15, 5.2), GOLD))
    return both_sides(0, post), tube("M-12 -7C-9 10 9 10 12 -7", "#e82c5c", 4.8)


def intervene():
    fingers = [small(box(-13 + 6.5 * i, top, 6.5, 15, 3.2), SKIN)
               for i, top in enumerate((-11, -13, -12.5, -10.5))]
    thumb = small("M-14 1Q-14 -1.5 -11 -1H0Q3.5 -1 3.5 2.2Q3.5 5.5 0 5.5H-5Q-5 9 -9 10Q-14 8 -14 1Z", SKIN)
    fist = group(small(box(-9, 11, 18, 9, 1.5), CHARCOAL),
                 solid("M-13 -4H13V5Q13 13 6 13H-6Q-13 13 -13 5Z", SKIN),
                 *fingers, thumb)
    return polygon(star_points(22.5, 16.5, 11), GOLD, **inked(1.8)), at(0, 0, fist, turn=12, scale=0.95)


def liquor():
    return (at(-11, 0, bottle(GREEN), scale=0.84, turn=-9), at(11, 0, bottle(CYAN), scale=0.84, turn=9),
            at(0, -3, bottle(AMBER), scale=0.92),
            solid(box(-20.5, 7, 41, 14.5, 2), WOOD, line("M-21 14.2H21", "#7a4224", 1.2), depth=1.2),
            rect(-5.5, 10, 11, 3.6, INK, 1.8),
            both_sides(0, circle(16.5, 10.8, 0.9, INK), circle(16.5, 17.5, 0.9, INK)))


def clean():
    strands = line("M-4 9L-7 20M0 9V21M4 9L7 20", "#b79f8c", 1.3)
    mop = group(tube("M0 -24V4", WOOD, 3.2),
                solid("M-7 6Q-12 13 -13 20Q-9 23 -6.5 20.5Q-3 24 0 21.5Q3 24 6.5 20.5Q9 23 13 20Q12 13 7 6Z",
                      CREAM,
                      strands, depth=1.4), small(box(-8.5, 2, 17, 6, 2), CYAN))
    suds = [small(disc(x, y, radius), GLASS)
            for x, y, radius in ((15, 15, 5.8), (17, 3, 3.4), (-14, -8, 4.2))]
    return at(0, -1, mop, turn=30, scale=0.95), *suds, twinkle(-5, -17, 5.5, **inked(1.1))


def outfit():
    dress = ("M-9 -10Q-4 -13 0 -7Q4 -13 9 -10Q9 -3 5.5 2Q14 10 18 19Q9 23.5 0 21Q-9 23.5 -18 19"
             "Q-14 10 -5.5 2Q-9 -3 -9 -10Z")
    return (tube("M0 -16V-17.5Q4 -19 2.5 -21Q0 -22.5 -1.5 -20.5M-15 -10L0 -16L15 -10", GOLD, 1.4),
            solid(dress, PINK, line("M-3 6L-7 20M3 6L7 20", "#b8246f", 1.3), twinkle(-9, 14, 3),
                  twinkle(8, 12, 2.4)),
            small(box(-6.8, 0, 13.6, 4, 1.5), GOLD))


def beer():
    foam = ("M-16 -7C-22 -9 -20 -18 -13 -17C-11 -23 -3 -23 -1 -19C4 -23 13 -19 11 -13C14 -8 8 -5 4 -8"
            "Q2 -6 0 -7V-2C0 2 -6 2 -6 -2V-7Q-11 -4 -16 -7Z")
    return (tube("M9 -4H15Q19 -4 19 0V8Q19 13 9 13", GLASS, 3.4),
            solid(box(-17, -12, 27, 33, 4), AMBER, line("M-10.5 1V13M-3.5 5V13M3.5 0V13", "#ffd964", 2.6),
                  rect(-17, 16.5, 27, 5, GLASS)), solid(foam, WHITE, depth=1.4, ink=1.8))


def hammer():
    return at(-2, 2.5, claw_hammer(), turn=32, scale=0.96),


def construction():
    hat = group(solid("M-16 6C-16 -16 16 -16 16 6Z", GOLD, glint("M-11.5 0Q-11 -4 -8 -6")),
                small(box(-4, -13, 8, 15, 2.5), "#ffe07a"), small(box(-19.5, 4, 39, 6, 3), AMBER))
    return at(3, -2, claw_hammer(), turn=38, scale=0.82), at(-3, 11.5, hat, scale=0.95, turn=-6)


ICONS = (dance, flirt, serve, trick, guard, intervene, liquor, clean, outfit, beer, hammer, construction)
