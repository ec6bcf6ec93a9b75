"""The club's front door and its car park as they stand in the club's own view, at their three levels.

They follow the street view's materials (brick and a half-dead sign; violet stucco, a striped canopy and cyan
neon; marble, gilding and a marquee; gravel, asphalt and a valet stand) in the club's projection. The door
frame's origin is the middle of its threshold, on the pavement; the car park's is the middle of the lot.
"""

import random

from isokit import at, block, bounds, crate, drum, facing_left, facing_right, moved, on_floor, rounded, trace
from lettering import lettering, neon_lettering
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PAPER, PINK, RED, VELVET, circle, contact_shadow, ellipse,
                    glow, group, highlight, inked, line, linear, neon, path, polygon, rect, save, shadow)

# The door frame spans the lobby, 2.8 cells along u, and stands at the lobby's front edge.
HALF = 1.4
SPAN = 2 * HALF * 50
PILLAR = 0.22
LINTEL = 150


def pillar(u, colour, height, top=None):
    return block(u - PILLAR, -PILLAR, u + PILLAR, PILLAR, height, colour, top=top)


def bricks(length, height, colour):
    rows = "".join(f"M0 {-y}H{length}" for y in range(10, height, 10))
    joints = "".join(f"M{x + (5 if (y // 10) % 2 else 0)} {-y}v-10" for y in range(0, height, 10)
                     for x in range(4, int(length), 12))
    return group(line(rows, shadow(colour, 0.4), 1), line(joints, shadow(colour, 0.4), 1))


def facade(level):
    if level == 1:
        wall = "#7a3a3a"
        pillars = [group(pillar(u, wall, LINTEL), facing_left(u - PILLAR, PILLAR, bricks(22, LINTEL, wall)))
                   for u in (-HALF + PILLAR, HALF - PILLAR)]
        beam = group(block(-HALF, -0.18, HALF, 0.18, 26, "#4c3a48", LINTEL - 6, top="#5c4a58"))
        sign = facing_left(-HALF, 0.18, rect(20, -LINTEL - 16, SPAN - 40, 26, "#2d2340", 3, **inked(1.5)),
                           neon_lettering("CL", SPAN / 2 - 16, -LINTEL - 8, 12, PINK),
                           lettering("U", SPAN / 2 + 2, -LINTEL - 8, 12, "#5c4460", 0.12),
                           neon_lettering("B", SPAN / 2 + 16, -LINTEL - 8, 12, PINK),
                           line(f"M{SPAN / 2} {-LINTEL + 10}v10", INK, 1),
                           circle(SPAN / 2, -LINTEL + 24, 4, GOLD, **inked(1)),
                           glow(SPAN / 2, -LINTEL + 24, 30, 30, GOLD, 0.4))
        return group(pillars[0], beam, sign, pillars[1])
    if level == 2:
        wall = "#5a3590"
        pillars = [pillar(u, wall, LINTEL, highlight(wall, 0.2)) for u in (-HALF + PILLAR, HALF - PILLAR)]
        beam = block(-HALF, -0.2, HALF, 0.2, 34, shadow(wall, 0.1), LINTEL - 6, top=highlight(wall, 0.2))
        # A striped valance on the lintel, not an awning: nothing may stand out over the pavement, where
        # whoever waits at the door is drawn in front of the frame.
        valance = facing_left(-HALF, 0.2, *(rect(i * 10, -LINTEL + 6, 10, 12, ("#e0307f", PAPER)[i % 2])
                                            for i in range(14)),
                              path(f"M0 {-LINTEL + 18}" + "".join("q5 7 10 0" for _ in range(14)), "#e0307f",
                                   **inked(1.2)))
        sign = facing_left(-HALF, 0.2, rect(14, -LINTEL - 30, SPAN - 28, 26, "#241640", 5, **inked(1.5)),
                           glow(SPAN / 2, -LINTEL - 17, 80, 24, CYAN, 0.35),
                           neon_lettering("DE VAROV", SPAN / 2, -LINTEL - 21, 10, CYAN))
        plants = [moved(*at(u, 0.55), contact_shadow(0, 1, 14, 6), drum(0, 0, 10, 18, "#d5def0"),
                        circle(0, -30, 13, "#2f7f55", **inked(1.5)), circle(-4, -34, 5, "#4fbf7a"))
                  for u in (-HALF - 0.3, HALF + 0.3)]
        return group(pillars[0], beam, valance, sign, pillars[1], *plants)
    marble = "#efe4dc"
    columns = []
    for u in (-HALF + PILLAR, HALF - PILLAR):
        x, y = at(u, 0)
        columns.append(group(block(u - 0.3, -0.3, u + 0.3, 0.3, 10, GOLD),
                             moved(x, y - 10, path(f"M-12 0V{-LINTEL + 22}h24V0z", linear(
                                 (0, "#fff6ea"), (0.5, "#e6d9d0"), (1, "#a998a8"), x2=1, y2=0), **inked(1.5)),
                                   line("M-6 -4V-126M0 -4V-126M6 -4V-126", "#b8a8b8", 1)),
                             block(u - 0.3, -0.3, u + 0.3, 0.3, 10, GOLD, LINTEL - 12)))
    pediment = block(-HALF - 0.1, -0.3, HALF + 0.1, 0.3, 40, "#e6d9d0", LINTEL - 2, top=marble)
    sign = facing_left(-HALF - 0.1, 0.3, rect(12, -LINTEL - 34, SPAN - 4, 30, "#140a24", 5, stroke=GOLD,
                                              stroke_width=2.5),
                       neon_lettering("DE VAROV", SPAN / 2 + 5, -LINTEL - 24, 10, PINK),
                       *(group(glow(x, -LINTEL - 40, 8, 8, GOLD), circle(x, -LINTEL - 40, 2.4, PAPER))
                         for x in range(14, int(SPAN) + 6, 12)),
                       path(f"M{SPAN / 2 - 14} {-LINTEL - 44}l6 -14 8 8 8 -8 6 14z", GOLD, **inked(1.2)))
    lamps = [moved(*at(u, 0.6), contact_shadow(0, 1, 10, 5), drum(0, 0, 6, 3, GOLD), rect(-2, -80, 4, 78, GOLD, 1,
                                                                                          **inked(1)),
                   glow(0, -88, 24, 24, GOLD, 0.5), circle(0, -88, 7, PAPER, **inked(1.2)))
             for u in (-HALF - 0.45, HALF + 0.45)]
    return group(glow(0, -60, 140, 90, GOLD, 0.18), columns[0], pediment, sign, columns[1], *lamps)


