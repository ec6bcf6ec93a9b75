"""A flag for each language."""

from icon_set.props import box
from ornaments import WHITE, at, star_points
from svgkit import INK, circle, clipped, group, inked, line, linear, path, polygon, rect

CLOTH = box(-22, -16, 44, 32, 5)
SCARLET, NAVY, YELLOW = "#e5293a", "#1f43a8", "#ffd428"


def _flag(field, *design):
    folds = linear((0, WHITE, 0.22), (0.28, WHITE, 0), (0.45, INK, 0.13), (0.66, WHITE, 0.12), (1, INK, 0.2),
                   x2=1, y2=0.35)
    return (at(0, 2, path(CLOTH, INK, opacity=0.4, **inked())),
            clipped(path(CLOTH, WHITE), path(CLOTH, field), *design, path(CLOTH, folds),
                    line("M-19.5 -9Q-19.5 -13.6 -15 -13.6H16", WHITE, 1.2, opacity=0.45)),
            path(CLOTH, **inked()))


def _band(top, height, colour):
    return rect(-22, top, 44, height, colour)


def _star(x, y, radius, turn=0):
    return at(x, y, polygon(star_points(radius, radius * 0.39), YELLOW), turn=turn)


def flag_english():
    saltire, cross = "M-22 -16L22 16M22 -16L-22 16", "M0 -16V16M-22 0H22"
    return _flag(NAVY, line(saltire, WHITE, 6), line(saltire, SCARLET, 2.2), line(cross, WHITE, 10),
                 line(cross, SCARLET, 6))


def flag_arabic():
    """The letter ain, with which the language's own name begins."""
    ain = "M4 -9.5C0 -13 -6 -9 -4.5 -5Q-3 -1.5 4.5 -3.5C-9 0 -9 11 0 11Q4 11 7 9"
    return _flag("#12914f", line(ain, WHITE, 2.8))


def flag_chinese():
    lesser = [_star(x, y, 2.3, turn)
              for x, y, turn in ((-3, -11.5, 23), (1, -7, 46), (1, -1, 0), (-3, 3.5, 21))]
    return _flag(SCARLET, _star(-12, -5, 6.8), *lesser)


def flag_german():
    return _flag(SCARLET, _band(-16, 10.7, "#26202e"), _band(5.3, 10.7, YELLOW))


def flag_spanish():
    arms = group(path("M-3.5 -3H3.5V2.5Q3.5 5.5 0 5.5Q-3.5 5.5 -3.5 2.5Z", SCARLET),
                 rect(0, -3, 3.5, 4, WHITE),
                 rect(-3.5, 1, 3.5, 3, "#e89b1a"), path("M-3 -4L-3.6 -6.4L0 -7L3.6 -6.4L3 -4Z", SCARLET),
                 line("M-6 -3V5M6 -3V5", "#a88a70", 1.5))
    return _flag(SCARLET, _band(-8, 16, YELLOW), at(-8, 0.5, arms))


def flag_french():
    return _flag(WHITE, rect(-22, -16, 14.7, 32, NAVY), rect(7.3, -16, 14.7, 32, SCARLET))


def flag_japanese():
    return _flag(WHITE, circle(0, 0, 9.4, "#d81b3c"))


def _trigram(turn, broken):
    """Three bars, from the middle of the flag outwards."""
    bars = [f"M{x} -3.8V-0.5M{x} 0.5V3.8" if gap else f"M{x} -3.8V3.8"
            for x, gap in zip((12, 14.4, 16.8), broken)]
    return at(0, 0, line("".join(bars), INK, 1.6, stroke_linecap="butt"), turn=turn)


def flag_korean():
    wave = path("M-8 0A8 8 0 0 1 8 0A4 4 0 0 0 0 0A4 4 0 0 1 -8 0Z", SCARLET)
    return _flag(WHITE, at(0, 0, circle(0, 0, 8, NAVY), wave, turn=34), _trigram(214, (False, False, False)),
                 _trigram(34, (True, True, True)), _trigram(-34, (True, False, True)),
                 _trigram(146, (False, True, False)))


def flag_portuguese():
    shield = path("M-3.6 -4.4H3.6V1.5Q3.6 5 0 5Q-3.6 5 -3.6 1.5Z", WHITE, stroke=SCARLET, stroke_width=1.8)
    return _flag(SCARLET, rect(-22, -16, 17.6, 32, "#127a3e"),
                 at(-4.4, 0, circle(0, 0, 8, YELLOW), shield, line("M0 -2V2.4M-1.6 0.2H1.6", NAVY, 1.2)))


def flag_russian():
    return _flag(NAVY, _band(-16, 10.7, WHITE), _band(5.3, 10.7, SCARLET))


def flag_vietnamese():
    return _flag(SCARLET, _star(0, 0.8, 11))


ICONS = (flag_english, flag_arabic, flag_chinese, flag_german, flag_spanish, flag_french, flag_japanese,
         flag_korean, flag_portuguese, flag_russian, flag_vietnamese)
