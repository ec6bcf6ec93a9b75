"""The chrome of every screen: frames, button skins, bars and light effects.

Frames and skins are nine-sliced by the game, so all detail stays inside their corners and the bands
between the corners are the same along their length.
"""

from ornaments import (GOLD_DARK, GOLD_LIGHT, VIOLET, WHITE, at, beam, bokeh, both_sides, gem, gilding,
                       outline_of, polar, star_points, twinkle, vignette)
from svgkit import (CYAN, GOLD, INK, NIGHT, PANEL, PAPER, PINK, VELVET, circle, clipped, ellipse, glow, group,
                    highlight, inked, line, linear, mix, path, polygon, radial, rect, save, shadow)

# (top, base, lip) of each button tone.
TONES = {
    "pink": ("#ff7dbd", "#f02a8a", "#9c1259"),
    "green": ("#7ceb8f", "#27b45c", "#14713f"),
    "red": ("#ff8d72", "#ea3b3d", "#961c33"),
    "violet": ("#a67cff", "#6a3bd6", "#3e1f8c"),
    "gold": ("#ffe066", "#f7a41d", "#a85a14"),
    "cyan": ("#6deef2", "#16a9cf", "#0e6391"),
    "disabled": ("#7d7494", "#5d5475", "#3a3250"),
}


def inset(width, height, by, radius, fill="none", **attributes):
    return rect(by, by, width - 2 * by, height - 2 * by, fill, max(radius - by, 1), **attributes)


def corner_ornament():
    """A gilt fan that opens from the upper left corner, with a gem for a hinge."""
    blades = [path(outline_of([(0, 0), polar(reach - 5, angle - 13), polar(reach, angle),
                               polar(reach - 5, angle + 13)]), gilding(), **inked(1.2))
              for angle, reach in ((103, 19), (167, 19), (135, 23))]
    bracket = "M3 42V20Q3 3 20 3H42Q40 11 32 11H22Q11 11 11 22V32Q11 40 3 42Z"
    return group(at(11, 11, *blades, scale=0.85), path(bracket, gilding(), **inked(1.6)),
                 line("M6 34V21M21 6H34", WHITE, 1.2, opacity=0.8),
                 circle(11.5, 11.5, 8, gilding(), **inked(1.6)), gem(11.5, 11.5, 5.6, PINK))


def panel():
    size, radius = 160, 26
    halo = [inset(size, size, 5, radius, stroke=PINK, stroke_width=width, opacity=0.16)
            for width in (10, 7, 4.5)]
    plush = linear((0, "#452a7c"), (0.28, PANEL), (0.72, "#2d1b54"), (1, "#221342"))
    recess = [inset(size, size, 11, radius, stroke=INK, stroke_width=width, opacity=0.13)
              for width in (16, 10, 5)]
    tube = [inset(size, size, 14, radius, stroke=PINK, stroke_width=width, opacity=opacity)
            for width, opacity in ((9, 0.08), (5, 0.16), (1.8, 1))]
    top_corners = both_sides(80, at(-80, 0, corner_ornament()))
    save("ui/panel", (0, 0, size, size), *halo, inset(size, size, 5, radius, plush), *recess, *tube,
         inset(size, size, 14, radius, stroke="#ffd0e8", stroke_width=0.6),
         inset(size, size, 7.5, radius, **inked(8)),
         inset(size, size, 7.5, radius, stroke=linear((0, GOLD), (1, "#e0961f")), stroke_width=4.4),
         inset(size, size, 6.6, radius, stroke=GOLD_LIGHT, stroke_width=1.1),
         inset(size, size, 9.1, radius, stroke=GOLD_DARK, stroke_width=1.1),
         top_corners, group(top_corners, transform="translate(0 160) scale(1 -1)"))


def card(name, top, bottom, edge, *trim):
    save(name, (0, 0, 64, 64), rect(1, 4, 62, 60, INK, 13, opacity=0.35),
         rect(2, 2, 60, 59, shadow(bottom, 0.55), 12, **inked()),
         rect(3, 3, 58, 54, linear((0, top), (1, bottom)), 11),
         rect(3.7, 3.7, 56.6, 52.6, "none", 10.3, stroke=edge, stroke_width=1.4), *trim)


