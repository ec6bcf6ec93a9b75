"""The club's dressing, which has one look: the office, the stock room, the toilets, the yard, the street, and
the small effects (smoke, glints, puddles). Each picture stands on its origin unless it says otherwise."""

import math

from furniture import DRINKS, bottle
from isokit import at, block, bounds, crate, drum, facing_left, facing_right, footprint, moved, rounded, trace
from lettering import lettering, neon_lettering
from ornaments import star_points, outline_of
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PAPER, PINK, RED, VELVET, circle, contact_shadow, ellipse,
                    glow, group, highlight, inked, line, linear, neon, path, polygon, radial, rect, save, shadow)

WOOD = "#8a5238"
STEEL = "#7d86a8"
CARDBOARD = "#b8874f"
PORCELAIN = "#e9e4ef"


def standing(name, half_u, half_v, height, *children, margin=8):
    save(f"club/{name}", bounds(-half_u, -half_v, half_u, half_v, height, margin), *children)


def box(u, v, half_u, half_v, height, colour, z=0, top=None):
    return block(u - half_u, v - half_v, u + half_u, v + half_v, height, colour, z, top)


def carton(u, v, z, size=0.16, height=18):
    tape = line(trace(at(u - size, v, z + height), at(u + size, v, z + height)), "#e8d6a0", 2)
    return group(box(u, v, size, size, height, CARDBOARD, z), tape)


# The office.

def desk():
    hu, hv = 0.8, 0.36
    chair = group(moved(*at(0.1, -0.62), drum(0, 0, 10, 3, INK), drum(0, -3, 2, 20, STEEL),
                        drum(0, -22, 13, 5, "#22284a")),
                  facing_left(-0.12, -0.8, rect(-2, -70, 26, 42, rounded("#22284a"), 5, **inked(1.5))))
    monitor = facing_left(-0.5, -0.15, rect(0, -96, 40, 28, "#22284a", 2, **inked(1.5)),
                          rect(3, -93, 34, 22, linear((0, "#35e0e8"), (1, "#2a6fb0"))),
                          path("M6 -76l8 -6 6 4 10 -10", "none", stroke=GREEN, stroke_width=2),
                          rect(17, -68, 6, 8, STEEL, **inked(1)))
    lamp = group(moved(*at(0.6, -0.1, 46), drum(0, 0, 6, 2, GOLD), line("M0 -2l-6 -18l10 -8", INK, 3),
                       line("M0 -2l-6 -18l10 -8", GOLD, 1.5), path("M2 -32l14 2l-4 8z", GOLD, **inked(1.2))),
                 glow(*at(0.6, 0.1, 46), 30, 16, GOLD, 0.4))
    papers = group(moved(*at(0.25, 0.1, 46), path("M-14 0l14 -7 14 7 -14 7z", PAPER, **inked(1))),
                   moved(*at(-0.2, 0.15, 46), rect(-6, -6, 12, 6, RED, 1, **inked(1))))
    legs = group(*(box(u, v, 0.05, 0.05, 42, shadow(WOOD, 0.3)) for u in (-0.72, 0.72) for v in (-0.3, 0.3)))
    front = facing_left(-hu, hv, rect(4, -42, 72, 34, shadow(WOOD, 0.15), 2, stroke=GOLD, stroke_width=1),
                        circle(40, -26, 2.5, GOLD))
    return group(footprint(hu + 0.1, hv + 0.4), chair, legs, box(0, 0, hu, hv, 6, WOOD, 40, "#c48a58"),
                 box(0, 0.05, hu - 0.05, hv - 0.05, 34, shadow(WOOD, 0.1), 6), front, monitor, papers, lamp)


