"""The club seen from the street: the facade for sale and at its three levels, the car park at its three,
and four billboards, dark and lit.

Every picture shares one origin, the pavement under the middle of the club's door, so that the game lays
them over one another unmoved. Light comes from the upper left; the right-hand side walls are in shadow.
"""

import math
import random

from icon_set.props import HIGH_HEEL, cocktail
from lettering import lettering, neon_lettering
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, bulb, gilding, star_points, twinkle
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, clipped,
                    contact_shadow, ellipse, glow, group, highlight, inked, line, linear, mix, neon, path,
                    polygon, radial, rect, save, shadow)

# The building's front runs from LEFT to RIGHT; its side wall recedes up and to the right.
LEFT, RIGHT = -230, 150
DEPTH = (38, -19)
# The car park's front edge, and how far back it reaches.
LOT_LEFT, LOT_RIGHT, LOT_BACK = 168, 396, 78
BOX_TOP = -372


def quad(points, fill, width=2, **attributes):
    return polygon(points, fill, **inked(width), **attributes)


def side_wall(top, colour):
    """The side of the building to the right of its front, `top` pixels high."""
    dx, dy = DEPTH
    return quad([(RIGHT, 0), (RIGHT + dx, dy), (RIGHT + dx, dy - top), (RIGHT, -top)], shadow(colour, 0.45))


def roof_lid(top, colour):
    dx, dy = DEPTH
    return quad([(LEFT, -top), (RIGHT, -top), (RIGHT + dx, dy - top), (LEFT + dx, dy - top)],
                highlight(colour, 0.1))


def courses(x0, x1, top, bottom, colour, height=12, width=28, seed=1):
    """Brickwork: staggered courses, no two bricks quite alike."""
    chance = random.Random(seed)
    shades = {}
    y = bottom
    row = 0
    while y > top:
        x = x0 - (width / 2 if row % 2 else 0)
        while x < x1:
            tone = shadow(colour, chance.choice((0, 0.08, 0.16))) if chance.random() < 0.7 else \
                highlight(colour, 0.08)
            shades.setdefault(tone, []).append(f"M{x:.1f} {y - height:.1f}h{width - 2}v{height - 2}h{2 - width}z")
            x += width
        y -= height
        row += 1
    bricks = [path("".join(d), tone) for tone, d in shades.items()]
    return clipped(rect(x0, top, x1 - x0, bottom - top, INK), rect(x0, top, x1 - x0, bottom - top,
                                                                   shadow(colour, 0.5)), *bricks)


def window(x, y, width, height, lit, frame="#2a2140", sill=None, blinds=False, glow_colour=GOLD):
    pane = linear((0, mix(glow_colour, PAPER, 0.4)), (1, mix(glow_colour, VELVET, 0.3))) if lit else \
        linear((0, "#2d2a52"), (1, "#17122c"))
    parts = [rect(x - 3, y - 3, width + 6, height + 6, frame, 2, **inked()),
             rect(x, y, width, height, pane, **inked(1.2)),
             line(f"M{x + width / 2} {y}V{y + height}M{x} {y + height / 2}H{x + width}", frame, 3)]
    if blinds:
        parts.append(line("".join(f"M{x + 2} {y + i}H{x + width - 2}" for i in range(5, int(height), 6)),
                          shadow(glow_colour, 0.5), 1.4, opacity=0.7))
    if not lit:
        parts.append(line(f"M{x + 5} {y + height - 5}L{x + width * 0.45} {y + 5}", PAPER, 1.5, opacity=0.25))
    if sill:
        parts.append(rect(x - 7, y + height + 2, width + 14, 6, sill, 2, **inked(1.5)))
    return group(*parts)


def kerb():
    return group(rect(LEFT - 40, -2, RIGHT - LEFT + 80, 12, "#4a4068", **inked()),
                 line(f"M{LEFT - 38} 0H{RIGHT + 38}", highlight("#4a4068", 0.3), 1.5))


def door(x, width, height, colour, metal, lit_colour=None):
    light = glow(x, -height / 2, width, height * 0.8, lit_colour, 0.35) if lit_colour else None
    return group(light, rect(x - width / 2 - 6, -height - 6, width + 12, height + 6, shadow(colour, 0.4),
                             **inked()),
                 rect(x - width / 2, -height, width / 2, height, colour, **inked(1.5)),
                 rect(x, -height, width / 2, height, shadow(colour, 0.15), **inked(1.5)),
                 rect(x - 8, -height / 2 - 12, 4, 22, metal, 2, **inked(1)),
                 rect(x + 4, -height / 2 - 12, 4, 22, metal, 2, **inked(1)))