def cards():
    card("ui/card", "#573795", "#422979", linear((0, "#a98bea"), (0.25, "#6f4db8"), (1, "#533693")))
    lit = [rect(4, 4, 56, 53, "none", 10, stroke=CYAN, stroke_width=width, opacity=opacity)
           for width, opacity in ((8, 0.12), (5, 0.2), (2.4, 1))]
    card("ui/card_active", "#4f59bd", "#3b3792", CYAN, *lit,
         line("M7.5 16V14Q7.5 7.5 14 7.5H16M48 7.5H50Q56.5 7.5 56.5 14V16", GOLD, 1.6))


def well():
    save("ui/well", (0, 0, 48, 48), rect(0.5, 2, 47, 46, "#8465cc", 12, opacity=0.55),
         rect(1, 1, 46, 45, linear((0, "#0b0518"), (0.25, "#190e30"), (1, NIGHT)), 11, **inked(1.6)))


def paper():
    save("ui/paper", (0, 0, 64, 64), rect(1, 4, 62, 60, INK, 13, opacity=0.35),
         rect(2, 2, 60, 59, "#dcb995", 12, **inked()),
         rect(3, 3, 58, 54.5, linear((0, "#fffdf8"), (0.28, PAPER), (1, "#fbe9d0")), 11),
         rect(6, 6, 52, 48.5, "none", 8, stroke="#e6c590", stroke_width=1))


def ribbon():
    tail = group(path("M-52 13H-78L-70 31L-78 50H-46V40Z", linear((0, VELVET), (1, "#55103d")), **inked()),
                 line("M-58 17H-72M-72 46H-50", GOLD, 1.4),
                 path("M-60 42L-46 50V42Z", "#330a2a", **inked(1.6)))
    cloth = linear((0, "#d63384"), (0.45, "#a81f63"), (1, "#771549"))
    save("ui/ribbon", (0, 0, 160, 52), both_sides(80, tail), rect(24, 40, 112, 7, INK, 3, opacity=0.35),
         rect(19, 2, 122, 41, gilding(), 6, **inked()),
         rect(23, 6, 114, 33, cloth, 3, stroke="#5a0f3a", stroke_width=1.2),
         rect(25, 7.5, 110, 13, linear((0, WHITE, 0.25), (1, WHITE, 0.03)), 2),
         both_sides(80, circle(-59, 22.5, 7, gilding(), **inked(1.5)), gem(-59, 22.5, 4.8, CYAN)))


def buttons():
    for name, (top, base, lip) in TONES.items():
        face = linear((0, top), (0.6, base), (1, base))
        edge = linear((0, highlight(top, 0.7)), (0.4, top, 0.3), (1, top, 0.9))
        shine = 0.35 if name == "disabled" else 1
        gloss = linear((0, WHITE, 0.5 * shine), (1, WHITE, 0.06 * shine))
        save(f"ui/button_{name}", (0, 0, 64, 56), rect(1, 5, 62, 51, INK, 16, opacity=0.35),
             rect(1.5, 1.2, 61, 52.3, lip, 15, **inked(2.2)), rect(2.6, 2.3, 58.8, 46, face, 14),
             rect(3.4, 3.1, 57.2, 44.4, "none", 13.2, stroke=edge, stroke_width=1.5),
             path("M6 16Q6 5.5 16.5 5.5H47.5Q58 5.5 58 16Q58 19.5 54 19.5H10Q6 19.5 6 16Z", gloss),
             line("M8.6 13Q9.8 8.6 14.6 7.9", WHITE, 2.2, opacity=0.9 * shine))
        save(f"ui/round_{name}", (-29, -29, 58, 58), circle(0, 1.6, 27.3, INK, opacity=0.35),
             circle(0, 0, 26.9, lip, **inked(2.2)), ellipse(0, -1.9, 25.4, 23.9, face),
             ellipse(0, -1.9, 24.6, 23.1, "none", stroke=edge, stroke_width=1.5),
             path("M-21 -6C-19 -28.5 19 -28.5 21 -6Q0 -12 -21 -6Z", gloss),
             line("M-17 -12.5Q-14 -18 -8.5 -20", WHITE, 2.2, opacity=0.9 * shine))


def halo():
    rings = [inset(96, 96, 14, 30, stroke=GOLD, stroke_width=width, opacity=0.085)
             for width in range(27, 3, -2)]
    save("ui/glow", (0, 0, 96, 96), *rings, inset(96, 96, 14, 30, stroke=GOLD, stroke_width=4),
         inset(96, 96, 14, 30, stroke="#fffbe0", stroke_width=1.8))


