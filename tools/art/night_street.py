"""The night street of the rank map: the town behind, the road in front, the leading club across the way,
and the pieces of the purchase: the sold stamp and the puff of dust.

The player's club itself (facade, car park, billboards) is drawn by exterior.py and stands in the gap that
this street leaves for it, between the first two lamps.
"""

import random

from comic import moon, skyline, stars
from lettering import lettering, neon_lettering
from ornaments import GOLD_DARK, WHITE, at, beam, bulb, gilding, star_points, twinkle, vignette
from svgkit import (CYAN, GOLD, INK, NIGHT, PAPER, PINK, RED, VELVET, circle, contact_shadow, ellipse, glow,
                    group, inked, line, linear, mix, path, polygon, rect, save, shadow)

WIDTH, HEIGHT = 800, 480
KERB = 360
ROAD = 376


def lamp_post(x, lit=True):
    head = path("M0 -172Q0 -190 18 -190H30", "none", **inked(5))
    return group(glow(x + 30, KERB - 4, 70, 16, GOLD, 0.4) if lit else None,
                 beam(x + 30, KERB - 182, 0, 180, 50, GOLD, 0.5) if lit else None,
                 at(x, KERB, rect(-4, -172, 8, 172, "#3b3358", **inked(2)), head,
                    line("M0 -172Q0 -190 18 -190H30", "#3b3358", 3),
                    path("M22 -192H40L36 -182H26Z", "#2a2440", **inked(2)),
                    ellipse(31, -181, 6, 3, "#fff2b8") if lit else None,
                    rect(-8, -10, 16, 10, "#2a2440", **inked(2))))


def road():
    dashes = "".join(f"M{x} 428h44" for x in range(-20, WIDTH + 40, 96))
    reflections = [glow(x, 420, 70, 14, colour, 0.35) for x, colour in ((120, PINK), (400, CYAN), (650, GOLD),
                                                                       (760, PINK))]
    return group(rect(0, KERB - 8, WIDTH, ROAD - KERB + 8, linear((0, "#4a4068"), (1, "#362d52"))),
                 *(line(f"M{x} {KERB - 8}L{x - 8} {ROAD}", INK, 1.2, opacity=0.45) for x in range(30, WIDTH, 60)),
                 rect(0, ROAD - 4, WIDTH, 6, "#6e6490", **inked(1.5)),
                 rect(0, ROAD + 2, WIDTH, HEIGHT - ROAD, linear((0, "#231a3a"), (1, "#150d26"))),
                 *reflections, line(dashes, GOLD, 4, opacity=0.55))


def night():
    far = skyline(WIDTH, 270, 31, "#261846", 0.18, 1.5)
    near = skyline(WIDTH, 300, 37, "#1d1036", 0.3, 1.1)
    return [rect(0, 0, WIDTH, HEIGHT, linear((0, mix(NIGHT, INK, 0.5)), (0.55, NIGHT), (0.8, "#4a1a58"))),
            stars(WIDTH, 180, 17, 40), moon(500, 50, 22), glow(400, 300, 520, 120, PINK, 0.25),
            far, near, rect(0, 300, WIDTH, KERB - 300, linear((0, "#1d1036"), (1, "#2a1a46"))),
            road(), lamp_post(16), lamp_post(540), rect(0, 0, WIDTH, HEIGHT, vignette(0.5))]


# The leading club, origin on the pavement under the middle of its door.

def marquee_lamps(x0, x1, y):
    return [bulb(x, y, 2.4) for x in range(int(x0), int(x1) + 1, 12)]


