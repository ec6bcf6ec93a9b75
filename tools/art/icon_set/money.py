"""Money, fame and paperwork."""

from icon_set.props import (AMBER, BLUE, CHARCOAL, CREAM, STEEL, WOOD, banknote, box, coin, crown, disc,
                            faceted_star, glint, rounded, small, tube)
from lettering import lettering
from ornaments import GOLD_DARK, GOLD_LIGHT, VIOLET, at, both_sides, polar, solid, twinkle
from svgkit import CYAN, GOLD, GREEN, INK, PAPER, PINK, RED, circle, group, inked, line, path, rect


def cash():
    return at(-1, -7, banknote(), turn=-19), at(0, 0, banknote(), turn=-6), at(1, 8, banknote(), turn=7)


def _ingot(x, y):
    return at(x, y, path("M-8 -3L-5 -8H6L8 -3Z", GOLD_LIGHT, **inked(1.7)),
              solid(rounded([(-8.5, -3.5), (8.5, -3.5), (11.5, 8), (-11.5, 8)], 1.5), GOLD,
                    rect(-4, 0.5, 8, 3, GOLD_DARK, 1, opacity=0.6), depth=1.3, ink=1.7))


def gold():
    return _ingot(-11, 10), _ingot(11, 10), _ingot(0, -4), twinkle(13, -14, 8, **inked(1.2)), twinkle(-15, -8,
                                                                                                      4.5)


def collect():
    sack = "M-6 -10C-14 -4 -20 5 -19 13C-18 23 16 23 17 13C18 5 12 -4 4 -10Z"
    return (solid("M-6 -10L-11 -19Q-7 -22 -4 -19Q-1 -23 2 -19Q6 -22 9 -19L4 -10Z", "#e8b877", depth=1.4),
            solid(sack, "#e8b877", lettering("$", -2, 6, 13, "#17753f", 0.24), depth=3),
            small(box(-8.5, -12, 15, 4.6, 2.3), RED), coin(14.5, 14.5, 7.5))


def safe():
    spokes = "".join("M2 2L{:.1f} {:.1f}".format(*polar(9, 60 * i + 15, 2, 2)) for i in range(6))
    return (at(-4, -13, banknote(), scale=0.62, turn=-14), at(7, -13, banknote(), scale=0.55, turn=18),
            both_sides(0, small(box(9, 17, 7, 5.5, 1.5), CHARCOAL)),
            solid(box(-20, -14, 40, 33, 5), "#7d8fbf"),
            small(box(-14.5, -9.5, 30, 23.5), STEEL), small(box(-17, -6, 5, 6, 1.5), GOLD),
            small(box(-17, 5, 5, 6, 1.5), GOLD), tube(spokes, GOLD, 1.6), small(disc(2, 2, 5.4), GOLD),
            circle(2, 2, 1.8, INK))


def bills():
    teeth = "".join(f"L{12 - 5 * i - 2.5} 17.5L{12 - 5 * i - 5} 21" for i in range(6))
    slip = solid(f"M-18 -20H12V21{teeth}Z", CREAM, rect(-18, -20, 30, 8, RED),
                 line("M-13 -6H7M-13 0H2M-13 6H-1", "#8b7aa8", 2.2), line("M-13 12H-5", RED, 2.2), depth=1.5)
    return at(0, 0, slip, turn=-6), coin(12, 11, 10)


def promo():
    horn = group(small(box(-11, 4, 7, 15, 2.5), CHARCOAL), small(box(-21, -6.5, 10, 13, 4), GOLD),
                 solid("M-13 -7Q0 -8 9 -16V16Q0 8 -13 7Z", CREAM, rect(-5, -16, 5, 32, PINK)),
                 solid(disc(9, 0, 4.5, 16.5), PINK, depth=1.4))
    return at(-1, 2, horn, turn=-16, scale=0.95), tube("M14 -15L17 -19M17 -6L21 -7.5M18 3L21 4.5", GOLD, 1.8)