# ---- The facade -------------------------------------------------------------------------------------------

def facade_for_sale():
    """An empty shop: boarded windows, a dead sign and the agent's board."""
    brick, top = "#6a4e5c", 214
    boards = lambda x, y, w, h: group(*(rect(x - 4, y + i * (h / 3), w + 8, h / 3 - 2, "#8b6d4f", 2,
                                             **inked(1.5), transform=f"rotate({(-3, 2, -1)[i]} "
                                             f"{x + w / 2} {y + i * h / 3})") for i in range(3)))
    windows = []
    for x in (-200, -120, 70):
        windows += [window(x, -176, 52, 58, False, sill="#5a4a58"), boards(x, -170, 52, 48)]
    for x in (-200, -120, -40, 70):
        windows.append(window(x, -92 if x != -40 else -200, 52, 56 if x != -40 else 0, False)
                       if x == -40 else None)
    upstairs = [window(x, -190, 44, 50, False, sill="#5a4a58") for x in ()]
    sale = group(rect(-58, -250, 6, 70, "#7a6a60", **inked(1.5)),
                 rect(-98, -270, 96, 44, PAPER, 3, **inked()), rect(-92, -264, 84, 32, "none", 2,
                                                                     stroke=RED, stroke_width=2.5),
                 lettering("FOR", -50, -255, 8, RED, 0.22), lettering("SALE", -50, -242, 9, RED, 0.24))
    dead_sign = group(rect(-110, -128, 200, 30, "#3c3448", 3, **inked()),
                      lettering("CLUB", -10, -113, 14, "#5c5466", 0.16))
    graffiti = line("M-190 -40q12 -14 22 0t22 0M-150 -28l10 -12 6 10", "#6d5c8f", 3, opacity=0.6)
    return group(side_wall(top, brick), courses(LEFT, RIGHT, -top, 0, brick, seed=3), roof_lid(top, brick),
                 rect(LEFT - 4, -top - 8, RIGHT - LEFT + 8, 10, "#4c3a48", **inked()), *windows, *upstairs,
                 window(-200, -92, 52, 56, False), boards(-200, -88, 52, 48),
                 door(-10, 64, 88, "#4a3d45", "#8a7c72"),
                 rect(-48, -94, 76, 8, "#5a4a58", **inked(1.5)), dead_sign, graffiti,
                 line("M40 -96l14 10 -6 8 12 6", "#2a1e34", 2), sale, kerb(),
                 group(rect(100, -34, 32, 34, "#3c5a4a", 3, **inked()), rect(98, -40, 36, 8, "#4c6a5a", 2,
                                                                             **inked(1.5))))


def facade_shabby():
    """The first club: brick, a tin awning, a light box with a dead letter and one bare bulb."""
    brick, top = "#7a4a4e", 214
    awning = group(polygon([(-64, -104), (44, -104), (56, -84), (-76, -84)], "#9a9cb0", **inked()),
                   line("".join(f"M{x} -104l{(x + 10) * 0.11:.1f} 20" for x in range(-54, 44, 14)), "#6e7088",
                        1.5))
    sign = group(rect(-118, -146, 216, 36, "#2d2340", 4, **inked()),
                 neon_lettering("CL", -36, -128, 16, PINK), lettering("U", -7, -128, 16, "#5c4460", 0.12),
                 neon_lettering("B", 14, -128, 16, PINK), glow(-10, -128, 130, 34, PINK, 0.25),
                 line("M-100 -146V-170M80 -146V-170", "#5a5470", 2.5))
    bulb_ = group(line("M-10 -84V-78", INK, 1.5), bulb(-10, -74, 4))
    upstairs = [window(x, -196, 44, 46, x == 20, sill="#5a4048", blinds=True) for x in (-200, -134, 20, 86)]
    bin_ = group(contact_shadow(112, 0, 26, 6), rect(92, -40, 40, 40, "#3c6a55", 3, **inked()),
                 rect(89, -46, 46, 8, "#4d7d66", 2, **inked(1.5)), line("M102 -30v22M112 -30v22M122 -30v22",
                                                                       "#2c4a3d", 2))
    return group(side_wall(top, brick), courses(LEFT, RIGHT, -top, 0, brick, seed=5), roof_lid(top, brick),
                 rect(LEFT - 4, -top - 8, RIGHT - LEFT + 8, 10, "#5c3a40", **inked()), *upstairs,
                 window(-200, -96, 56, 60, True, sill="#5a4048", blinds=True, glow_colour=PINK),
                 door(-10, 62, 84, "#5a3a3e", "#b0a6a0", PINK), awning, sign, bulb_, bin_,
                 line(f"M{RIGHT - 18} {-top}V-8", "#6a6a80", 4), kerb())


