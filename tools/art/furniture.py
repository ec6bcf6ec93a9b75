"""The stage, the tables and the bars, each at its three levels: shabby, smart and lavish."""

from collections import namedtuple

from isokit import (at, block, crate, drum, facing_left, facing_right, footprint, moved, on_floor, prop, rounded,
                    trace, tube)
from lettering import neon_lettering
from svgkit import (CYAN, GOLD, GREEN, NIGHT, PAPER, PINK, RED, VELVET, circle, contact_shadow, ellipse, glow,
                    group, highlight, inked, line, linear, neon, path, rect, save, shadow)

Finish = namedtuple("Finish", "level body top cloth metal light")
FINISHES = (Finish(1, "#8a5238", "#c48a58", "#b8483f", "#a9a6c0", GOLD),
            Finish(2, "#34418f", "#7fb4dc", "#22a5b5", "#d5def0", CYAN),
            Finish(3, VELVET, "#f6e3dc", "#e0307f", GOLD, PINK))
SEAT, TABLE_TOP, COUNTER, STAGE, POLE = 26, 42, 52, 50, 170
DRINKS = (GREEN, GOLD, CYAN, RED, "#b07cff")


def bottle(x, y, colour):
    return moved(x, y, path("M-3.5 0v-11l2-3v-5h3v5l2 3V0z", rounded(colour), **inked(1.2)),
                 rect(-2.8, -8, 5.6, 4.5, PAPER))


def bulbs(start, end, y, colour, step=25):
    return group(*(group(glow(x, y, 10, 10, colour), circle(x, y, 2.6, highlight(colour, 0.7)))
                   for x in range(start, end, step)))


def fascia(length, height, finish):
    """The front of a stage or a counter."""
    panels = [rect(x + 5, 13 - height, 25, height - 20, shadow(finish.body, 0.25), 2, stroke_width=1.2,
                   stroke=finish.metal if finish.level == 3 else shadow(finish.body, 0.55))
              for x in range(0, length - 30, 35)]
    if finish.level > 1:
        panels.append(neon(f"M4 -4H{length - 4}", finish.light, 2))
    return group(*panels, bulbs(17, length - 8, 8 - height, finish.light, 35 if finish.level == 1 else 17))


def stage_floor(finish):
    if finish.level == 1:
        return line("".join(f"M-174 {y}H174" for y in range(-80, 100, 20)), shadow(finish.top), 1.2)
    colours = ("#4a2c82", finish.light, "#33205c", "#8a4fe0")
    return group(*(rect(-173 + 50 * i, -98 + 50 * j, 46, 46, colours[(i + j * 3) % 4], 4, opacity=0.8)
                   for i in range(7) for j in range(4)))


def stage(finish):
    steps = [block(-4.5 + i / 3, 0.4, -3.5, 1.9, 13, finish.body, 12.5 * i, finish.top) for i in range(3)]
    spots = [glow(x, 20, 62, 62, PAPER, 0.6) for x in (-105, 0, 105)]
    return group(*steps, crate(3.5, 2, STAGE, finish.body, top=finish.top if finish.level == 1 else NIGHT),
                 on_floor(stage_floor(finish), *spots, z=STAGE), facing_left(-3.5, 2, fascia(350, STAGE, finish)),
                 facing_right(3.5, 2, fascia(200, STAGE, finish)))


def backdrop(finish):
    cloth = (VELVET, "#3d3aa0", "#b01d5c")[finish.level - 1]
    folds = [path(f"M{x} -215h25V-52q-12 6-25 0z", rounded(cloth), **inked(1)) for x in range(0, 350, 25)]
    swags = [path(f"M{x} -218h50v14q-25 22-50 0z", shadow(cloth, 0.2), stroke=finish.metal, stroke_width=2)
             for x in range(0, 350, 50)]
    sign = neon_lettering(("LIVE", "SHOWTIME", "VELMORA")[finish.level - 1], 175, -165, 28, finish.light)
    return facing_left(-3.5, 0, *folds, *swags, rect(-3, -224, 356, 9, finish.metal, 3, **inked()), sign,
                       bulbs(12, 350, -219, GOLD))


def pole(finish):
    return group(contact_shadow(0, 2, 20, 10), drum(0, 0, 11, 3, finish.metal),
                 rect(-3, -POLE, 6, POLE - 2, rounded(finish.metal), 2, **inked(1.5)),
                 glow(0, -POLE, 14, 14, finish.light), circle(0, -POLE, 5, finish.metal, **inked(1.5)))


