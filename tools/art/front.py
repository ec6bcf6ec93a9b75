"""The front end's own pictures: the confetti papers, the wall behind the title and the home page's stage."""

import math
import random

from ornaments import GOLD_DARK, at, beam, gilding, twinkle
from svgkit import (CYAN, GOLD, INK, PANEL, PAPER, PINK, VELVET, circle, ellipse, glow, group, highlight, inked,
                    line, linear, mix, path, radial, rect, save, shadow)

CONFETTI_BOX = (-36, -24, 72, 48)


def paper(colour, shape):
    """A scrap of foil: its face, the crease that catches the light, and the ink around it."""
    return at(0, 0, path(shape, colour, **inked(0.8)),
              path(shape, highlight(colour, 0.55), opacity=0.5, transform="translate(-1.5 -1.2) scale(0.6 0.45)"),
              path(shape, shadow(colour, 0.45), opacity=0.45, transform="translate(1 2) scale(0.8 0.35)"),
              scale=3.9)


def confetti():
    return [
        paper(PINK, "M-8 -5H8V5H-8Z"),
        paper(GOLD, "M-8 -4Q0 -7 8 -4V4Q0 1 -8 4Z"),
        paper(CYAN, "M-7 -5L8 -3L7 5L-8 3Z"),
    ]


# The title: the sign hangs on a brick wall over a wet pavement, and lights both.

TITLE_BOX = (-40, -30, 880, 540)


def brick_wall(x0, y0, x1, y1, colour, seed):
    chance = random.Random(seed)
    rows = []
    for row, y in enumerate(range(y0, y1, 16)):
        for x in range(x0 - (18 if row % 2 else 0), x1, 36):
            tone = chance.choice((colour, shadow(colour, 0.12), shadow(colour, 0.22), highlight(colour, 0.06)))
            rows.append(rect(x + 1, y + 1, 34, 14, tone, 2))
    return group(rect(x0, y0, x1 - x0, y1 - y0, shadow(colour, 0.55)), *rows)


def title_wall():
    ground = 410
    chains = [line(f"M{x} -30V130", "#6d6290", 4, stroke_dasharray="7 4") for x in (250, 612)]
    puddles = [ellipse(x, y, rx, ry, radial((0, PINK, 0.55), (1, PINK, 0)))
               for x, y, rx, ry in ((300, 448, 190, 22), (560, 470, 150, 14))]
    return [brick_wall(-40, -30, 840, ground, "#4a2148", 5),
            rect(-40, -30, 880, ground + 30, radial((0, PINK, 0.35), (0.55, VELVET, 0.18), (1, INK, 0.75),
                                                    cx=0.5, cy=0.42, r=0.7)),
            *chains,
            rect(-40, ground, 880, 140, linear((0, "#2d2446"), (1, "#140d24"))),
            line(f"M-40 {ground}H840", INK, 4), line(f"M-40 {ground + 3}H840", "#6d6290", 2), *puddles,
            *(line(f"M{x} {ground + 18}l-14 92", INK, 1.5, opacity=0.35) for x in range(0, 840, 90))]


# The home page: a club's stage seen from the floor, with its curtains, its mirror ball and its footlights.

def mirror_ball(x, y, radius):
    tiles = []
    for row in range(-3, 4):
        for column in range(-3, 4):
            tx, ty = x + column * radius / 3.4, y + row * radius / 3.4
            if (tx - x) ** 2 + (ty - y) ** 2 < (radius * 0.92) ** 2:
                shade = 0.2 + 0.6 * ((column + row + 6) / 12)
                tiles.append(rect(tx - 3, ty - 3, 6, 6, mix(PAPER, "#6a5a9a", shade), 1))
    return group(line(f"M{x} -10V{y - radius}", INK, 2.5), glow(x, y, radius * 5, radius * 5, CYAN, 0.25),
                 circle(x, y, radius, "#8a7ab8", **inked(2)), *tiles, twinkle(x - radius * 0.4, y - radius * 0.4, 7))