def facade_decent():
    """Rendered stucco in violet, a parapet with a cornice, a striped canopy and a cyan neon name."""
    wall, top = "#5b3f9a", 236
    dx, dy = DEPTH
    parapet = group(quad([(LEFT - 8, -top), (RIGHT + 8, -top), (RIGHT + 8, -top - 16), (LEFT - 8, -top - 16)],
                         highlight(wall, 0.25)),
                    line(f"M{LEFT - 6} {-top - 12}H{RIGHT + 6}", highlight(wall, 0.5), 2))
    pilasters = [rect(x, -top, 16, top, highlight(wall, 0.12), **inked(1.5)) for x in (LEFT, -60, 40, RIGHT - 16)]
    upstairs = [window(x, -200, 46, 56, True, "#d8d2f0", "#d8d2f0", True, CYAN) for x in (-190, -126, 70)]
    canopy_stripes = [polygon([(x, -110), (x + 16, -110), (x + 19, -88), (x + 3, -88)],
                              (PAPER, "#e0307f")[i % 2], **inked(1)) for i, x in enumerate(range(-80, 64, 16))]
    canopy = group(*canopy_stripes, path("M-80 -88" + "".join(f"q8 10 16 0" for _ in range(9)), "#e0307f",
                                         **inked(1.5)),
                   *(bulb(x, -86, 2.6) for x in range(-74, 72, 18)))
    sign = group(rect(-150, -160, 260, 40, "#241640", 6, **inked()), glow(-20, -140, 170, 44, CYAN, 0.35),
                 neon_lettering("DE VAROV", -20, -140, 20, CYAN))
    plants = [group(contact_shadow(x, 0, 18, 5), polygon([(x - 13, -26), (x + 13, -26), (x + 9, 0), (x - 9, 0)],
                                                         "#b76b3e", **inked(1.5)),
                    circle(x, -38, 15, "#2f8f5a", **inked(1.5)), circle(x - 6, -44, 7, "#4fbf7a"))
              for x in (-96, 74)]
    shop = window(-200, -96, 76, 62, True, "#d8d2f0", "#d8d2f0", True, PINK)
    return group(side_wall(top + 16, wall), rect(LEFT, -top, RIGHT - LEFT, top, wall, **inked()),
                 rect(LEFT, -34, RIGHT - LEFT, 34, shadow(wall, 0.25), **inked(1.5)), *pilasters,
                 line(f"M{LEFT} -34H{RIGHT}", highlight(wall, 0.4), 1.5), parapet, *upstairs, shop,
                 window(90, -96, 44, 62, True, "#d8d2f0", None, True, PINK),
                 door(-10, 76, 90, "#2b1d4f", "#d5def0", CYAN), canopy, sign, *plants,
                 line(f"M{RIGHT + dx} {-top - 16 + dy}V{dy}", shadow(wall, 0.6), 1.5), kerb())


