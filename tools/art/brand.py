"""The game's sign, the maker's emblem, the application icon and the loading screen."""

import random

from icon_set.props import AMBER, HIGH_HEEL, box, cocktail, disc, glint, rounded, small, tube
from lettering import lettering, text_path
from ornaments import (GOLD_DARK, GOLD_LIGHT, VIOLET, WHITE, at, beam, bokeh, both_sides, bulb, gem, gilding,
                       outline_of, polar, solid, twinkle, vignette)
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PAPER, PINK, VELVET, circle, clipped, contact_shadow,
                    ellipse, glow, group, highlight, inked, line, linear, mix, neon, path, polygon, radial,
                    rect, save)

SIGN_BOX = (-280, -110, 560, 220)
PAVEMENT = 336


def glass_tube(d, colour, width, lit):
    """A neon tube in its dark channel."""
    channel = [at(0, width * 0.3, line(d, INK, width * 1.7 + 2, opacity=0.6)), line(d, INK, width * 1.5 + 2)]
    if not lit:
        dull = mix(colour, "#3a3250", 0.72)
        return group(*channel, line(d, dull, width),
                     at(-width * 0.15, -width * 0.15, line(d, highlight(dull, 0.22), width * 0.22)))
    halo = [line(d, colour, width * spread, opacity=0.075) for spread in (4.4, 3.8, 3.2, 2.7, 2.2)]
    return group(*halo, line(d, mix(colour, INK, 0.5), width * 1.55), line(d, colour, width * 1.15),
                 line(d, mix(colour, WHITE, 0.5), width * 0.7), line(d, WHITE, width * 0.36))


def lamp(x, y, lit):
    return bulb(x, y, 2.7) if lit else circle(x, y, 2.7, "#7a6660", **inked(0.8))


def framed(d, fill, trim):
    return group(line(d, INK, 11), path(d, fill, stroke=trim, stroke_width=6.5),
                 line(d, GOLD_LIGHT, 1, opacity=0.5))


def sign_board(lit):
    trim = gilding() if lit else linear((0, "#a08650"), (1, "#634424"))
    plume = "M0 -8H{0}Q{1} -8 {2} 0Q{1} 8 {0} 8H0Z"
    leaves = [at(20, -44, path(plume.format(reach - 24, reach - 10, reach), trim, **inked()),
                 line(f"M0 0H{reach - 16}", GOLD_DARK, 1.4), turn=turn)
              for turn, reach in ((-56, 68), (-39, 76), (-23, 86), (-8, 100))]
    board = rounded([(-226, -44), (226, -44), (246, -22), (264, 18), (246, 58), (226, 80), (-226, 80),
                     (-246, 58),
                     (-264, 18), (-246, -22)], 8)
    face = linear((0, "#3d1560"), (1, "#1c0c36")) if lit else linear((0, "#261740"), (1, "#180d2c"))
    lamps = [lamp(x, y, lit) for x in range(-108, 217, 18) for y in (-33, 69)]
    ends = both_sides(0,
                      *(lamp(x, y, lit) for x, y in ((232, -20), (241, -2), (250, 18), (241, 38), (232, 56))))
    return group(both_sides(0, *leaves), framed(board, face, trim), *lamps, ends,
                 framed("M-42 -44V-58A42 42 0 0 1 42 -58V-44Z", face, trim))


def martini_initial(lit):
    """The V of the name, which is also a cocktail glass."""
    drink = path("M-33 -26Q-16 -34 0 -26T33 -26L0 36Z", CYAN, opacity=0.3 if lit else 0.05)
    return group(drink, glass_tube("M0 44V66M-24 68H24M-31 -26Q-16 -34 0 -26T31 -26", CYAN, 4, lit),
                 glass_tube("M-3 10L22 -80", GOLD, 2.6, lit), glass_tube(disc(3, -10, 6.5), GREEN, 4, lit),
                 glass_tube("M-52 -58L0 42L52 -58", PINK, 11, lit))


def sign(lit):
    bubbles = glass_tube(disc(-196, -72, 5) + disc(-180, -90, 3.4), CYAN, 2, lit)
    stars = [twinkle(x, y, size) for x, y, size in ((-224, -60, 15), (236, -36, 12), (-31, -88, 9))]
    return group(glow(0, 8, 280, 102, PINK, 0.7) if lit else None, sign_board(lit),
                 glow(30, 18, 230, 58, PINK, 0.4) if lit else None,
                 at(1, -70, glass_tube(HIGH_HEEL, CYAN, 2.8, lit), scale=1.02),
                 glass_tube(text_path("ELMORA", 52, 18, 61, tracking=3, slant=0.08), PINK, 10, lit),
                 at(-172, 0, martini_initial(lit)), bubbles, *(stars if lit else ()))


