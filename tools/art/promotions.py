"""The pictures of the promotion cards: the radio spot, the billboard campaign and the invited DJ.
(The celebrity's card shows her portrait.)"""

import exterior
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, gilding, twinkle
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, contact_shadow,
                    ellipse, glow, group, highlight, inked, line, linear, neon, path, polygon, radial, rect,
                    save, shadow)


def radio():
    """A chrome-trimmed table radio on air, its waves going out."""
    waves = [path(f"M{side * r} {-r * 0.8}q{side * r * 0.35} {r * 0.8} 0 {r * 1.6}", "none", stroke=CYAN,
                  stroke_width=4, opacity=1 - r / 110) for r in (58, 74, 90) for side in (-1, 1)]
    body = group(contact_shadow(0, 44, 62, 9), rect(-56, -30, 112, 74, linear((0, "#e0307f"), (1, VELVET)), 16,
                                                    **inked()),
                 rect(-46, -20, 56, 54, "#2a1c42", 8, **inked(1.5)),
                 line("".join(f"M-40 {y}h44" for y in range(-12, 30, 7)), "#6a5a8a", 2),
                 circle(30, -6, 12, gilding(), **inked(1.5)), circle(30, -6, 5, GOLD_DARK),
                 circle(30, 22, 9, gilding(), **inked(1.5)),
                 rect(-52, 36, 104, 6, highlight(VELVET, 0.3), 3),
                 line("M-40 -30L-58 -62", INK, 4), line("M-40 -30L-58 -62", "#c0c6de", 2), circle(-58, -62, 4, RED,
                                                                                             **inked(1.2)),
                 rect(-30, -44, 60, 14, RED, 7, **inked(1.5)), circle(-18, -37, 3, WHITE))
    return group(glow(0, 0, 100, 70, PINK, 0.35), *waves, body, twinkle(64, -40, 8), twinkle(-70, 20, 6))


def billboard():
    """A lit billboard in the night with its two lamps."""
    face = exterior.poster(2, True)
    return group(glow(0, -6, 96, 60, PINK, 0.45), line("M-36 34V70M36 34V70", INK, 9), line("M-36 34V70M36 34V70",
                                                                                        "#5a5470", 5),
                 rect(-67, -37, 134, 74, "#3a3450", 4, **inked(2.5)), at(0, 0, face), rect(-62, -32, 124, 64, "none",
                                                                                       **inked(2)),
                 *(group(polygon([(x - 5, -42), (x + 5, -42), (x + 36, 30), (x - 36, 30)],
                                 linear((0, "#fffbe0", 0.5), (1, "#fffbe0", 0))),
                         path(f"M{x - 7} -50h14l-3 -6h-8z", "#8d89a8", **inked(1.2)),
                         glow(x, -50, 12, 8, "#fffbe0", 0.9)) for x in (-30, 30)))


def turntables():
    """Two decks and a mixer under a pair of headphones, a record spinning."""
    def deck(x):
        return group(rect(x - 40, -24, 80, 56, "#3a3450", 6, **inked()),
                     ellipse(x, 4, 32, 18, INK), ellipse(x, 4, 28, 15, "#1a1428"),
                     ellipse(x, 4, 18, 9, "none", stroke="#4a4068", stroke_width=1.5), ellipse(x, 4, 8, 4, PINK),
                     line(f"M{x + 30} -14L{x + 12} 2", "#c0c6de", 3), circle(x + 30, -14, 4, gilding(), **inked(1)))
    mixer = group(rect(-18, -20, 36, 52, "#2a2440", 4, **inked()),
                  *(rect(x - 2, -12, 4, 30, "#5a5470") for x in (-8, 0, 8)),
                  *(rect(x - 4, y, 8, 5, colour, 1) for x, y, colour in ((-8, 0, CYAN), (0, 8, PINK), (8, -6, GREEN))))
    phones = group(path("M-30 -30q0 -46 30 -46t30 46", "none", stroke=INK, stroke_width=9),
                   path("M-30 -30q0 -46 30 -46t30 46", "none", stroke="#5a5470", stroke_width=5),
                   rect(-40, -40, 18, 26, PINK, 7, **inked(1.5)), rect(22, -40, 18, 26, PINK, 7, **inked(1.5)))
    notes = [path("M0 0v-16l10 -3v16", "none", stroke=CYAN, stroke_width=2.5, transform=f"translate({x} {y})")
             for x, y in ((-78, -40), (70, -50))]
    return group(glow(0, 0, 110, 70, CYAN, 0.3), contact_shadow(0, 36, 100, 10), deck(-56), deck(56), mixer,
                 at(0, -6, phones), *notes)


if __name__ == "__main__":
    save("promotions/radio", (-100, -80, 200, 140), radio())
    save("promotions/billboard", (-100, -80, 200, 160), billboard())
    save("promotions/dj", (-110, -90, 220, 140), turntables())