def facade_lavish():
    """Black marble and gold in tiers, a bulb-lit marquee, columns, a red carpet and a velvet rope."""
    stone, top = "#2a1f3f", 262
    dx, dy = DEPTH
    veins = line("M-220 -240q30 40 10 90t30 80M-150 -250q-20 60 20 110M90 -230q-30 50 10 120t20 90",
                 "#4a3c66", 1.5, opacity=0.8)
    # A stepped crown between the rooftop billboards, with gilt fins and a beacon.
    crown = []
    for step, (half, rise) in enumerate(((44, 30), (32, 28), (20, 26))):
        base = top + sum(r for _, r in ((44, 30), (32, 28), (20, 26))[:step])
        crown += [quad([(-20 - half, -base), (-20 + half, -base), (-20 + half, -base - rise),
                        (-20 - half, -base - rise)], stone),
                  rect(-20 - half - 3, -base - rise - 4, 2 * half + 6, 5, gilding(), **inked(1.2)),
                  *(rect(x - 2.5, -base - rise + 5, 5, rise - 9, gilding(), **inked(0.8))
                    for x in range(-20 - half + 10, -20 + half - 5, 12))]
    tower = group(*crown, path("M-27 -346l7 -22 7 22z", gilding(), **inked(1.5)),
                  line("M-20 -368V-380", GOLD, 2), bulb(-20, -382, 3.5))
    columns = [group(rect(x - 9, -130, 18, 130, linear((0, "#fff6ea"), (0.5, "#e6d9d0"), (1, "#a998a8"),
                                                         x2=1, y2=0), **inked(1.5)),
                     rect(x - 13, -138, 26, 10, gilding(), **inked(1.5)), rect(x - 13, -8, 26, 8, gilding(),
                                                                               **inked(1.5)))
               for x in (-150, -80, 60, 128)]
    marquee = group(quad([(-118, -176), (98, -176), (110, -134), (-130, -134)], "#8c1d54"),
                    rect(-130, -134, 240, 12, gilding(), **inked(1.5)),
                    rect(-118, -214, 216, 40, "#140a24", 5, stroke=GOLD, stroke_width=3),
                    neon_lettering("DE VAROV", -10, -194, 20, PINK), glow(-10, -194, 160, 50, PINK, 0.3),
                    *(bulb(x, -178, 2.4) for x in range(-112, 100, 14)),
                    *(bulb(x, -128, 2.2) for x in range(-124, 110, 16)))
    upstairs = [window(x, -250, 40, 60, True, GOLD_DARK, None, False, GOLD) for x in (-200, -150, 70, 110)]
    carpet = group(polygon([(-44, 0), (24, 0), (34, 14), (-54, 14)], "#c21f4f", **inked(1.5)),
                   line("M-44 0l-10 14M24 0l10 14", GOLD, 1.5))
    rope = group(*(group(rect(x - 3, -40, 6, 40, gilding(), **inked(1.2)), circle(x, -42, 5, gilding(), **inked(1.2)))
                   for x in (-86, -54, 34, 66)),
                 path("M-86 -34q16 14 32 0M34 -34q16 14 32 0", "none", stroke=VELVET, stroke_width=5),
                 path("M-86 -34q16 14 32 0M34 -34q16 14 32 0", "none", stroke="#e0307f", stroke_width=2))
    lamps = [group(glow(x, -60, 18, 30, GOLD, 0.5), rect(x - 5, -74, 10, 22, "#fff0c0", 3, stroke=GOLD,
                                                         stroke_width=2)) for x in (-115, 95)]
    return group(side_wall(top, stone), rect(LEFT, -top, RIGHT - LEFT, top, stone, **inked()), veins,
                 rect(LEFT - 6, -top - 8, RIGHT - LEFT + 12, 12, gilding(), **inked(1.5)), tower,
                 rect(LEFT, -10, RIGHT - LEFT, 10, "#3a2d55", **inked(1.5)),
                 *upstairs, door(-10, 80, 104, "#140a24", GOLD, PINK),
                 rect(-56, -118, 92, 8, gilding(), **inked(1.2)), *columns, marquee, *lamps, carpet, rope,
                 neon(f"M{LEFT + 4} {-top + 12}H{RIGHT - 4}", PINK, 2), kerb())


# ---- The car park -----------------------------------------------------------------------------------------

def lot(fill, stroke=None):
    return quad([(LOT_LEFT, 0), (LOT_RIGHT, 0), (LOT_RIGHT + 12, -LOT_BACK), (LOT_LEFT + 38, -LOT_BACK)], fill,
                stroke and 2)


def lot_point(across, back):
    """A point of the lot, `across` from 0 (left) to 1 and `back` from 0 (front) to 1."""
    left = LOT_LEFT + 38 * back
    right = LOT_RIGHT + 12 * back
    return left + (right - left) * across, -LOT_BACK * back


def car(x, y, colour, scale=1.0, long=False):
    """A car seen from the front left, its nose to the viewer."""
    body_length = 90 if long else 56
    parts = [contact_shadow(0, 2, body_length * 0.6 + 10, 7),
             path(f"M-26 0v-16q2 -8 10 -10l8 -14h{body_length - 6}l12 14q10 2 10 10v16z", colour, **inked()),
             path(f"M-4 -38h{body_length - 14}l8 12h{-body_length + 4}z", linear((0, "#b8e8ff"), (1, "#3a5a8a")),
                  **inked(1.2)),
             rect(-26, -16, 28, 10, shadow(colour, 0.25), 2, **inked(1.2)),
             circle(-20, -11, 3.2, "#fff6c8", **inked(1)), circle(-4, -11, 3.2, "#fff6c8", **inked(1)),
             circle(-12, 0, 7, "#1a1428", **inked(1.5)), circle(body_length + 4, 0, 7, "#1a1428", **inked(1.5)),
             line(f"M-2 -26h{body_length}", highlight(colour, 0.5), 1.5)]
    return at(x, y, *parts, scale=scale)