def table(finish):
    lamp = group(glow(0, -50, 18, 14, GOLD), drum(0, -TABLE_TOP - 2, 3.5, 7, finish.light, PAPER))
    return group(contact_shadow(0, 2, 34, 17), drum(0, 0, 13, 3, finish.metal), drum(0, -3, 3.5, 34, finish.metal),
                 drum(0, 5 - TABLE_TOP, 26, 5, finish.body, finish.top),
                 ellipse(0, -TABLE_TOP, 20, 10, "none", stroke=highlight(finish.light), stroke_width=1), lamp)


def seat(finish):
    legs = "".join(trace(at(u, v), at(u, v, 20)) for u in (-0.13, 0.13) for v in (-0.13, 0.13))
    depth = 3 + 2 * finish.level
    return group(contact_shadow(0, 1, 22, 11), tube(legs, finish.metal, 2),
                 crate(0.17, 0.17, depth, finish.cloth, SEAT - depth))


def backrest(v, finish):
    top = -46 - 3 * finish.level
    return facing_left(0, v, tube(f"M-7 {-SEAT}v-10M7 {-SEAT}v-10", finish.metal, 2),
                       rect(-10, top, 20, -31 - top, rounded(finish.cloth), 2 + 2 * finish.level, **inked()),
                       circle(0, top + 9, 1.5, finish.metal))


def chair_front(finish):
    return moved(0, 0, seat(finish), backrest(-0.17, finish), mirror=True)


def table_set(finish):
    away = group(seat(finish), backrest(0.17, finish))
    return group(moved(-30, -15, chair_front(finish)), moved(30, -15, chair_front(finish), mirror=True),
                 table(finish), moved(-30, 15, away), moved(30, 15, away, mirror=True))


def bar(finish):
    return group(footprint(0.42, 2), crate(0.36, 2.05, COUNTER - 5, finish.body),
                 facing_right(0.36, 2.05, fascia(205, COUNTER - 5, finish)),
                 crate(0.43, 2.1, 5, shadow(finish.top, 0.15), COUNTER - 5, finish.top),
                 *(bottle(*at(0, 1.8 - 0.22 * i, COUNTER), DRINKS[i]) for i in range(finish.level)))


def back_bar(finish):
    shelves = []
    for row, y in enumerate((-52, -78, -104)[:finish.level + 1]):
        shelves += [bottle(x, y, DRINKS[(x + row * 2) % 5]) for x in range(14, 190, 26 - 4 * finish.level)]
        shelves.append(rect(4, y, 192, 3, finish.metal, **inked(1)))
    mirror = rect(5, -125, 190, 76, linear((0, NIGHT), (1, shadow(finish.light))), **inked(1.5))
    return group(crate(0.2, 2, 130, finish.body), facing_right(0.2, 2, mirror, *shelves, fascia(200, 46, finish)))


def taps(finish):
    return group(*(moved(*at(0, 0.22 * i - 0.3, COUNTER), tube("M0 0v-16h-6v3", finish.metal, 3),
                         circle(0, -21, 3, DRINKS[i], **inked(1.2))) for i in range(finish.level)))


def main():
    for finish in FINISHES:
        level = finish.level
        poles = (moved(*at(u, 0.4, STAGE), pole(finish)) for u in (-2.1, 0, 2.1))
        save(f"club/stage_{level}", (-328, -195, 612, 342), stage(finish))
        save(f"club/stage_set_{level}", (-328, -372, 612, 520), moved(*at(0, -2), backdrop(finish)),
             stage(finish), *poles)
        save(f"club/backdrop_{level}", (-184, -320, 368, 366), backdrop(finish))
        save(f"club/pole_{level}", (-22, -186, 44, 200), pole(finish))
        save(f"club/table_{level}", (-36, -66, 72, 86), table(finish))
        save(f"club/table_set_{level}", (-56, -82, 112, 112), table_set(finish))
        prop(f"chair_front_{level}", 0.18, 0.18, 54, chair_front(finish))
        prop(f"chair_away_{level}", 0.18, 0.18, SEAT, seat(finish))
        prop(f"chair_back_{level}", 0.18, 0.18, 54, backrest(0.17, finish))
        prop(f"bar_{level}", 0.45, 2.1, COUNTER, bar(finish))
        prop(f"back_bar_{level}", 0.2, 2, 130, back_bar(finish))
        save(f"club/taps_{level}", (-20, -88, 44, 46), taps(finish))
    spots = ((-14, -42), (13, -43), (-6, -36), (7, -36))
    for count in range(1, len(spots) + 1):
        save(f"club/empties_{count}", (-20, -66, 40, 34), *(bottle(*spots[i], DRINKS[i]) for i in range(count)))
    save("club/bar_bottle", (-8, -22, 16, 24), bottle(0, 0, GREEN))
    save("club/dropped_bottle", (-16, -12, 32, 20), contact_shadow(0, 2, 14, 5),
         group(bottle(0, 9, GREEN), transform="rotate(72)"))


if __name__ == "__main__":
    main()