def owl():
    eye = group(solid(disc(22, -12, 24), PAPER, depth=2), circle(21, -11, 15, gilding(), **inked()),
                circle(20, -11, 8.5, INK), circle(16.5, -15, 3.2, WHITE))
    wing = solid("M46 -2C66 16 60 52 32 70C28 46 32 16 46 -2Z", "#5733b5",
                 line("M49 20Q49 42 39 56", "#3e1f8c", 2), depth=3, ink=2.6)
    feathers = "".join(f"M{x - 6} {y}Q{x} {y + 9} {x + 6} {y}"
                       for x, y in ((-14, 30), (0, 30), (14, 30), (-7, 43), (7, 43), (0, 56)))
    body = solid("M0 -48C34 -48 52 -34 52 -6C56 40 36 74 0 74C-36 74 -56 40 -52 -6C-52 -34 -34 -48 0 -48Z",
                 VIOLET,
                 ellipse(0, 46, 27, 32, "#d9c6ff"), line(feathers, VIOLET, 2.4), depth=5, ink=2.6)
    brow = solid("M0 -14C8 -38 34 -40 58 -66C60 -42 50 -32 38 -30C22 -28 10 -24 0 -14Z", GOLD, depth=2.4,
                 ink=2.4)
    talons = tube("M10 69V78M17 68V78M24 67V77", AMBER, 4.4)
    return group(body, tube("M-52 77H52", GOLD_DARK, 6), both_sides(0, wing, eye, brow, talons),
                 solid("M0 -8L9 3Q6 14 0 21Q-6 14 -9 3Z", AMBER, depth=1.6))


def splash():
    sky = radial((0, "#1f8fb0"), (0.6, "#234186"), (1, NIGHT), cy=0.35)
    studs = [circle(*polar(86.5, angle), 1.5, "#8a4d14") for angle in range(0, 360, 12)]
    medal = group(glow(0, 0, 122, 98, VIOLET, 0.7), circle(0, 0, 92, gilding(), **inked(3)), *studs,
                  circle(0, 0, 81, sky, **inked(2.4)), twinkle(-64, -8, 7), twinkle(66, -16, 5),
                  twinkle(0, -62, 9),
                  at(0, -4, owl(), scale=0.92))
    name = text_path("ORVIK", 0, 96, 40, tracking=4.4)
    letters = linear((0, WHITE), (0.5, GOLD_LIGHT), (1, AMBER), y1=72, y2=120, gradientUnits="userSpaceOnUse")
    save("brand/splash", (-150, -130, 300, 260), at(0, -32, medal), at(0, 3, line(name, INK, 15)),
         line(name, INK, 15), line(name, letters, 9.5),
         both_sides(0, line("M126 96H144", GOLD, 2), gem(120, 96, 6.5, CYAN)))


def app_icon():
    tile = box(-59, -59, 118, 118, 30)
    rays = "".join(outline_of([(0, 0), polar(100, angle - 7), polar(100, angle + 7)])
                   for angle in range(0, 360, 30))
    save("brand/app_icon", (-64, -64, 128, 128),
         clipped(path(tile, WHITE), path(tile, radial((0, "#6a1f86"), (1, "#1c0c36"), r=0.7)),
                 path(rays, PINK, opacity=0.1), at(0, 2, martini_initial(True), scale=0.64)),
         line(tile, INK, 8), line(tile, gilding(), 4.6), twinkle(36, 22, 10), twinkle(-36, 14, 6, GOLD_LIGHT))


def moon():
    return group(glow(44, 44, 56, 56, "#c9b0ff", 0.35),
                 path("M44 24A20 20 0 1 0 64 50A17 17 0 0 1 44 24Z", PAPER))