def street_lamp(x, y, height, colour, style):
    if style == "crooked":
        d = f"M{x} {y}L{x + 6} {y - height}q2 -10 14 -8"
        head = (x + 22, y - height + 2)
    elif style == "gold":
        d = f"M{x} {y}V{y - height}"
        head = (x, y - height - 6)
    else:
        d = f"M{x} {y}V{y - height}h16"
        head = (x + 18, y - height + 3)
    light = group(glow(head[0], y - 4, 46, 12, colour, 0.35), glow(*head, 22, 22, colour, 0.55))
    lamp_ = (group(path(f"M{head[0] - 8} {head[1] - 2}h16l-3 -14h-10z", gilding(), **inked(1.5)),
                   circle(head[0], head[1] + 1, 4, "#fffbe0")) if style == "gold"
             else group(path(f"M{head[0] - 9} {head[1] - 3}h18l-4 -6h-10z", "#5a5470", **inked(1.5)),
                        ellipse(head[0], head[1] - 2, 7, 2.5, highlight(colour, 0.6))))
    return group(light, line(d, INK, 6), line(d, "#7a7490" if style != "gold" else GOLD, 3.2), lamp_,
                 rect(x - 6, y - 4, 12, 5, "#4a4460", 1, **inked(1.2)))


def parking_gravel():
    """A dirt lot behind a sagging chain-link fence, puddles, a rusty hatchback and one crooked lamp."""
    chance = random.Random(11)
    stones = "".join(f"M{x:.0f} {y:.0f}h2" for x, y in (lot_point(chance.random(), chance.random())
                                                       for _ in range(160)))
    fence_posts = [lot_point(i / 6, 1) for i in range(7)]
    mesh = "".join(f"M{x:.0f} {y - 44:.0f}l14 44M{x + 14:.0f} {y - 44:.0f}l-14 44" for x, y in
                   (lot_point(i / 16, 1) for i in range(16)))
    fence = group(line(mesh, "#8d89a8", 1, opacity=0.55),
                  *(line(f"M{x:.0f} {y:.0f}v-48", "#8d89a8", 3) for x, y in fence_posts),
                  line(f"M{fence_posts[0][0]:.0f} {fence_posts[0][1] - 46:.0f}Q{lot_point(0.5, 1)[0]:.0f} "
                       f"{lot_point(0.5, 1)[1] - 38:.0f} {fence_posts[-1][0]:.0f} {fence_posts[-1][1] - 46:.0f}",
                       "#8d89a8", 2))
    puddles = [ellipse(*lot_point(a, b), rx, rx / 3.5, "#3a4a7a", opacity=0.8, **inked(1))
               for a, b, rx in ((0.25, 0.3, 16), (0.7, 0.65, 11), (0.85, 0.2, 9))]
    return group(fence, lot("#5b4d48"), line(stones, "#7a6a62", 2), *puddles,
                 car(268, -22, "#b8683a", 0.95), street_lamp(*lot_point(0.95, 0.9), 96, "#ffb86b", "crooked"),
                 polygon([lot_point(0.02, 0.05), lot_point(0.12, 0.02), lot_point(0.1, 0.2)], "#6a5a50",
                         **inked(1)))


def parking_asphalt():
    """Asphalt with painted bays, a clipped hedge, two cars under two lamps and the blue sign."""
    bays = "".join(f"M{lot_point(i / 5, 0.08)[0]:.0f} {lot_point(i / 5, 0.08)[1]:.0f}"
                   f"L{lot_point(i / 5, 0.7)[0]:.0f} {lot_point(i / 5, 0.7)[1]:.0f}" for i in range(1, 5))
    hedge = group(*(circle(x, y - 18, 16, "#2f7f55", **inked(1.5)) for x, y in (lot_point(i / 9, 1.02)
                                                                            for i in range(10))),
                  *(circle(x - 4, y - 24, 6, "#4fbf7a") for x, y in (lot_point(i / 9, 1.02) for i in range(10))))
    sign = group(line("M182 0V-78", "#8d89a8", 4), rect(168, -108, 30, 30, "#2f6fe0", 4, **inked()),
                 lettering("P", 183, -93, 18, PAPER, 0.2))
    return group(hedge, lot("#3a3650"), line(bays, PAPER, 3, opacity=0.75),
                 line(f"M{LOT_LEFT + 4} -3H{LOT_RIGHT - 4}", "#ffd23c", 3, opacity=0.8),
                 car(236, -30, "#3f7cf0", 0.85), car(330, -16, "#e0e4ee", 0.9),
                 street_lamp(*lot_point(0.5, 0.95), 92, "#e8f4ff", "modern"),
                 street_lamp(*lot_point(1.0, 0.6), 96, "#e8f4ff", "modern"), sign)


