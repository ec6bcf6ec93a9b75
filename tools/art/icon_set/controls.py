"""Navigation, settings and signals."""

from icon_set.props import (AMBER, BLUE, CHARCOAL, CREAM, HEART, STEEL, WOOD, arrow, box, cross_outline, disc,
                            doorway, exclamation, faceted_star, gear_outline, glint, rounded, small, strike,
                            tube)
from ornaments import VIOLET, WHITE, at, both_sides, polar, solid, twinkle
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PAPER, PINK, RED, circle, group, inked, line, linear, path,
                    polygon, rect, shadow)

MUTED = "#a79fc0"


def options():
    return (solid(gear_outline(21.5, 15.5, 8), STEEL), solid(disc(0, 0, 9.5), GOLD, depth=1.4),
            circle(0, 0, 4, NIGHT, **inked(1.5)))


def play():
    return solid(rounded([(-14, -23), (24, 0), (-14, 23)], 7), CREAM, glint("M-9 -3V-12", 2.4), depth=3),


def _notes(colour):
    d = ("M-8 -15L18 -21V8C18 17 3 18 3 10.5C3 5.5 9 3.5 13 5V-10.5L-3 -6.8V13C-3 22 -19 23 -19 15.5"
         "C-19 10.5 -12 8 -8 10Z")
    return solid(d, colour, glint("M-15 14.5Q-14 12.6 -11.5 12.4", 1.4), depth=1.6)


def music_on():
    return _notes(GOLD), twinkle(-17, -8, 5)


def music_off():
    return _notes(MUTED), strike()


def _speaker(colour):
    return group(solid(rounded([(-13, -7), (4, -21), (4, 21), (-13, 7)], 3), colour),
                 solid(box(-21, -8.5, 11, 17), shadow(colour, 0.25), depth=1.4))


def sound_on():
    return _speaker(GOLD), tube("M9.5 -6Q13 0 9.5 6M15 -13Q23.5 0 15 13", PAPER, 2.8)


def sound_off():
    return at(3, 0, _speaker(MUTED)), strike()


def back():
    corners = [(19, -8), (1, -8), (1, -21), (-22, 0), (1, 21), (1, 8), (19, 8)]
    return solid(rounded(corners, 3.5), CREAM),


def forward():
    return arrow(CREAM),


def proceed():
    chevron = rounded([(-12, -18), (-1, -18), (13, 0), (-1, 18), (-12, 18), (1, 0)], 2.5)
    return at(-8, 0, solid(chevron, GOLD)), at(9, 0, solid(chevron, CREAM))


def new_game():
    """The key to a club of one's own."""
    blade = rounded([(-3, -4), (3.5, -4), (3.5, 10), (10, 10), (10, 14.5), (6.5, 14.5), (6.5, 17), (10, 17),
                     (10, 22), (3.5, 22), (3.5, 25), (-3, 25)], 1.2)
    key = group(solid(blade, GOLD, depth=1.3), solid(disc(0, -12, 12), GOLD),
                at(0, -12, path(HEART, PINK, **inked(4.6)), scale=0.32))
    return at(-1, 0, key, turn=-45), twinkle(13, -13, 8, **inked(1.3)), twinkle(-13, 15, 5.5, **inked(1.2))


def connect():
    cloud = "M-12 10C-24 10 -24 -5 -14 -6C-14 -21 6 -23 10 -10C24 -12 26 10 12 10Z"
    return (solid(cloud, "#dff4ff"), at(-7.5, 8, arrow(GREEN, 3.6), scale=0.48, turn=-90),
            at(9, 12, arrow(GOLD, 3.6), scale=0.48, turn=90))


def leave():
    ring = "M-9 -11.5A15.5 15.5 0 1 0 9 -11.5"
    return at(0, 1.5, tube(ring, CREAM, 6), tube("M0 -19V-1", GOLD, 6)),


def door():
    leaf = solid(rounded([(-15, -17), (-5, -12), (-5, 22.5), (-15, 21)], 0.8), "#b02a68", depth=1.2, ink=1.6)
    return (doorway(linear((0, "#fff0a8"), (1, AMBER))), leaf, circle(-8, 5, 1.5, GOLD),
            at(10.5, 2, arrow(GREEN, 3.4), scale=0.55))


def _cross(colour):
    return at(0, 0, solid(cross_outline(22.5, 6), colour), turn=45)


def _tick(colour):
    return solid(rounded([(-22, 2), (-13, -7), (-6, 1), (13, -20), (22.5, -11), (-6, 20)], 3), colour)


# Yes and no are pale because they sit on green and red buttons; check and cross stand on their own.
def yes():
    return _tick("#f0ffe6"),


def no():
    return _cross("#fff0e8"),


def check():
    return _tick(GREEN),


def cross():
    return _cross(RED),


def plus():
    return solid(cross_outline(19, 6.5), "#8af58f"),


def menu():
    return [solid(box(-19, y, 38, 10, 5), CREAM, depth=1.3) for y in (-18.5, -5, 8.5)]


def _screen(*picture):
    return group(small("M-4 12H4L6 18H11V21H-11V18H-6Z", STEEL),
                 solid(box(-22, -19, 44, 33, 4), STEEL, depth=1.2),
                 rect(-18, -15, 36, 24.5, NIGHT), *picture, rect(-18, -15, 36, 24.5, "none", **inked(1.4)))


def quality_low():
    pixels = ("....#....", "...###...", "#########", ".#######.", "..#####..", ".###.###.", ".##...##.")
    blocks = [rect(-13.4 + 3 * column, -13.2 + 3 * row, 2.7, 2.7, GOLD)
              for row, marks in enumerate(pixels) for column, mark in enumerate(marks) if mark == "#"]
    return _screen(*blocks),