def skyline():
    chance = random.Random(3)
    stars = [circle(chance.uniform(0, 800), chance.uniform(0, 150), chance.uniform(0.5, 1.3), PAPER,
                    opacity=0.7)
             for _ in range(70)]
    towers = []
    for x, top in ((-10, 96), (34, 140), (76, 60), (122, 104), (634, 84), (682, 126), (722, 52), (766, 112)):
        towers += [rect(x, top, 46, PAVEMENT - top, "#25154a"), rect(x + 12, top - 9, 22, 10, "#25154a")]
        towers += [rect(x + 6 + 10 * column, y, 4.5, 6, chance.choice((GOLD, GOLD, CYAN)), opacity=0.5)
                   for column in range(4) for y in range(top + 10, 300, 14) if chance.random() < 0.35]
    return group(rect(0, 0, 800, 340, linear((0, "#120829"), (0.5, "#45206e"), (1, "#b0307a"))), *stars,
                 beam(210, 190, 156, 300, 50, CYAN, 0.75), beam(590, 190, -156, 300, 50, CYAN, 0.75), *towers)


def poster(colour, *subject):
    lamps = [bulb(x, y, 1.8) for x in (-37, 37) for y in range(-48, 49, 16)]
    rays = "".join(outline_of([(0, 0), polar(70, angle - 8), polar(70, angle + 8)])
                   for angle in range(0, 360, 30))
    sheet = rect(-32, -48, 64, 96, radial((0, colour), (1, mix(colour, INK, 0.7)), r=0.7), **inked(1.6))
    return group(glow(0, 0, 86, 100, colour, 0.45), rect(-42, -56, 84, 112, "#5a0f3a", 5, **inked(5.4)),
                 rect(-42, -56, 84, 112, "none", 5, stroke=gilding(), stroke_width=2.2),
                 clipped(sheet, sheet, path(rays, WHITE, opacity=0.12)), *subject, *lamps)


def facade():
    """The right half, from the middle of the door."""
    chance = random.Random(5)
    wall = "M0 70H170V104H226V140H322V336H0Z"
    bricks = [rect(column * 28 - row % 2 * 14, 72 + row * 12, 26, 10, chance.choice((INK, VIOLET, VELVET)),
                   1.5,
                   opacity=chance.uniform(0.1, 0.3)) for row in range(22) for column in range(13)]
    pilasters = [group(rect(x, 150, 26, 186, linear((0, "#7a4fc4"), (1, "#33205c"), x2=1, y2=0), **inked()),
                       line(f"M{x + 7} 166V312M{x + 19} 166V312", INK, 1.2, opacity=0.4),
                       neon(f"M{x + 13} 176V302", CYAN, 2.6), small(box(x - 4, 144, 34, 12, 2), GOLD),
                       small(box(x - 4, 320, 34, 17, 2), GOLD)) for x in (112, 300)]
    cornice = "M0 70H170V104H226V140H326"
    return group(path(wall, linear((0, "#3a1f66"), (1, "#2a1548"))), clipped(path(wall, WHITE), *bricks),
                 rect(0, 314, 322, 22, "#1c0f36"), line("M0 314H322", GOLD_DARK, 1.5),
                 tube(cornice, "#6a48b4", 7),
                 neon("M176 116H216V152H296", PINK, 2), *pilasters)


def entrance():
    """The right half of the doorway: one leaf stands ajar on the lights within."""
    fan = "".join("M45 324L{:.1f} {:.1f}".format(*polar(18, angle, 45, 324)) for angle in range(-60, 61, 30))
    studs = [circle(x, y, 1.4, GOLD) for x, y in ((30, 268), (44, 268), (58, 268), (37, 278), (51, 278))]
    leaf = group(solid("M17 196L72 188V336L17 330Z", "#b02462", *studs, depth=3),
                 line("M23 202L66 196V329L23 325ZM27 324A18 18 0 0 1 63 324" + fan, GOLD, 1.3),
                 circle(45, 231, 16, gilding(), **inked(1.6)),
                 circle(45, 231, 12, radial((0, "#fffbe0"), (1, "#ff8cc4")), **inked(1.4)),
                 tube("M22 252V284", GOLD, 3))
    return group(rect(0, 176, 94, 160, "#1c0f36", **inked()), rect(0, 180, 82, 156, gilding(), **inked()),
                 rect(-2, 188, 74, 148, linear((0, "#ff6fb5"), (0.5, "#ffd98a"), (1, "#fffbe0"))), leaf)


def canopy():
    scallops = [small(f"M{x} 176H{x + 24}V186Q{x + 12} 200 {x} 186Z", "#c2246c" if i % 2 else PAPER)
                for i, x in enumerate(range(-108, 108, 24))]
    return group(*scallops, rect(-116, 164, 232, 14, gilding(), 4, **inked()),
                 *(bulb(x, 171, 2.4) for x in range(-104, 105, 16)))