def parking_valet():
    """Paving stones, palms in up-light, a valet booth under a gilt awning and a long white car."""
    stones = "".join(f"M{lot_point(0, b)[0]:.0f} {lot_point(0, b)[1]:.0f}L{lot_point(1, b)[0]:.0f} "
                     f"{lot_point(1, b)[1]:.0f}" for b in (0.2, 0.4, 0.6, 0.8)) + \
        "".join(f"M{lot_point(a, 0)[0]:.0f} 0L{lot_point(a, 1)[0]:.0f} {-LOT_BACK}" for a in
                (i / 10 for i in range(1, 10)))

    def palm(x, y, height):
        trunk = f"M{x} {y}q-6 {-height / 2} 4 {-height}"
        fronds = [path(f"M{x + 4} {y - height}q{dx * 0.5} {-18 + dy} {dx} {dy}q{-dx * 0.4} {-10 + dy * 0.4} "
                       f"{-dx} {-dy}", "#2f9f66", **inked(1.5))
                  for dx, dy in ((-40, 10), (40, 12), (-30, -8), (30, -10), (0, -26))]
        return group(glow(x, y - height * 0.5, 26, height * 0.6, GOLD, 0.35), line(trunk, INK, 9),
                     line(trunk, "#9a6a3a", 6), line(trunk, "#c48a58", 2, stroke_dasharray="3 5"), *fronds)

    booth = group(contact_shadow(372, -58, 26, 6), rect(352, -110, 40, 52, "#fff4e6", 2, **inked()),
                  rect(357, -104, 30, 22, linear((0, "#ffe8a0"), (1, GOLD_DARK)), **inked(1)),
                  polygon([(346, -112), (398, -112), (392, -124), (352, -124)], gilding(), **inked(1.5)),
                  neon("M360 -132h24", PINK, 2))
    carpet = polygon([lot_point(0.0, 0.0), lot_point(0.1, 0.0), lot_point(0.1, 1.0), lot_point(0.0, 1.0)],
                     "#c21f4f", **inked(1.2))
    return group(lot("#5a4c72"), line(stones, "#463a5e", 2), carpet, palm(*lot_point(0.22, 1), 84),
                 palm(*lot_point(0.62, 1.02), 92), booth, car(232, -24, "#f4f0ff", 0.95, long=True),
                 street_lamp(*lot_point(0.98, 0.15), 96, GOLD, "gold"),
                 street_lamp(*lot_point(0.4, 0.95), 80, GOLD, "gold"),
                 line(f"M{LOT_LEFT + 4} -2H{LOT_RIGHT - 4}", GOLD, 2.5))


# ---- The billboards ---------------------------------------------------------------------------------------

Board = tuple  # (centre x, centre y, width, height)
BOARDS = {1: (-318, -250, 112, 66), 2: (-132, -306, 124, 64), 3: (74, -314, 88, 88), 4: (300, -214, 132, 66)}