def quality_medium():
    star = [polar(5 if i % 2 else 11, i * 36, 0, -1.8) for i in range(10)]
    return _screen(rect(-18, -15, 36, 24.5, "#5a3bb0"), polygon(star, GOLD)),


def quality_high():
    sky = rect(-18, -15, 36, 24.5, linear((0, CYAN), (0.5, VIOLET), (1, PINK)))
    return (_screen(sky, at(0, -1.8, faceted_star(12, ink=1.4)), twinkle(-12.5, 3, 4)),
            twinkle(16, -16, 7, **inked(1.2)))


def credits():
    def striped(y):
        stripes = [polygon([(x, y), (x + 5, y), (x + 1, y + 8), (x - 4, y + 8)], PAPER) for x in (-11, 0, 11)]
        return solid(box(-18, y, 37, 7.5, 1.5), CHARCOAL, *stripes, depth=0.4)

    return (solid(box(-18, 0, 37, 21), "#5a4a94"), at(0.5, 12, faceted_star(7.5, ink=1.2)), striped(-4),
            at(-18, -4, at(18, 0, striped(-7.5)), turn=-15), small(disc(-16, -4, 2.6), STEEL))


def more_games():
    pad = "M-11 -13H11C19 -13 22 0 22 9C22 18 14 18 8 8H-8C-14 18 -22 18 -22 9C-22 0 -19 -13 -11 -13Z"
    keys = [circle(*polar(4.3, 90 * i, 11, -2), 2.4, colour, **inked(1))
            for i, colour in enumerate((GOLD, PINK, GREEN, CYAN))]
    return solid(pad, "#e6dcff"), at(-11, -2, path(cross_outline(6, 2.1), CHARCOAL)), *keys


def upgrade():
    return (at(0, 0, arrow("#8af58f"), turn=-90), twinkle(-16, 12, 6, GOLD, **inked(1.2)),
            twinkle(16, -14, 6.5, GOLD, **inked(1.2)))


def upgraded():
    return at(-3, -1, arrow("#8af58f"), turn=-90, scale=0.94), at(11, 11, faceted_star(12, ink=1.7))


def lock():
    return (tube("M-9.5 -2V-9C-9.5 -22 9.5 -22 9.5 -9V-2", STEEL, 4.6),
            solid(box(-17, -4, 34, 25, 6), GOLD, glint("M-12.5 2V8")),
            path("M-2 8.5A4 4 0 1 1 2 8.5L3 15H-3Z", INK))


def clock():
    ticks = [circle(*polar(10.5, 30 * i, 0, 3), 0.8 if i % 3 else 1.2, CHARCOAL) for i in range(12)]
    return (both_sides(0, tube("M10 15L14 20", STEEL, 2.4),
                       at(12.5, -13, small("M-8 3C-8 -8 8 -8 8 3Z", GOLD), turn=38)),
            solid(disc(0, 3, 18), RED), circle(0, 3, 13.3, PAPER, **inked(1.5)), *ticks,
            line("M0 -5V3L5.5 6.5", INK, 2.4), circle(0, 3, 1.8, PINK))


def warning():
    return solid(rounded([(0, -24), (24.5, 19), (-24.5, 19)], 6), GOLD), exclamation(0, 2.5, 22, INK)


def notice():
    bell = ("M0 -17C9 -17 12 -10 12 -2C12 6 15 8 18 11Q19 14 15 14H-15Q-19 14 -18 11"
            "C-15 8 -12 6 -12 -2C-12 -10 -9 -17 0 -17Z")
    return at(0, 0, small(disc(0, 15.5, 5.5), WOOD), small(disc(0, -18, 3.3), AMBER),
              solid(bell, GOLD, line("M-16 8H16", AMBER, 2), glint("M-7.5 -2Q-8 -9 -4 -11.5")), turn=12),


def heart():
    return solid(HEART, PINK, glint("M-15 -6Q-14.5 -12 -9 -12", 2.4), depth=3),


def energy():
    bolt = rounded([(-3, -22), (13, -22), (6, -6), (17, -6), (-9, 23), (-3, 4), (-15, 4)], 1.6)
    return solid(bolt, "#ffe14d", depth=2),


def star():
    return at(0, 1.5, faceted_star(23.5)), twinkle(-6, -4, 4.5, WHITE)


def level():
    tails = both_sides(0, small("M0 4L11 2L16 20L9 17.5L5 22.5Z", BLUE))
    return tails, at(0, -5, solid(gear_outline(17.5, 15.5, 14), AMBER, depth=1.4),
                     circle(0, 0, 12, "#a81f63", **inked(1.4)), at(0, 0.4, faceted_star(11, ink=1.2)))


def video():
    return (tube("M-8 -20L0 -12L9 -20", STEEL, 1.6), solid(box(-21, -13, 42, 33, 6), RED),
            small(box(-16.5, -8.5, 27, 23, 5), CYAN), small(rounded([(-8, -5), (6, 3), (-8, 11)], 2), PAPER),
            circle(15.5, -3, 2.2, GOLD, **inked(1.2)), line("M13.5 5H17.5M13.5 9H17.5", INK, 1.4))


def share():
    nodes = [solid(disc(x, y, 7.5), colour, depth=1.6)
             for x, y, colour in ((-13, 0, GOLD), (12, -13, CYAN), (12, 13, PINK))]
    return tube("M12 -13L-13 0L12 13", CREAM, 3.4), *nodes


ICONS = (options, play, music_on, music_off, sound_on, sound_off, back, forward, proceed, new_game, connect,
         leave,
         door, yes, no, check, cross, plus, menu, quality_low, quality_medium, quality_high, credits,
         more_games, upgrade,
         upgraded, lock, clock, warning, notice, heart, energy, star, level, video, share)
