"""The tutorial's pictures: the boss's message card and its smaller one, the police notice, the hand that drags the view, its
caption tag, and the badges that show the mark and the clock that a message talks about.

Run from anywhere: python3 tools/art/tutorial.py
"""

from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, gilding, polar
from svgkit import (CYAN, GOLD, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, clipped, ellipse, glow,
                    group, highlight, inked, line, linear, mix, path, radial, rect, save, shadow)

SKIN = "#f2b48c"


def neon_frame(x, y, width, height, radius, colour):
    """A tube of light around a card, with its halo."""
    halo = [rect(x, y, width, height, "none", radius, stroke=colour, stroke_width=w, opacity=o)
            for w, o in ((12, 0.08), (7, 0.16), (3.5, 0.3))]
    return group(*halo, rect(x, y, width, height, "none", radius, stroke=colour, stroke_width=1.8),
                 rect(x, y, width, height, "none", radius, stroke=highlight(colour, 0.7), stroke_width=0.6))


def card_body(x, y, width, height, radius):
    plush = linear((0, "#4a2d86"), (0.35, PANEL), (1, "#1d1036"))
    return group(
        rect(x + 3, y + 6, width, height, INK, radius, opacity=0.45),
        rect(x, y, width, height, plush, radius, **inked(3)),
        # The light falls from the upper left.
        path(f"M{x + radius} {y + 5}H{x + width * 0.62}", stroke=highlight(PANEL, 0.45), stroke_width=2,
             opacity=0.7),
        rect(x + 6, y + 6, width - 12, height - 12, "none", radius - 5, stroke=GOLD, stroke_width=1.4,
             opacity=0.85),
    )


def message():
    """The strip in which the boss, leaning out of its left end, tells the player what to do."""
    w, h = 540, 92
    x, y = -w / 2, -h / 2
    spot = radial((0, PINK, 0.55), (0.6, VELVET, 0.35), (1, VELVET, 0))
    chevrons = [path(f"M{216 + i * 11} -10l8 10-8 10", stroke=GOLD, stroke_width=3.2, opacity=0.35 + i * 0.25)
                for i in range(3)]
    save("tutorial/message", (x - 8, y - 8, w + 16, h + 18),
         card_body(x, y, w, h, 22),
         # The boss's corner: a velvet booth with a pink spot behind him.
         path(f"M{x + 3} {y + 20}Q{x + 3} {y + 3} {x + 20} {y + 3}H{x + 112}L{x + 96} {y + h - 3}H{x + 20}"
              f"Q{x + 3} {y + h - 3} {x + 3} {y + h - 20}Z", linear((0, "#b02a6c"), (1, VELVET))),
         ellipse(x + 58, y + 40, 54, 40, spot),
         line(f"M{x + 112} {y + 3}L{x + 96} {y + h - 3}", INK, 3),
         line(f"M{x + 108} {y + 10}L{x + 95} {y + h - 12}", GOLD, 1.4, opacity=0.8),
         *chevrons,
         neon_frame(x - 2, y - 2, w + 4, h + 4, 24, PINK))


def aside():
    """A smaller card of the boss's, for a word over a panel in which he stands already."""
    w, h = 230, 100
    x, y = -w / 2, -h / 2
    save("tutorial/aside", (x - 8, y - 8, w + 16, h + 18),
         card_body(x, y, w, h, 20),
         ellipse(x + 40, y + 20, 70, 34, radial((0, PINK, 0.3), (1, VELVET, 0))),
         neon_frame(x - 2, y - 2, w + 4, h + 4, 22, PINK))


def notice():
    """The officer's notice: a card lit by the red and blue of a patrol car's lamps. The officer stands on the
    gilt line along its foot, clear of the rounded corner; the text stands on a panel of its own."""
    w, h = 680, 300
    x, y = -w / 2, -h / 2
    # The lamps light the card from its top corners, and no further than its edge.
    lamps = clipped(rect(x, y, w, h, WHITE, 26),
                    glow(x + 40, y + 18, 150, 70, RED, 0.5), glow(x + w - 40, y + 18, 150, 70, CYAN, 0.45))
    save("tutorial/notice", (x - 10, y - 10, w + 20, h + 22),
         card_body(x, y, w, h, 26),
         lamps,
         # A panel of paper, on which the text stands.
         rect(x + 220, y + 16, w - 240, h - 96, mix(NIGHT, PANEL, 0.4), 14, stroke=INK, stroke_width=2),
         # The officer's corner, with a spotlight on the floor under him.
         ellipse(x + 124, y + h - 18, 90, 14, radial((0, GOLD, 0.35), (1, GOLD, 0))),
         # A strip of police tape along the bottom, up to the button.
         group(rect(x + 220, y + h - 62, w - 360, 26, GOLD, 4, **inked(2)),
               *[path(f"M{x + 234 + i * 34} {y + h - 61}l14 0-12 24h-14z", INK, opacity=0.85)
                 for i in range(9)]),
         neon_frame(x - 2, y - 2, w + 4, h + 4, 28, CYAN))