def bars():
    save("ui/bar_track", (0, 0, 32, 16), rect(0, 1, 32, 15, "#8465cc", 7, opacity=0.55),
         rect(0.7, 0.7, 30.6, 13.8, linear((0, "#0b0518"), (1, "#261746")), 6.3, **inked(1.4)))
    save("ui/bar_fill", (0, 0, 32, 16),
         rect(1.6, 1.8, 28.8, 11.8, linear((0, "#f4f4f4"), (0.5, "#e8e8e8"), (1, "#a8a2b4")), 5.4),
         rect(4.5, 3.2, 23, 3.4, WHITE, 1.7))


def wallpaper():
    """Overlapping fans, each row laid over the feet of the row above."""
    ribs = "".join("M0 40L{:.1f} {:.1f}".format(*polar(33, angle)) for angle in range(-72, 73, 24))
    fan = group(circle(0, 0, 40, linear((0, "#341c60"), (0.55, "#1d1038")), stroke="#8a5f5a", stroke_width=1),
                line("M-33 0A33 33 0 0 1 33 0" + ribs, "#5a3880", 0.8))
    return [at(column * 80 + row % 2 * 40, row * 40, fan) for row in range(14) for column in range(11)]


def backdrop():
    save("ui/backdrop", (0, 0, 800, 480), rect(0, 0, 800, 480, NIGHT), group(*wallpaper(), opacity=0.6),
         glow(400, 500, 520, 230, VELVET, 0.7), glow(90, 0, 300, 240, PINK, 0.25),
         glow(710, 0, 300, 240, CYAN, 0.18),
         beam(50, -20, -24, 560, 120, PINK, 0.42), beam(750, -20, 24, 560, 120, CYAN, 0.34),
         beam(290, -30, 14, 470, 70, VIOLET, 0.36), beam(510, -30, -14, 470, 70, VIOLET, 0.36),
         rect(0, 0, 800, 480, vignette(0.8)), bokeh(7, 64, 800, 480, (PINK, GOLD, CYAN, VIOLET)))


def lights():
    fade = radial((0, "#fffbe0", 0.9), (0.35, GOLD_LIGHT, 0.45), (1, GOLD, 0),
                  cx=0, cy=0, r=200, gradientUnits="userSpaceOnUse")
    wedges = "".join(outline_of([(0, 0), polar(200, i * 15 - half), polar(200, i * 15 + half)])
                     for i, half in enumerate([4.6, 1.8] * 12))
    save("ui/rays", (-200, -200, 400, 400), glow(0, 0, 170, 170, GOLD_LIGHT, 0.5), path(wedges, fade))
    save("ui/sparkle", (-16, -16, 32, 32), glow(0, 0, 14, 14, GOLD_LIGHT, 0.7),
         at(0, 0, twinkle(0, 0, 8, GOLD_LIGHT), turn=45), twinkle(0, 0, 15.5))
    save("ui/shine", (-64, -64, 128, 128),
         circle(0, 0, 64, radial((0, WHITE, 0.95), (0.25, WHITE, 0.6), (0.6, WHITE, 0.17), (1, WHITE, 0))))
    air = linear((0, PAPER, 0), (0.15, PAPER, 0.07), (1, PAPER, 0.025))
    cones = [path(f"M{-r / 6:.1f} -270H{r / 6:.1f}L{r} 0A{r} {r / 4} 0 0 1 {-r} 0Z", air)
             for r in (104, 98, 91, 82, 70, 54)]
    pool = radial((0, PAPER, 0.6), (0.7, GOLD_LIGHT, 0.32), (1, GOLD_LIGHT, 0))
    save("ui/spotlight", (-110, -270, 220, 300), *cones, ellipse(0, 0, 110, 29, pool))


def badge():
    burst = star_points(30, 24.5, 14)
    save("ui/badge", (-32, -32, 64, 64), polygon(burst, gilding(), **inked()),
         circle(0, 0, 21.5, linear((0, "#ff6a6a"), (1, "#c81b50")), stroke=mix(GOLD_DARK, INK, 0.5),
                stroke_width=1.4),
         clipped(circle(0, 0, 19.5, WHITE), ellipse(-3, -16, 24, 14, WHITE, opacity=0.2)))


if __name__ == "__main__":
    for draw in (panel, cards, well, paper, ribbon, buttons, halo, bars, backdrop, lights, badge):
        draw()