def binder():
    """The staff binder on its lectern by the wall, with the shelf of last year's behind it."""
    hu, hv = 0.25, 0.6
    spines = [rect(4 + 9 * i, -92 + (i % 2), 8, 24, (PINK, CYAN, GOLD, GREEN, "#b07cff")[i % 5], 1, **inked(1))
              for i in range(6)]
    spines += [rect(4 + 9 * i, -58, 8, 24, (GOLD, RED, CYAN, PINK)[i % 4], 1, **inked(1)) for i in range(6)]
    shelf = group(box(-0.1, 0, 0.15, hv, 100, WOOD, top="#c48a58"),
                  facing_right(0.05, hv, rect(2, -98, 56, 94, shadow(WOOD, 0.45), 2), *spines,
                               rect(2, -66, 56, 4, WOOD, **inked(1)), rect(2, -32, 56, 4, WOOD, **inked(1))))
    book = moved(*at(0.25, 0.1, 52), path("M-22 -2l20 -10 2 -2 22 11 -22 11z", PAPER, **inked(1.5)),
                 path("M-22 -2l22 11v4l-22 -11z", PINK, **inked(1.2)), line("M0 -14l0 18", INK, 1.2),
                 path("M-12 -3l8 4M6 -3l8 4", "none", stroke="#7a6d8c", stroke_width=1))
    stand = group(moved(*at(0.25, 0.1), drum(0, 0, 10, 3, INK), drum(0, -3, 3, 44, GOLD)))
    return group(footprint(hu + 0.1, hv), shelf, stand, book)


def sofa():
    """A worn velvet sofa along the back wall, with a side table and a magazine."""
    hu, hv = 0.95, 0.36
    cloth = "#6d2a8a"
    back = box(0, -hv + 0.09, hu, 0.09, 52, shadow(cloth, 0.1), 0, highlight(cloth, 0.2))
    seat = box(0, 0.06, hu - 0.16, hv - 0.06, 18, shadow(cloth, 0.15))
    cushions = [group(box(u, 0.08, 0.26, hv - 0.1, 9, cloth, 18, highlight(cloth, 0.25)),
                      line(trace(at(u - 0.2, hv - 0.02, 22), at(u + 0.2, hv - 0.02, 22)), highlight(cloth, 0.4), 1.2))
                for u in (-0.53, 0, 0.53)]
    arms = [box(u, 0.02, 0.1, hv - 0.02, 34, cloth, 0, highlight(cloth, 0.3)) for u in (-hu + 0.1, hu - 0.1)]
    table = group(moved(*at(1.35, 0.1), drum(0, 0, 3, 24, GOLD), drum(0, -24, 14, 4, NIGHT, "#4a2c82")),
                  moved(*at(1.35, 0.1, 28), path("M-8 -2l9 -4 9 4 -9 4z", PINK, **inked(1))))
    return group(footprint(hu + 0.2, hv), back, arms[0], seat, *cushions, arms[1],
                 moved(*at(-0.3, 0.15, 27), ellipse(0, 0, 7, 4, GOLD, **inked(1))), table)


# Back rooms and the bar.

def fridge():
    hu, hv = 0.3, 0.32
    rows = []
    for r, y in enumerate((-100, -72, -44)):
        rows += [bottle(8 + 10 * i, y + 20, DRINKS[(i + r) % 5]) for i in range(3)]
        rows.append(rect(3, y + 20, 26, 2, "#d5def0"))
    door = facing_right(hu, hv, rect(2, -118, 28, 112, "#d5def0", 3, **inked(1.5)),
                        rect(5, -114, 22, 104, linear((0, "#4ab6d0", 0.9), (1, "#1d4f7a", 0.9)), 2), *rows,
                        path("M8 -114l8 0 -10 40z", PAPER, opacity=0.25), rect(26, -76, 3, 20, STEEL, 1, **inked(1)))
    return group(footprint(hu, hv), crate(hu, hv, 124, "#dfe6f0", top="#ffffff"), door,
                 facing_left(-hu, hv, rect(4, -112, 22, 8, RED, 2, **inked(1)),
                             neon_lettering("COLD", 15, -111, 5, PAPER)),
                 glow(*at(hu + 0.3, 0, 60), 40, 60, CYAN, 0.25))


