"""The busts that speak in the dialogue box: the puppets' own heads on shoulders drawn for this size."""

from svgkit import CYAN, GOLD, GREEN, INK, PINK, group, highlight, line, path, save

from . import heads
from .costumes import SAPPHIRE
from .drawing import (BLACK, SHADE, SKIN, WHITE, box, cluster, form, moved, oval, sequined, star, studs)
from .suits import NAVY, POLICE_BLUE, PURPLE

EDGE = 2.2
TANNED, DARK_SKINNED = "#e3a06e", "#a3643f"
MAN_SHOULDERS = "M-64,0 C-64,-26 -56,-40 -20,-50 L-16,-74 L16,-74 L20,-50 C52,-42 60,-26 62,0 Z"
WOMAN_SHOULDERS = ("M-46,0 C-48,-24 -44,-38 -30,-41 C-16,-44 -10,-46 -10,-72 L11,-72 C11,-46 18,-44 30,-41 "
                   "C44,-38 47,-24 46,0 Z")


def _piece(d, fill):
    return path(d, fill, stroke=INK, stroke_width=1.6)


def _shoulders(d, *paint):
    return form(d, SKIN, path(oval(4, -58, 24, 15), SHADE, opacity=0.25), *paint, depth=9, edge=EDGE)


def _glint(x, y, size):
    return path(star(x, y, size, 4, 0.22), WHITE)


def _bust(name, head, skin, expression, tilt, body, *in_front):
    def placed(drawing):
        return group(drawing, transform=f"translate(0 -95) rotate({tilt}) scale(0.8)")

    bust = group(placed(head.long_hair(EDGE / 0.8)), body, placed(head.front(expression, EDGE / 0.8)),
                 *in_front)
    save(f"portraits/{name}", (-75, -170, 150, 170), bust.replace(SKIN, skin))


def _boss():
    body = _shoulders(MAN_SHOULDERS, _piece("M-70,4 L-70,-54 L-19,-54 L5,-14 L19,-54 L70,-54 L70,4 Z",
                                            PURPLE),
                      _piece("M-19,-56 L5,-16 L19,-56 L27,-44 L8,4 L0,4 L-28,-44 Z", PINK),
                      line("M-14,-48 Q4,-16 16,-48", GOLD, 3), _piece(oval(4, -28, 6.5), GOLD),
                      _piece("M-22,-52 L-42,-34 L-30,-29 L-36,-21 L-4,4 L2,4 Z", GOLD),
                      _piece("M22,-52 L40,-36 L31,-30 L36,-22 L12,4 L7,4 Z", GOLD),
                      _piece("M-54,-10 L-50,-22 L-45,-15 L-40,-20 L-38,-8 Z", PINK))
    _bust("boss", heads.MEN[15], TANNED, "smile", -5, body, _glint(22, -66, 7))


def _celebrity():
    gown = "M-34,4 L-32,-14 C-22,-24 -4,-22 6,-10 C14,-22 30,-24 38,-12 L38,4 Z"
    body = _shoulders(WOMAN_SHOULDERS, _piece(gown, SAPPHIRE),
                      group(path(moved(gown, sx=0.4, sy=0.4), sequined(SAPPHIRE)), transform="scale(2.5)"),
                      studs(WHITE, *((2 + 3.4 * i, -36 - 0.75 * i * i) for i in range(-4, 4)), radius=2.1),
                      _piece(star(3, -29, 6, 4, 0.7), CYAN))
    fur = [
        oval(side * x, y, 12) for side in (-1, 1)
        for x, y in ((34, -36), (47, -30), (55, -20), (42, -20), (50, -13))
    ]
    _bust("celebrity", heads.WOMEN[19], SKIN, "smile", 5, body, cluster(fur, WHITE, EDGE * 0.8, 3),
          _glint(-33, -68, 7))


def _officer():
    body = _shoulders(
        moved(MAN_SHOULDERS, sx=1.12),
        _piece("M-80,4 L-80,-56 L-22,-54 L5,-38 L22,-54 L80,-56 L80,4 Z", POLICE_BLUE),
        _piece("M0,-38 L10,-38 L9,-30 L15,4 L-3,4 L1,-30 Z", NAVY),
        _piece("M-22,-56 L5,-38 L-10,-26 L-28,-46 Z M22,-56 L5,-38 L18,-27 L28,-46 Z",
               highlight(POLICE_BLUE)),
        _piece("M-32,-47 L-56,-38 L-52,-31 L-29,-40 Z M32,-47 L55,-39 L51,-32 L29,-40 Z", NAVY),
        _piece(star(38, -18, 13, 5, 0.6), GOLD), _piece(oval(38, -18, 3.6), BLACK),
        _piece("M-40,-14 L-43,-28 L-31,-30 L-29,-14 Z M-32,-14 L-29,-27 L-18,-24 L-22,-14 Z", GREEN),
        _piece(box(-44, -16, 27, 20), POLICE_BLUE), studs(GOLD, (-30, -10), radius=2))
    _bust("officer", heads.MEN[17], DARK_SKINNED, "wink", 2, body, _glint(46, -26, 6))


def save_portraits():
    _boss()
    _celebrity()
    _officer()