def rival():
    left, right, top = -112, 104, -292
    side = 30
    body = polygon([(left, 0), (right, 0), (right, top + 40), (60, top), (-70, top), (left, top + 40)],
                   linear((0, "#3a1d5c"), (1, "#24113e")), **inked(2.5))
    flank = polygon([(right, 0), (right + side, -15), (right + side, top + 26), (right, top + 40)],
                    shadow("#3a1d5c", 0.5), **inked(2.5))
    # Gold pilasters and the stepped crown of a grand old picture palace.
    pilasters = [rect(x - 7, top + 40, 14, -top - 40, gilding(), **inked(1.5)) for x in (left + 14, right - 14)]
    crown = group(polygon([(-70, top), (-40, top - 30), (40, top - 30), (60, top)], GOLD_DARK, **inked(2)),
                  polygon([(-40, top - 30), (-20, top - 52), (20, top - 52), (40, top - 30)], gilding(),
                          **inked(2)),
                  at(0, top - 66, polygon(star_points(18, 8), GOLD, **inked(2))),
                  glow(0, top - 66, 60, 60, GOLD, 0.5))
    windows = [group(rect(x - 12, y, 24, 34, "#ffcf6a", 10, **inked(1.5)),
                     rect(x - 12, y, 24, 34, linear((0, "#fff0b8", 0.8), (1, PINK, 0.4)), 10),
                     line(f"M{x} {y + 2}V{y + 34}", INK, 1.2))
               for x in (-62, -20, 22, 64) for y in (top + 70, top + 128)]
    blade = group(glow(0, top + 112, 40, 90, PINK, 0.6),
                  rect(-22, top + 40, 44, 150, mix(NIGHT, INK, 0.3), 6, stroke=gilding(), stroke_width=4),
                  # Its owner's name, a letter above the other, down the blade.
                  *(neon_lettering(letter, 0, top + 64 + 30 * i, 20, PINK if i % 2 else CYAN)
                    for i, letter in enumerate("MOES")),
                  twinkle(0, top + 178, 4))
    canopy = group(polygon([(-86, -106), (86, -106), (100, -80), (-100, -80)], VELVET, **inked(2)),
                   rect(-100, -80, 200, 16, gilding(), **inked(1.5)), *marquee_lamps(-92, 92, -72))
    entrance = group(rect(-34, -62, 68, 62, "#ffcf6a", **inked(2)),
                     rect(-34, -62, 68, 62, linear((0, WHITE, 0.6), (1, GOLD, 0.2))),
                     rect(-30, -58, 28, 58, "#9a2a5a", **inked(1.5)), rect(2, -58, 28, 58, "#9a2a5a", **inked(1.5)),
                     glow(0, -10, 90, 30, GOLD, 0.5))
    carpet = polygon([(-30, 0), (30, 0), (44, 14), (-44, 14)], RED, **inked(1.5))
    ropes = group(*(group(rect(x - 2.5, -26, 5, 26, gilding(), **inked(1)), circle(x, -28, 4, GOLD, **inked(1)))
                    for x in (-56, -42, 42, 56)),
                  path("M-56 -22Q-49 -12 -42 -22M42 -22Q49 -12 56 -22", "none", stroke=RED, stroke_width=3))
    searchlights = group(beam(-60, top + 20, -18, 260, 60, CYAN, 0.5), beam(60, top + 20, 22, 260, 60, PINK, 0.5))
    return [contact_shadow(10, 6, 150, 14), at(0, 0, searchlights, turn=180), flank, body, *pilasters, *windows,
            blade, crown, canopy, entrance, carpet, ropes]


RIVAL_BOX = (-150, -420, 300, 440)


def sold_stamp():
    """Slapped across the sale sign once the building has been paid for."""
    plate = polygon([(-86, -30), (86, -30), (92, 30), (-92, 30)], PAPER, stroke=RED, stroke_width=6)
    return [at(0, 0, plate, polygon([(-78, -22), (78, -22), (83, 22), (-83, 22)], "none", stroke=RED,
                                    stroke_width=2),
               lettering("SOLD!", 0, 1, 30, RED, weight=0.2, slant=0.1), turn=-9)]


SOLD_BOX = (-100, -50, 200, 100)


def dust():
    """A puff of building dust, lit from the upper left."""
    chance = random.Random(3)
    puffs = []
    for _ in range(11):
        x, y, r = chance.uniform(-60, 60), chance.uniform(-30, 20), chance.uniform(16, 30)
        puffs.append(circle(x, y, r, "#cdbfe0", **inked(2)))
    lights = [circle(x - 6, y - 6, r * 0.6, "#efe6fb") for x, y, r in ((-30, -10, 18), (10, -20, 20), (40, 0, 14))]
    return [group(*puffs), group(*lights, opacity=0.8)]


DUST_BOX = (-100, -70, 200, 120)


if __name__ == "__main__":
    save("street/night", (0, 0, WIDTH, HEIGHT), *night())
    save("street/rival", RIVAL_BOX, *rival())
    save("street/sold", SOLD_BOX, *sold_stamp())
    save("street/dust", DUST_BOX, *dust())