def trophy():
    return (both_sides(0, tube("M11 -15H19Q20 -3 8 -1", AMBER, 2.6)), small("M-3 3H3L5 14H-5Z", AMBER),
            solid("M-13 -20H13V-10C13 0 7 6 0 6C-7 6 -13 0 -13 -10Z", GOLD, glint("M-9 -15V-8")),
            at(0, -8,
               path(rounded([polar(3.4 if i % 2 else 7.5, 36 * i) for i in range(10)], 0.6), "#b8245f")),
            solid(box(-12, 13, 24, 8.5, 2), "#8a4a2c", rect(-5, 15.6, 10, 3, GOLD, 1), depth=1))


def rank():
    def step(x, top, colour):
        return solid(box(x, top, 15, 21 - top, 1.5), colour, depth=1.4)

    return (step(-21.5, 5, CYAN), step(6.5, 10, VIOLET), step(-7.5, -3, PINK),
            lettering("1", -0.5, 8, 11, PAPER, 0.26),
            at(0, -13.5, crown(), scale=0.52))


def notoriety():
    flame = ("M1 -22C3 -14 9 -12 11 -6Q14 -8 14 -12C24 2 18 21 0 21C-18 21 -22 4 -13 -8Q-12 -4 -9 -3"
             "C-11 -11 -5 -19 1 -22Z")
    core = "M0 -11C3 -5 12 0 12 9C12 22 -12 22 -12 9C-12 2 -3 -3 0 -11Z"
    return solid(flame, PINK, path(core, "#ff9a4d")), at(0, 8, faceted_star(11.5, ink=1.5))


def best():
    return crown(),


def gift():
    bow = both_sides(0, small("M0 -11C3 -24 17 -23 14 -14Q12 -10 0 -11Z", GOLD))
    return (solid(box(-16, -3, 32, 24), PINK, rect(-16, -3, 32, 5.5, INK, opacity=0.25)),
            solid(box(-19.5, -11, 39, 10, 2.5), "#ff6fb5", depth=1.2), small(box(-4, -11, 8, 32, 1), GOLD),
            bow,
            small(disc(0, -12, 3.6), AMBER))


def discount():
    label = rounded([(0, -25), (14, -12), (14, 19), (-14, 19), (-14, -12)], 4)
    return (at(0, 0, solid(label, RED), circle(0, -14, 2.8, PAPER, **inked(1.5)), turn=38, scale=0.94),
            lettering("%", -2.5, 3, 15, PAPER, 0.18))


def binder():
    tabs = [small(box(12, y, 9, 8, 2), colour) for y, colour in ((-15, PINK), (-5, GOLD), (5, GREEN))]
    rings = [tube(f"M-20 {y}H-13", STEEL, 2) for y in (-12, 0, 12)]
    photo = small(box(-6, -14, 18, 19, 2), CREAM, circle(3, -7, 3.8, VIOLET),
                  path("M-4 5C-4 -4 10 -4 10 5Z", VIOLET))
    return (*tabs, solid(box(-17, -21, 33, 42, 4), BLUE, rect(-17, -21, 7, 42, INK, opacity=0.28)), photo,
            line("M-5 10.5H11M-5 15H5", "#cfe0ff", 2), *rings)


def office():
    return (tube("M-7 -11V-15Q-7 -18 -4 -18H4Q7 -18 7 -15V-11", CHARCOAL, 2.6),
            solid(box(-21, -11, 42, 30, 5), "#a85c30"),
            solid("M-21 -7Q-21 -11 -17 -11H17Q21 -11 21 -7V1Q0 9 -21 1Z", WOOD, depth=1.2),
            both_sides(0, small(box(10, -11, 5, 19, 1.2), "#6e3a24")), small(box(-4.5, 0, 9, 9.5, 2), GOLD),
            circle(0, 4.5, 1.3, INK))


def police():
    shield = ("M0 -21Q8 -15 15 -19L20 -13C15 -7 20 0 18 7C16 15 6 17 0 22C-6 17 -16 15 -18 7"
              "C-20 0 -15 -7 -20 -13L-15 -19Q-8 -15 0 -21Z")
    return solid(shield, GOLD), circle(0, 0.5, 12, "#2748b0", **inked(1.5)), at(0, 1,
                                                                                faceted_star(11, ink=1.1))


ICONS = (cash, gold, collect, safe, bills, promo, trophy, rank, notoriety, best, gift, discount, binder,
         office,
         police)