def stock():
    hu, hv = 0.95, 0.25
    posts = [box(u, v, 0.03, 0.03, 112, STEEL) for u in (-0.9, 0.9) for v in (-0.2, 0.2)]
    shelves = [box(0, 0, hu, hv, 3, shadow(STEEL, 0.2), z) for z in (8, 46, 84)]
    goods = [carton(-0.6, 0, 11), carton(-0.25, 0.02, 11, 0.15, 22), carton(0.55, 0, 11, 0.2, 24),
             carton(-0.55, 0, 49, 0.18, 20), carton(0.1, 0, 49), carton(0.6, 0, 49, 0.15, 26),
             *(bottle(*at(-0.4 + 0.18 * i, 0.05, 87), DRINKS[i % 5]) for i in range(6))]
    crates = [box(1.35, 0.55 - 0.0, 0.22, 0.16, 14, "#2f8a5a", z) for z in (0, 14, 28)]
    caps = [circle(*at(1.35 + du, 0.55 + dv, 42), 2.2, GOLD, **inked(0.8))
            for du in (-0.12, 0, 0.12) for dv in (-0.06, 0.06)]
    return group(footprint(hu + 0.4, hv + 0.3), posts[0], posts[2], shelves[0], goods[0], goods[1], goods[2],
                 shelves[1], goods[3], goods[4], goods[5], shelves[2], *goods[6:], posts[1], posts[3],
                 *crates, *caps)


def basins():
    """Two basins on a counter along the wall, a mirror and a towel dispenser over them."""
    hu, hv = 0.3, 0.9
    length = 2 * hv * 50
    mirror = facing_right(-hu + 0.02, hv, rect(6, -112, length - 12, 44, linear((0, "#bfe6f0"), (1, "#5a7fb8")),
                                                3, **inked(1.5)),
                          line("M20 -110l16 40M60 -110l10 26", PAPER, 1.5, opacity=0.5),
                          rect(length / 2 - 8, -60, 16, 20, "#dfe8f0", 2, **inked(1)))
    counter = group(crate(hu, hv, 8, "#4a8296", 34, "#9bbfca"), box(0, 0, hu - 0.05, hv - 0.05, 34, "#2f5a6a"))
    bowls = [group(ellipse(*at(0.02, v, 42), 14, 7, PORCELAIN, **inked(1.2)),
                   ellipse(*at(0.02, v, 42), 9, 4.5, "#9bbfca"),
                   tube_tap(*at(-0.2, v, 42)))
             for v in (-0.45, 0.45)]
    return group(footprint(hu, hv), mirror, counter, *bowls)


def tube_tap(x, y):
    return group(line(f"M{x} {y}v-10h6", INK, 4.5), line(f"M{x} {y}v-10h6", "#d5def0", 2.5))


def speakers():
    hu, hv = 0.32, 0.3

    def cab(z, height, cones):
        face = facing_left(-hu, hv, rect(2, -z - height + 2, 28, height - 4, NIGHT, 2),
                           *(group(circle(16, -z - height + r[0], r[1], "#2a2140", **inked(1.5)),
                                   circle(16, -z - height + r[0], r[1] * 0.45, STEEL, **inked(1)))
                             for r in cones))
        return group(crate(hu, hv, height, "#2a2140", z, "#4a3d6e"), face)

    return group(footprint(hu, hv), cab(0, 60, ((20, 14), (46, 10))), cab(60, 44, ((22, 12),)),
                 glow(*at(0, hv, 40), 40, 50, PINK, 0.2), neon(trace(at(-hu, hv, 104), at(hu, hv, 104)), PINK, 1.5))


def trophies():
    """A glass case of cups, seen from every side."""
    hu, hv = 0.28, 0.4
    cups = []
    for z, spots in ((8, (-0.2, 0.15)), (44, (-0.25, 0.05, 0.25)), (80, (0.0,))):
        for v in spots:
            x, y = at(0, v, z)
            size = 1.3 if z == 80 else 1
            cups.append(group(rect(x - 5 * size, y - 4, 10 * size, 4, GOLD, **inked(1)),
                              path(f"M{x - 8 * size} {y - 22 * size}h{16 * size}q0 12 -8 14q-8 -2 -8 -14z",
                                   rounded(GOLD), **inked(1.2)),
                              line(f"M{x} {y - 8 * size}v-4", INK, 2)))
    shelves = [box(0, 0, hu - 0.02, hv - 0.02, 2, highlight(CYAN, 0.5), z) for z in (6, 42, 78)]
    return group(footprint(hu, hv), crate(hu, hv, 6, WOOD, 0, "#c48a58"), shelves[0], cups[0], cups[1],
                 shelves[1], *cups[2:5], shelves[2], cups[5],
                 glass_case(hu, hv, 6, 116), crate(hu, hv, 6, WOOD, 116, "#c48a58"),
                 line(trace(at(-hu, hv, 112), at(-hu, hv, 10)), PAPER, 1.5, opacity=0.6))