def poster(number, lit):
    """What each board advertises, drawn around the board's centre."""
    if number == 1:
        art = [rect(-56, -33, 112, 66, linear((0, "#ff6fb3"), (1, VELVET))),
               at(-26, 2, cocktail(CYAN), scale=1.3),
               lettering("COCKTAILS", 22, -12, 8, PAPER, 0.24, outline=1),
               lettering("ALL NIGHT", 22, 6, 8, GOLD, 0.24, outline=1),
               *(twinkle(x, y, 5) for x, y in ((-46, -22), (44, 20)))]
    elif number == 2:
        art = [rect(-62, -32, 124, 64, linear((0, "#6a3bd6"), (1, "#2d1b54"))),
               at(-30, 0, path(HIGH_HEEL, PINK, **inked(1.6)), scale=1.25),
               lettering("LIVE", 24, -12, 12, GOLD, 0.24, outline=1),
               lettering("SHOWS", 24, 8, 12, PAPER, 0.24, outline=1)]
    elif number == 3:
        ball = circle(0, 0, 28, radial((0, WHITE), (0.5, "#b9c4e8"), (1, "#5a6694"), cx=0.35, cy=0.35),
                      **inked(1.5))
        tiles = line("M-28 -10H28M-28 0H28M-28 10H28M-24 -18H24M-24 18H24M-10 -28V28M0 -28V28M10 -28V28"
                     "M-19 -22V22M19 -22V22", "#3a4470", 1, opacity=0.7)
        rays = [path(f"M0 0L{44 * math.cos(a):.1f} {44 * math.sin(a):.1f}L{44 * math.cos(a + 0.25):.1f} "
                     f"{44 * math.sin(a + 0.25):.1f}z", GOLD, opacity=0.4) for a in (i * 0.785 for i in range(8))]
        art = [circle(0, 0, 44, radial((0, "#3d3aa0"), (1, "#1a1038"))), *rays, ball, tiles,
               twinkle(-10, -12, 9)]
    else:
        # The name takes the board's whole width: the stars flank the line under it, and the corners above
        # it have a glint each, clear of its first and last letters.
        stars = [polygon(star_points(8, 3.5), GOLD, **inked(1), transform=f"translate({x} {y})")
                 for x, y in ((-50, 14), (50, 14))]
        glints = [twinkle(x, -26, 5, GOLD) for x in (-59, 59)]
        art = [rect(-66, -33, 132, 66, linear((0, "#16a9cf"), (1, "#0e3a6a"))), *stars, *glints,
               lettering("DE VAROV", 0, -8, 14, PAPER, 0.22, outline=1.2),
               lettering("OPEN LATE", 0, 14, 9, PINK, 0.26, outline=1)]
    if lit:
        return group(*art)
    return group(*art, rect(-70, -48, 140, 96, "#120a22", opacity=0.72))


def board_shape(number):
    x, y, w, h = BOARDS[number]
    if number == 3:
        return circle(0, 0, 44, "none")
    return rect(-w / 2, -h / 2, w, h, "none")