# The car park, about five cells by eleven, to the right of the club.

LOT_U, LOT_V = 2.4, 5.5


def car(u, v, colour, long=False, rusty=False):
    """A car parked nose first towards +u, in a bay along u."""
    length = 1.3 if long else 0.95
    glass = linear((0, "#9fd0e8"), (1, "#35507a"))
    body = block(u - length, v - 0.42, u + length, v + 0.42, 22, colour, 6, top=highlight(colour, 0.15))
    rear = -0.5 + (0.2 if long else 0)
    cabin = block(u + rear, v - 0.36, u + 0.35, v + 0.36, 18, shadow(colour, 0.1), 28, top=highlight(colour, 0.3))
    windscreen = facing_right(u + 0.35, v + 0.36, rect(3, -44, 30, 14, glass, 2))
    side = facing_left(u + rear, v + 0.36, rect(4, -44, (0.35 - rear) * 50 - 8, 13, glass, 2))
    wheels = [moved(*at(u + du, v + 0.43), ellipse(0, -8, 8, 6, INK)) for du in (-length + 0.3, length - 0.3)]
    lights = facing_right(u + length, v + 0.42, rect(4, -24, 10, 5, GOLD, 1), rect(28, -24, 10, 5, GOLD, 1))
    parts = [on_floor(ellipse(u * 50, v * 50, length * 55, 40, "#140a24", opacity=0.4)), body, wheels[0],
             wheels[1], cabin, windscreen, side, lights]
    if rusty:
        parts.append(facing_left(u - length, v + 0.42, circle(20, -14, 4, "#9a5a3a"), circle(60, -18, 3, "#9a5a3a")))
    return group(*parts)


def street_lamp(u, v, height, colour, crooked=False):
    lean = 10 if crooked else 0
    x, y = at(u, v)
    return group(contact_shadow(x, y + 1, 10, 5), glow(x + lean, y + 30, 80, 40, colour, 0.25),
                 line(f"M{x} {y}l{lean} {-height}h-12", INK, 5), line(f"M{x} {y}l{lean} {-height}h-12", "#8d89a8", 3),
                 glow(x + lean - 12, y - height + 6, 22, 22, colour, 0.6),
                 path(f"M{x + lean - 20} {y - height}h16l-3 6h-10z", highlight(colour, 0.4), **inked(1.2)))


def lot(colour, texture=""):
    x0, y0, x1, y1 = -LOT_U * 50, -LOT_V * 50, LOT_U * 50, LOT_V * 50
    return on_floor(rect(x0, y0, x1 - x0, y1 - y0, colour, 6, **inked(2)), texture)