def hand():
    """A gloved hand whose finger touches the screen at its origin."""
    glove = PAPER
    shade = shadow(PAPER, 0.22)
    finger = "M-6 4C-7 -8 -7 -22 -4 -30C-2 -35 5 -35 6 -30C8 -22 8 -8 8 6Z"
    palm = ("M-24 8C-28 18 -26 36 -18 48C-10 58 12 60 22 52C32 44 34 26 30 14C28 6 22 4 17 6"
            "C16 0 9 -2 6 4L6 6H-4C-8 2 -14 2 -16 6C-20 2 -26 4 -24 8Z")
    cuff = "M-18 48L22 52L20 72L-22 68Z"
    save("tutorial/hand", (-38, -44, 80, 124),
         ellipse(4, 2, 16, 6, radial((0, PINK, 0.7), (1, PINK, 0))),
         circle(1, -30, 9, "none", stroke=PINK, stroke_width=2.5, opacity=0.8),
         path(cuff, linear((0, PINK), (1, VELVET)), **inked(2.5)),
         line("M-20 60L20 64", GOLD, 2),
         path(palm, glove, **inked(2.5)),
         path("M-16 26C-12 40 4 48 24 44C20 54 6 58 -8 52C-16 46 -20 36 -16 26Z", shade),
         line("M-16 6C-17 14 -14 20 -8 22M6 6C8 14 12 18 18 18", INK, 2),
         path(finger, glove, **inked(2.5)),
         line("M-3 -26C-4 -16 -4 -8 -3 0", highlight(PAPER, 0.9), 2, opacity=0.9),
         line("M-2 -22H5", shade, 1.6))


def swipe():
    """The track of the hand's drag: a dotted trail with a head at each end."""
    dots = [circle(-66 + i * 12, 0, 2.8, PAPER, opacity=0.35 + 0.5 * (1 - abs(i - 5.5) / 6)) for i in range(12)]
    heads = [path(f"M{s * 88} 0l{-s * 14} -11v22z", PINK, **inked(2)) for s in (-1, 1)]
    save("tutorial/swipe", (-104, -18, 208, 36),
         ellipse(0, 0, 100, 14, radial((0, PINK, 0.25), (1, PINK, 0))), *dots, *heads)


def caption():
    """The tag over the hand."""
    save("tutorial/caption", (-82, -26, 164, 54),
         rect(-76, -17, 156, 42, INK, 20, opacity=0.4),
         rect(-78, -21, 156, 40, linear((0, "#ff6cb4"), (1, "#c81e72")), 20, **inked(2.5)),
         rect(-72, -16, 144, 30, "none", 15, stroke=highlight(PINK, 0.6), stroke_width=1.2, opacity=0.8),
         path("M-8 19L0 27L8 19Z", "#c81e72", **inked(2)))


def ring(name, *inside):
    """A round gilt badge that holds whatever it is about."""
    save(name, (-44, -44, 88, 90),
         glow(0, 0, 44, 44, GOLD, 0.45),
         circle(2, 4, 34, INK, opacity=0.45),
         circle(0, 0, 34, radial((0, "#4a2d86"), (1, NIGHT)), **inked(3)),
         circle(0, 0, 30, "none", stroke=gilding(), stroke_width=5),
         circle(0, 0, 32.5, "none", stroke=GOLD_DARK, stroke_width=1),
         circle(0, 0, 27.5, "none", stroke=GOLD_LIGHT, stroke_width=1),
         *inside)


def clock():
    """An alarm clock that has rung: the shift is over."""
    bells = [group(path("M-9 -6A10 10 0 0 1 6 -9Z", GOLD, **inked(2)), transform=f"rotate({turn})")
             for turn in (-38, 52)]
    ticks = [line(f"M{polar(14, a)[0]:.1f} {polar(14, a)[1]:.1f}L{polar(11, a)[0]:.1f} {polar(11, a)[1]:.1f}",
                  INK, 1.6) for a in range(0, 360, 30)]
    face = group(
        *[at(0, -3, b) for b in bells],
        line("M-11 14L-15 19M11 14L15 19", INK, 3.5),
        circle(0, 0, 17, RED, **inked(2.5)),
        circle(0, 0, 13.5, PAPER, **inked(1.5)),
        *ticks,
        line("M0 0V-9M0 0L7 3", INK, 2.4),
        circle(0, 0, 1.8, INK),
        path("M-13 -8A14 14 0 0 1 -6 -14", stroke=highlight(RED, 0.7), stroke_width=2.2),
    )
    zs = [path(f"M{x} {y}h{s}l{-s} {s}h{s}", stroke=PAPER, stroke_width=2.2) for x, y, s in
          ((14, -22, 6), (21, -30, 4.5))]
    ring("tutorial/clock", at(-2, 2, face), *zs)


def mark():
    """The ring alone: the game puts the employee's own waiting mark inside it, so that the two match."""
    ring("tutorial/mark")


if __name__ == "__main__":
    message()
    aside()
    notice()
    hand()
    swipe()
    caption()
    clock()
    mark()