def billboard(number, lit):
    x, y, w, h = BOARDS[number]
    metal = "#5a5470"
    frame = []
    if number == 1:
        # A single mast with a catwalk, standing in the neighbour's yard.
        frame += [line(f"M0 {h / 2}V{-y}", INK, 12), line(f"M0 {h / 2}V{-y}", metal, 8),
                  rect(-w / 2 - 6, h / 2 + 2, w + 12, 5, "#7a7490", **inked(1.2)),
                  line("".join(f"M{i} {h / 2 + 2}v10" for i in range(-w // 2 - 4, w // 2 + 8, 10)), metal, 1.5),
                  line(f"M{-w / 2 - 4} {h / 2 + 12}H{w / 2 + 6}", metal, 1.5)]
    elif number == 2:
        # Lattice legs down behind the club's roof.
        legs = "".join(f"M{i} {h / 2}V{-y}" for i in (-40, 40))
        lattice = "".join(f"M-40 {h / 2 + k}L40 {h / 2 + k + 22}M40 {h / 2 + k}L-40 {h / 2 + k + 22}"
                          for k in range(0, 120, 22))
        frame += [line(legs, INK, 8), line(legs, metal, 5), line(lattice, metal, 2)]
    elif number == 3:
        frame += [line(f"M0 44V{-y}", INK, 10), line(f"M0 44V{-y}", metal, 6),
                  line(f"M-30 70L0 44L30 70", metal, 3)]
    else:
        legs = "".join(f"M{i} {h / 2}V{-y}" for i in (-44, 44))
        frame += [line(legs, INK, 10), line(legs, metal, 6),
                  line(f"M-44 {h / 2 + 40}L44 {h / 2 + 80}M44 {h / 2 + 40}L-44 {h / 2 + 80}", metal, 2.5)]
    outline = board_shape(number)
    surround = (circle(0, 0, 49, "#3a3450", **inked(2.5)) if number == 3 else
                rect(-w / 2 - 5, -h / 2 - 5, w + 10, h + 10, "#3a3450", 3, **inked(2.5)))
    face = clipped(outline, poster(number, lit))
    lamps = []
    lamp_xs = (-28, 28) if number == 3 else (-w / 4, w / 4)
    top = -49 if number == 3 else -h / 2 - 5
    for lx in lamp_xs:
        arm = f"M{lx} {top}v-10"
        lamps.append(group(line(arm, INK, 4), line(arm, metal, 2),
                           path(f"M{lx - 7} {top - 10}h14l-3 -6h-8z", "#8d89a8", **inked(1.2))))
        if lit:
            cone = polygon([(lx - 5, top - 8), (lx + 5, top - 8), (lx + w / 3, top + h * 0.9),
                            (lx - w / 3, top + h * 0.9)],
                           linear((0, "#fffbe0", 0.55), (1, "#fffbe0", 0)))
            lamps.append(group(cone, glow(lx, top - 9, 12, 8, "#fffbe0", 0.9)))
    halo = (glow(0, 0, w * 0.9 + 20, h * 0.9 + 20, (PINK, PINK, GOLD, CYAN)[number - 1], 0.35) if lit else None)
    rim = (neon("M-44 0a44 44 0 1 0 88 0a44 44 0 1 0 -88 0", GOLD, 2) if number == 3 and lit else
           neon(f"M{-w / 2 - 1} {-h / 2 - 1}h{w + 2}v{h + 2}h{-w - 2}z", PAPER, 1.2) if lit and number == 4 else None)
    return at(x, y, *frame, halo, surround, face, outline_ink(number), rim, *lamps)


def outline_ink(number):
    x, y, w, h = BOARDS[number]
    if number == 3:
        return circle(0, 0, 44, "none", **inked(2))
    return rect(-w / 2, -h / 2, w, h, "none", **inked(2))


# ---- The street around them ------------------------------------------------------------------------------

def sky():
    """The night behind the club: stars, a moon, the town's dark blocks, the pavement and the road."""
    chance = random.Random(7)
    stars = [circle(chance.uniform(-1000, 1000), chance.uniform(-900, -320), chance.choice((1, 1.4, 2)), PAPER,
                    opacity=chance.choice((0.4, 0.7, 1))) for _ in range(120)]
    blocks = []
    x = -1000
    while x < 1000:
        width, height = chance.randrange(90, 180), chance.randrange(160, 380)
        tone = chance.choice(("#241848", "#2a1c52", "#20153f"))
        blocks.append(rect(x, -height, width, height + 4, tone, stroke=INK, stroke_width=2))
        for wy in range(-height + 20, -30, 34):
            for wx in range(x + 14, x + width - 20, 28):
                if chance.random() < 0.22:
                    blocks.append(rect(wx, wy, 12, 16, chance.choice((GOLD, "#ffb86b", CYAN, PINK)),
                                       opacity=0.55))
        x += width + chance.randrange(-10, 14)
    road = [rect(-1000, 0, 2000, 40, "#3a3150", **inked()), rect(-1000, 40, 2000, 200, "#1d1730"),
            line("M-1000 120H1000", GOLD, 5, stroke_dasharray="50 50", opacity=0.5),
            line("M-1000 2H1000", highlight("#3a3150", 0.3), 2),
            glow(-600, 90, 220, 40, PINK, 0.18), glow(600, 90, 240, 40, CYAN, 0.14)]
    haze = rect(-1000, -420, 2000, 420, linear((0, VELVET, 0), (1, VELVET, 0.35)))
    return group(rect(-1000, -1000, 2000, 1000, linear((0, "#0c0620"), (0.6, NIGHT), (1, "#3a1a55"))), *stars,
                 glow(560, -700, 120, 120, PAPER, 0.25), circle(560, -700, 44, "#fff6dc", **inked()),
                 circle(578, -712, 40, "#1a1038", opacity=0.9), haze, *blocks, *road)


# ---- Writing them -----------------------------------------------------------------------------------------

def write():
    save("exterior/sky", (-1000, -1000, 2000, 1240), sky())
    facades = (facade_for_sale, facade_shabby, facade_decent, facade_lavish)
    for level, drawing in enumerate(facades):
        save(f"exterior/facade_{level}", (LEFT - 46, BOX_TOP - 30, RIGHT - LEFT + 140, -BOX_TOP + 50), drawing())
    for level, drawing in enumerate((parking_gravel, parking_asphalt, parking_valet), start=1):
        save(f"exterior/parking_{level}", (LOT_LEFT - 10, -LOT_BACK - 150, LOT_RIGHT - LOT_LEFT + 30, LOT_BACK + 172),
             drawing())
    for number, (x, y, w, h) in BOARDS.items():
        for lit in (False, True):
            box = (x - w / 2 - 70, y - h / 2 - 60, w + 140, -y + h / 2 + 70)
            save(f"exterior/billboard_{number}_{'lit' if lit else 'unlit'}", box, billboard(number, lit))


if __name__ == "__main__":
    write()