def glass_case(hu, hv, z0, z1):
    left = [at(-hu, hv, z0), at(hu, hv, z0), at(hu, hv, z1), at(-hu, hv, z1)]
    right = [at(hu, hv, z0), at(hu, -hv, z0), at(hu, -hv, z1), at(hu, hv, z1)]
    return group(polygon(left, CYAN, opacity=0.12, **inked(1.2)), polygon(right, CYAN, opacity=0.2, **inked(1.2)))


def dj_desk():
    hu, hv = 0.32, 0.6
    length = 2 * hv * 50
    bars = [rect(8 + 8 * i, -10 - h, 5, h, (GREEN, GREEN, GOLD, GOLD, PINK, RED)[min(5, h // 5)], 1)
            for i, h in enumerate((8, 14, 22, 28, 20, 12, 18, 26, 16, 10, 6))]
    front = facing_right(hu, hv, rect(3, -42, length - 6, 36, NIGHT, 3, **inked(1.2)), *bars,
                         neon(f"M4 -46H{length - 4}", CYAN, 1.5))
    decks = [group(ellipse(*at(0, v, 46), 13, 6.5, "#2a2140", **inked(1.2)),
                   ellipse(*at(0, v, 46), 4, 2, PINK), line(trace(at(0.15, v + 0.15, 48), at(0.02, v, 50)), STEEL, 2))
             for v in (-0.34, 0.34)]
    mixer = box(0, 0, 0.16, 0.12, 4, "#4a3d6e", 46)
    knobs = [circle(*at(0.02 * i, -0.05 + 0.05 * (i % 3), 51), 1.6, (CYAN, GOLD, PINK)[i % 3]) for i in range(5)]
    laptop = facing_left(-0.2, 0.15, rect(0, -70, 22, 16, "#d5def0", 2, **inked(1.2)),
                         rect(2, -68, 18, 12, linear((0, PINK), (1, "#8a4fe0"))))
    return group(footprint(hu, hv), crate(hu, hv, 46, "#2a2140", top="#4a3d6e"), front, *decks, mixer, *knobs,
                 laptop, glow(*at(hu, 0, 20), 60, 30, CYAN, 0.25))


def palm():
    fronds = []
    for i, angle in enumerate((-150, -120, -90, -60, -30, -170, -10, -105, -75)):
        a = math.radians(angle)
        length = 48 + 10 * (i % 3)
        tip = (length * math.cos(a), -78 + length * math.sin(a) * 0.8 + 20)
        mid = (tip[0] * 0.5, -78 + (tip[1] + 78) * 0.2 - 14)
        d = f"M0 -78Q{mid[0]:.0f} {mid[1]:.0f} {tip[0]:.0f} {tip[1]:.0f}"
        fronds.append(group(line(d, INK, 11), line(d, ("#2f8a5a", "#4fd67a", "#3aa86a")[i % 3], 8),
                            line(d, highlight(GREEN, 0.4), 1.5, opacity=0.6)))
    trunk = "M-2 -28q-4 -26 2 -52"
    return group(contact_shadow(0, 2, 26, 12), drum(0, 0, 15, 26, "#b8483f", "#6e3a28"),
                 line(trunk, INK, 9), line(trunk, "#9a6a3a", 6), *fronds)


def keg(x, y):
    """A steel keg: two rolling rings, a rim and the coupler on top."""
    radius, height = 17, 42
    rings = "".join(f"M{x - radius} {y - h}a{radius} {radius / 2} 0 0 0 {2 * radius} 0" for h in (9, height - 9))
    return group(drum(x, y, radius, height, STEEL, "#c9d2e8"), line(rings, INK, 4.5), line(rings, "#d5def0", 2.5),
                 ellipse(x, y - height, radius - 3, radius / 2 - 1.5, "#9aa4c0", **inked(1.2)),
                 rect(x - 4, y - height - 7, 8, 7, INK, 1), line(f"M{x} {y - height - 7}v-4h7", INK, 2.5))


def kegs():
    top = at(0.02, -0.02, 44)
    hose = f"M{top[0] + 7} {top[1] - 11}q18 -10 30 -40"
    return group(footprint(0.5, 0.35), keg(*at(-0.25, -0.12)), keg(*at(0.25, 0.05)), keg(*at(-0.45, 0.35)),
                 keg(*top), line(hose, INK, 4), line(hose, "#3a2a5a", 2))


def rope():
    """Two brass posts and a velvet rope, running along v."""
    ends = (-0.75, 0.75)
    posts = [group(moved(*at(0, v), contact_shadow(0, 1, 10, 5), drum(0, 0, 8, 3, GOLD), drum(0, -3, 2.5, 40, GOLD),
                         circle(0, -46, 4.5, highlight(GOLD, 0.3), **inked(1.3)))) for v in ends]
    a, b = at(0, ends[0], 40), at(0, ends[1], 40)
    sag = f"M{a[0]} {a[1]}Q{(a[0] + b[0]) / 2} {(a[1] + b[1]) / 2 + 26} {b[0]} {b[1]}"
    return group(posts[0], line(sag, INK, 7), line(sag, "#b8234f", 4.5), line(sag, highlight(PINK, 0.4), 1.2), posts[1])


def construction():
    """The builder's board on the pavement, with a hard hat on it and a cone beside it."""
    hu, hv = 0.5, 0.2
    stripes = "".join(f"M{x} -20l10 -14" for x in range(2, 48, 9))
    board = facing_left(-hu, 0, rect(0, -84, 50, 54, GOLD, 3, **inked(1.5)),
                        path("M12 -44l10 -22 6 6 10 -8 0 24z", INK, opacity=0.85),
                        path("M25 -80l3 -6h-6z", INK), rect(0, -34, 50, 14, INK),
                        line(stripes, GOLD, 4, stroke_linecap="butt"))
    legs = [line(trace(at(u, 0, 30), at(u, 0.18, 0)), INK, 4) for u in (-0.4, 0.4)]
    hat = moved(*at(-0.05, 0, 84), path("M-12 0q0 -14 12 -14t12 14z", GOLD, **inked(1.5)),
                rect(-15, -2, 30, 4, GOLD, 2, **inked(1.3)))
    cone = moved(*at(0.75, 0.25), contact_shadow(0, 1, 12, 6), path("M-11 0l8 -32h6l8 32z", "#ff7a3c", **inked(1.5)),
                 path("M-7 -14h14l-1.5 -6h-11z", PAPER))
    return group(footprint(hu + 0.2, hv + 0.2), *legs, board, hat, cone)


def bar_sign():
    """A neon sign on the wall behind the first bar, on a plane along v; its origin is where the wall meets
    the floor below its middle."""
    return facing_right(0, 0.9, rect(6, -130, 78, 36, "#1a0f30", 6, **inked(1.5)),
                        neon_lettering("BAR", 45, -124, 14, PINK),
                        neon("M14 -100q8 -6 16 0t16 0t16 0", CYAN, 1.6))


def billboard(leading):
    """A hoarding high over the roofs; its origin is 150 pixels above its feet."""
    width = 300
    posts = [line(f"M{x} 150V-10", INK, 8) for x in (60, 240)]
    posts += [line(f"M{x} 150V-10", STEEL, 5) for x in (60, 240)]
    frame = [rect(0, -110, width, 110, "#2a2140", 4, **inked(2)), rect(6, -104, width - 12, 98,
                                                                      linear((0, VELVET), (1, NIGHT)))]
    if leading:
        art = [neon_lettering("YOUR CLUB", 150, -92, 20, GOLD), neon_lettering("NO 1 IN TOWN", 150, -52, 14, PINK),
               path("M120 -100l10 -12 10 8 10 -12 10 12 10 -8 10 12z", GOLD, **inked(1.5), transform="translate(0 -6)")]
    else:
        glass = "M224 -92h40l-20 24v22h10v4h-24v-4h10v-22z"
        art = [neon_lettering("CLUB RIVIERA", 110, -86, 16, CYAN), neon_lettering("BEST IN TOWN", 110, -50, 12, PAPER),
               path(glass, "none", stroke=PINK, stroke_width=3), circle(232, -84, 3, GOLD)]
    lamps = [group(line(f"M{x} -110v-8l10 -6", INK, 2.5), glow(x + 10, -100, 26, 30, GOLD, 0.3)) for x in (40, 140, 240)]
    return facing_left(-3, 0, *posts, *frame, *art, *lamps, rect(-4, -4, width + 8, 8, STEEL, 2, **inked(1.5)))


def cat():
    body = "#2a2140"
    return group(contact_shadow(0, 1, 18, 7),
                 path("M8 -2q16 0 14 -14q-2 -8 6 -12", "none", stroke=INK, stroke_width=6),
                 path("M8 -2q16 0 14 -14q-2 -8 6 -12", "none", stroke=body, stroke_width=3.5),
                 path("M-12 0q-4 -22 8 -28q12 4 10 28z", body, **inked(1.5)),
                 path("M-10 -26l-2 -14 8 8h8l6 -8 0 14q0 12 -10 12t-10 -12z", body, **inked(1.5)),
                 *(ellipse(x, -27, 2.6, 3, GOLD) for x in (-5, 4)), *(ellipse(x, -27, 0.9, 2.4, INK) for x in (-5, 4)),
                 path("M-1 -22l2 2 2 -2", "none", stroke=PINK, stroke_width=1.2))


def cat_eyelids():
    return group(*(ellipse(x, -27, 3.2, 3.4, "#2a2140", stroke=INK, stroke_width=0.8) for x in (-5, 4)))


DUMP_HU, DUMP_HV, DUMP_H = 0.6, 0.32, 52
DUMPSTER = "#2f7a52"


def dumpster():
    wheels = [circle(*at(u, DUMP_HV - 0.02), 4, INK) for u in (-0.5, 0.5)]
    face = facing_left(-DUMP_HU, DUMP_HV, *(rect(5 + 18 * i, -48, 14, 38, shadow(DUMPSTER, 0.2), 2) for i in range(3)),
                       rect(22, -36, 16, 8, PAPER, 2, **inked(1)),
                       path("M8 -14q5 -5 10 -2", "none", stroke=RUST, stroke_width=2))
    spill = group(moved(*at(0.7, 0.5), path("M-10 0l8 -10 12 4 2 8z", "#5a7fb8", **inked(1.2))),
                  bottle(*at(-0.75, 0.55), GREEN))
    return group(footprint(DUMP_HU + 0.1, DUMP_HV + 0.1), *wheels,
                 block(-DUMP_HU, -DUMP_HV, DUMP_HU, DUMP_HV, DUMP_H, DUMPSTER, 4, top="#1a0f30"), face, spill)


RUST = "#9a5a3a"


def dumpster_lid(opening):
    """The lid, hinged at its back edge, shut (0) to wide open (1)."""
    angle = math.radians(100 * opening)
    span = 2 * DUMP_HV + 0.04
    front_v = -DUMP_HV - 0.02 + span * math.cos(angle)
    front_z = DUMP_H + 4 + span * 50 * math.sin(angle)
    back = DUMP_H + 4
    corners = [at(-DUMP_HU - 0.03, -DUMP_HV - 0.02, back), at(DUMP_HU + 0.03, -DUMP_HV - 0.02, back),
               at(DUMP_HU + 0.03, front_v, front_z), at(-DUMP_HU - 0.03, front_v, front_z)]
    underside = opening > 0.55
    lid = "#3a9a66" if not underside else shadow(DUMPSTER, 0.4)
    edge = [at(-DUMP_HU - 0.03, front_v, front_z), at(DUMP_HU + 0.03, front_v, front_z),
            at(DUMP_HU + 0.03, front_v, front_z - 5), at(-DUMP_HU - 0.03, front_v, front_z - 5)]
    return group(polygon(corners, lid, **inked(1.5)), polygon(edge, shadow(DUMPSTER), **inked(1.2)),
                 glow(*at(0, 0, back + 10), 40, 20, GREEN, 0.2 * opening))


def junk():
    """What piles up in the yard: bin bags, empty crates and a chair nobody sits on."""
    bag = "M-14 0Q-18 -14 -6 -20L-2 -26L3 -20Q16 -14 13 0Z"
    bags = [group(path(bag, "#2a2140", **inked(1.5)), path("M-6 -14q2 -5 6 -6", "none", stroke="#5a4d80",
                                                             stroke_width=2), transform=f"translate({x} {y})")
            for x, y in (at(-0.6, 0.2), at(-0.25, 0.45), at(-0.75, 0.55))]
    crates = [box(0.55, -0.1, 0.22, 0.16, 14, c, z) for z, c in ((0, "#2f8a5a"), (14, "#b8483f"), (28, "#2f8a5a"))]
    crates.append(box(0.9, 0.25, 0.22, 0.16, 14, "#2f8a5a"))
    chair = group(moved(*at(0.3, 0.55), contact_shadow(0, 1, 14, 6), line("M-8 0v-16M8 4v-20M-8 -16l16 0", INK, 3),
                        path("M-10 -18l20 -2 2 -6 -20 2z", "#c48a58", **inked(1.2)),
                        path("M8 -26v-18", "none", stroke=INK, stroke_width=3)))
    return group(footprint(1.1, 0.8), *crates, bags[0], chair, bags[1], bags[2])


def smoke_machine():
    return group(contact_shadow(0, 1, 16, 7), crate(0.14, 0.1, 14, "#2a2140", 0, "#4a3d6e"),
                 facing_right(0.14, 0.1, circle(5, -7, 2, RED), rect(2, -12, 6, 2, CYAN)),
                 moved(*at(0.14, 0.1, 7), tube_nozzle()))


def tube_nozzle():
    return group(line("M0 0l8 4", INK, 6), line("M0 0l8 4", STEEL, 3.5))


def smoke():
    puffs = ((0, 0, 30), (-16, 6, 20), (15, 8, 22), (4, -14, 18))
    return group(*(circle(x, y, r, radial((0, "#ffb0d8", 0.55), (0.6, "#ff7ac0", 0.3), (1, PINK, 0)))
                   for x, y, r in puffs))


def glint():
    ray = "M0 -16L3 -3L16 0L3 3L0 16L-3 3L-16 0L-3 -3z"
    return group(glow(0, 0, 16, 16, PAPER, 0.7), path(ray, PAPER), circle(0, 0, 3, "#ffffff"))


def puddle():
    return group(path("M-26 0q-4 -8 10 -10q8 -6 20 -2q16 -1 18 6q6 8 -8 10q-10 6 -22 2q-20 2 -18 -6z",
                      "#e6cf4a", opacity=0.7, **inked(1)),
                 path("M-8 -6q6 -3 12 -1", "none", stroke=PAPER, stroke_width=2, opacity=0.8),
                 ellipse(16, 4, 3, 1.5, "#e6cf4a", opacity=0.7))


def main():
    standing("desk", 0.95, 1.05, 100, desk())
    standing("binder", 0.35, 0.62, 106, binder())
    standing("sofa", 1.6, 0.45, 70, sofa())
    standing("fridge", 0.32, 0.34, 128, fridge(), margin=30)
    standing("stock", 1.6, 0.75, 118, stock())
    standing("basins", 0.32, 0.92, 116, basins())
    standing("speakers", 0.34, 0.32, 110, speakers(), margin=20)
    standing("trophies", 0.3, 0.42, 126, trophies())
    standing("dj_desk", 0.34, 0.62, 76, dj_desk(), margin=20)
    save("club/palm", (-70, -150, 140, 160), palm())
    standing("kegs", 0.6, 0.5, 140, kegs(), margin=14)
    standing("rope", 0.1, 0.8, 56, rope())
    standing("construction", 0.95, 0.45, 100, construction())
    save("club/bar_sign", (-48, -160, 96, 92), bar_sign())
    save("club/billboard_1", (-160, -205, 320, 410), billboard(False))
    save("club/billboard_2", (-160, -205, 320, 410), billboard(True))
    save("club/cat", (-22, -46, 56, 52), cat())
    save("club/cat_eyelids", (-22, -46, 56, 52), cat_eyelids())
    standing("dumpster", 0.9, 0.62, 60, dumpster())
    for step in range(1, 4):
        standing(f"dumpster_lid_{step}", 0.7, 0.45, 130, dumpster_lid((step - 1) / 2))
    standing("junk", 1.2, 0.9, 80, junk())
    save("club/smoke_machine", (-20, -30, 44, 36), smoke_machine())
    save("club/smoke", (-48, -48, 96, 96), smoke())
    save("club/glint", (-20, -20, 40, 40), glint())
    save("club/puddle", (-32, -14, 64, 24), puddle())


if __name__ == "__main__":
    main()