def palm():
    frond = solid("M0 0C8 -24 40 -30 62 -6L50 -11L48 -4L38 -12L34 -4L25 -11L20 -2L13 -7Z", "#23a06c",
                  depth=2.4,
                  ink=1.8)
    crown = [at(4, -112, frond, turn=turn, mirror=mirror, scale=scale) for turn, mirror, scale in (
        (-52, False, 0.8), (48, True, 0.8), (-12, False, 0.9), (10, True, 0.9), (30, False, 0.78), (-32, True,
                                                                                                    0.78))]
    rings = "".join(f"M{x - 4} {y}l8 2" for x, y in ((-1, -44), (-2, -58), (-1, -72), (0, -86), (2, -98)))
    return group(contact_shadow(0, 1, 34, 8), tube("M0 -26Q-5 -70 4 -112", "#a8683f", 8),
                 line(rings, "#5a3020", 1.4),
                 *crown, solid("M-19 -28H19L13 0H-13Z", "#4b3a86", line("M-9 -19L0 -8L9 -19", GOLD, 2)),
                 small(box(-22, -33, 44, 8), GOLD))


def velvet_rope():
    posts = ((92, 342, 0.72), (128, 364, 0.9), (178, 394, 1.14))
    post = group(contact_shadow(0, 0, 22, 6), small("M-13 0Q-12 -7 0 -8Q12 -7 13 0Q0 5 -13 0Z", GOLD),
                 tube("M0 -7V-56", GOLD, 4.6), small(box(-5, -56, 10, 5, 2), AMBER),
                 small(disc(0, -62, 6.5), GOLD),
                 glint("M-3 -63.5L-1.5 -65"))
    parts = []
    for (x, y, scale), (next_x, next_y, next_scale) in zip(posts, posts[1:]):
        start, end = y - 52 * scale, next_y - 52 * next_scale
        swag = f"M{x} {start:.1f}C{x + 4} {start + 32:.1f} {next_x - 10} {end + 36:.1f} {next_x} {end:.1f}"
        parts += [at(x, y, post, scale=scale), tube(swag, "#e82c5c", 5.5 * next_scale)]
    x, y, scale = posts[-1]
    return group(*parts, at(x, y, post, scale=scale))


def street():
    joints = "".join(f"M{400 + x} {PAVEMENT}L{400 + x * 3.3:.0f} 480" for x in range(-390, 391, 60))
    carpet = linear((0, "#ff4a66"), (0.4, "#c81b48"), (1, "#6e0f38"))
    spill = linear((0, "#fffbe0", 0.75), (1, GOLD, 0))
    return group(rect(0, PAVEMENT, 800, 144, linear((0, "#3d2868"), (1, NIGHT)), **inked()),
                 line(joints + "M0 352H800M0 376H800M0 412H800", INK, 1.2, opacity=0.4),
                 glow(182, 362, 110, 22, CYAN, 0.35), glow(618, 362, 110, 22, PINK, 0.45),
                 polygon([(326, PAVEMENT), (474, PAVEMENT), (660, 480), (140, 480)], carpet, **inked()),
                 line("M334 338L160 480M466 338L640 480", GOLD, 2.4),
                 polygon([(384, PAVEMENT - 4), (416, PAVEMENT - 4), (470, 420), (330, 420)], spill))


def loading():
    bar = poster("#16a9cf", at(0, -10, cocktail(), scale=1.4),
                 lettering("BAR", 0, 35, 11, PAPER, 0.22, outline=1.4))
    show = poster(PINK, at(0, -10, solid(HIGH_HEEL, GOLD), scale=1.25),
                  lettering("SHOW", 0, 35, 11, PAPER, 0.22, outline=1.4))
    shade = linear((0, INK, 0), (0.35, INK, 0.72), (1, INK, 0.92))
    save("brand/loading", (0, 0, 800, 480), skyline(), both_sides(400, facade(), entrance()),
         at(182, 238, bar), at(618, 238, show), street(), glow(400, 280, 62, 120, GOLD_LIGHT, 0.6),
         at(400, 0, canopy()),
         both_sides(400, at(352, 366, palm(), scale=1.1), velvet_rope()),
         rect(0, 0, 800, 480, vignette(0.55)),
         bokeh(11, 22, 800, 380, (PINK, GOLD, CYAN)), at(400, 96, sign(True), scale=0.8), moon(),
         rect(0, 376, 800, 104, shade))


if __name__ == "__main__":
    save("brand/logo", SIGN_BOX, sign(True))
    save("brand/logo_unlit", SIGN_BOX, sign(False))
    splash()
    app_icon()
    loading()