def parking(level):
    chance = random.Random(level)
    if level == 1:
        stones = "".join(f"M{chance.uniform(-115, 115):.0f} {chance.uniform(-270, 270):.0f}h3" for _ in range(260))
        puddles = "".join(f"M{x} {y}a{r} {r / 2} 0 1 0 {2 * r} 0a{r} {r / 2} 0 1 0 {-2 * r} 0"
                          for x, y, r in ((-60, -120, 26), (40, 90, 18), (-20, 200, 22)))
        fence_posts = [at(LOT_U, v) for v in range(-5, 6)]
        mesh = "".join(f"M{x:.0f} {y - 46:.0f}l25 -12.5v46l-25 12.5z" for x, y in fence_posts[:-1])
        fence = group(line(mesh, "#8d89a8", 1, opacity=0.5),
                      *(line(f"M{x:.0f} {y:.0f}v-50", "#8d89a8", 3) for x, y in fence_posts))
        return group(lot("#5b4d48", group(line(stones, "#7a6a62", 3),
                                           path(puddles, "#3a4a7a", opacity=0.8, **inked(1)))),
                     car(-0.6, 1.5, "#b8683a", rusty=True), street_lamp(1.9, -4.2, 110, "#ffb86b", True), fence)
    if level == 2:
        bays = "".join(f"M{-LOT_U * 50 + 8} {v * 60}h150" for v in range(-4, 5))
        hedge = [group(circle(*at(LOT_U + 0.1, v, 0), 18, "#2f7f55", **inked(1.5)),
                       circle(*at(LOT_U + 0.05, v - 0.1, 6), 7, "#4fbf7a")) for v in [i * 0.7 - 5.2 for i in range(16)]]
        sign = group(line(trace(at(-LOT_U + 0.3, -LOT_V + 0.5), at(-LOT_U + 0.3, -LOT_V + 0.5, 80)), "#8d89a8", 4),
                     facing_left(-LOT_U + 0.1, -LOT_V + 0.5, rect(0, -112, 30, 30, "#2f6fe0", 4, **inked()),
                                 lettering("P", 15, -97, 18, PAPER, 0.2)))
        return group(lot("#3a3650", line(bays, PAPER, 3, opacity=0.7)), sign, car(-0.7, -1.5, "#3f7cf0"),
                     car(-0.7, 2.1, "#e0e4ee"), street_lamp(1.6, -3.5, 120, "#e8f4ff"),
                     street_lamp(1.6, 2.5, 120, "#e8f4ff"), *hedge)
    stones = "".join(f"M{-LOT_U * 50} {v}h{LOT_U * 100}" for v in range(-250, 275, 25)) + \
        "".join(f"M{u} {-LOT_V * 50}v{LOT_V * 100}" for u in range(-100, 120, 40))
    carpet = rect(-LOT_U * 50, -20, LOT_U * 100, 40, "#c21f4f", **inked(1.2))

    def palm(u, v):
        x, y = at(u, v)
        fronds = [path(f"M{x + 4} {y - 84}q{dx * 0.5} {-18 + dy} {dx} {dy}q{-dx * 0.4} {-10 + dy * 0.4} "
                       f"{-dx} {-dy}", "#2f9f66", **inked(1.5))
                  for dx, dy in ((-40, 10), (40, 12), (-30, -8), (30, -10), (0, -26))]
        trunk = f"M{x} {y}q-6 -42 4 -84"
        return group(glow(x, y - 40, 26, 50, GOLD, 0.35), drum(x, y + 4, 12, 14, GOLD), line(trunk, INK, 9),
                     line(trunk, "#9a6a3a", 6), *fronds)

    booth = group(block(1.2, 0.6, 1.9, 1.3, 60, "#fff4e6", top=GOLD),
                  facing_left(1.2, 1.3, rect(4, -52, 27, 24, linear((0, "#ffe8a0"), (1, "#c9962a")), **inked(1))),
                  neon(trace(at(1.2, 1.3, 68), at(1.9, 1.3, 68)), PINK, 2))
    return group(lot("#5a4c72", group(line(stones, "#463a5e", 2), carpet)), palm(2, -4.5), booth,
                 car(-0.5, -2.6, "#f4f0ff", long=True), car(-0.8, 2.8, "#1f1238"), palm(2, 4.2),
                 street_lamp(-1.9, -0.2, 110, GOLD), street_lamp(2.1, -1.6, 110, GOLD))


def main():
    for level in (1, 2, 3):
        save(f"club/facade_{level}", bounds(-HALF - 0.8, -0.4, HALF + 0.8, 1, 220, 10), facade(level))
        save(f"club/parking_{level}", bounds(-LOT_U - 0.5, -LOT_V - 0.5, LOT_U + 0.5, LOT_V + 0.5, 150, 10),
             parking(level))


if __name__ == "__main__":
    main()