def specks(seed, count):
    chance = random.Random(seed)
    return group(*(circle(chance.uniform(0, 800), chance.uniform(0, 380), chance.uniform(1.2, 3),
                          chance.choice((PAPER, CYAN, PINK, GOLD)), opacity=chance.uniform(0.25, 0.7))
                   for _ in range(count)))


def drape(x, width, mirror):
    folds = []
    for i in range(5):
        fx = i * width / 5
        folds.append(path(f"M{fx} 0C{fx + 10} 160 {fx - 6} 300 {fx + 4} 480H{fx + width / 5 + 4}"
                          f"C{fx + width / 5 - 6} 300 {fx + width / 5 + 10} 160 {fx + width / 5} 0Z",
                          linear((0, highlight(VELVET, 0.25 if i % 2 else 0.1)), (1, shadow(VELVET, 0.3))),
                          **inked(2)))
    tie = group(path(f"M-4 250Q{width / 2} 270 {width + 4} 240", "none", stroke=GOLD, stroke_width=7),
                circle(width * 0.8, 246, 8, gilding(), **inked(1.5)))
    return at(x, 0, *folds, tie, mirror=mirror)


FLOOR = 432


def footlights(glows=True):
    """The stage's edge and its footlights, which stand in front of whatever rolls up from below. Drawn
    again over the backdrop, they leave out their glows, which the backdrop already has."""
    lamps = [group(path(f"M{x - 9} {FLOOR + 4}h18l-4 -9h-10Z", GOLD_DARK, **inked(1.2)),
                   glow(x, FLOOR - 4, 26, 40, GOLD, 0.5) if glows else "", circle(x, FLOOR - 2, 3, "#fff6cc"))
             for x in range(60, 760, 58)]
    return group(rect(0, FLOOR, 800, 48, linear((0, "#5a2a3a"), (1, "#2a1424")), **inked(2)),
                 line(f"M0 {FLOOR + 14}H800", GOLD_DARK, 2, opacity=0.7), *lamps)


def valance():
    """The pelmet across the top, which whatever rolls up goes behind."""
    return group(path("M0 0H800V34" + "".join(f"Q{x - 25} 58 {x - 50} 34" for x in range(800, 0, -50)) + "Z",
                      linear((0, VELVET), (1, shadow(VELVET, 0.2))), **inked(2)),
                 *(circle(x, 40, 4, GOLD, **inked(1)) for x in range(25, 800, 50)),
                 rect(0, 0, 800, 10, gilding(), **inked(1.5)))


def home_stage():
    fan = [line(f"M400 470L{400 + 900 * math.sin(math.radians(a))} {470 - 900 * math.cos(math.radians(a))}",
                highlight(PANEL, 0.12), 3, opacity=0.5) for a in range(-80, 81, 10)]
    arches = [path(f"M{400 - r} 470A{r} {r} 0 0 1 {400 + r} 470", "none", stroke=highlight(PANEL, 0.1),
                   stroke_width=2, opacity=0.5) for r in range(120, 800, 90)]
    return [rect(0, 0, 800, 480, linear((0, "#1c0c34"), (0.75, PANEL), (1, "#2a1446"))), *arches, *fan,
            specks(9, 70), beam(120, -20, -12, 500, 150, PINK, 0.6), beam(680, -20, 12, 500, 150, CYAN, 0.6),
            mirror_ball(400, 92, 24), footlights(), drape(0, 70, False), drape(800, 70, True), valance()]


if __name__ == "__main__":
    for look, drawing in enumerate(confetti(), start=1):
        save(f"front/confetti_{look}", CONFETTI_BOX, drawing)
    save("front/title", TITLE_BOX, *title_wall())
    save("front/home", (0, 0, 800, 480), *home_stage())
    # The frame of the stage alone, drawn again over the credits as they roll up behind it.
    save("front/proscenium", (0, 0, 800, 480), footlights(glows=False), drape(0, 70, False), drape(800, 70, True),
         valance())
