"""The back rooms' fittings at their three levels: safe, lockers, cabins, urinals and the dressing table.

Each stands on its origin. Those against a back wall show their front on the +v side; those against a side wall
(lockers, dressing table) show it on the +u side.
"""

from furniture import FINISHES, bottle, bulbs
from isokit import at, block, bounds, crate, drum, facing_left, facing_right, footprint, moved, rounded, trace
from lettering import neon_lettering
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PAPER, PINK, RED, VELVET, circle, contact_shadow, ellipse,
                    glow, group, highlight, inked, line, linear, neon, path, polygon, rect, save, shadow)

STEEL = "#7d86a8"
RUST = "#9a5a3a"
PORCELAIN = "#e9e4ef"
MARBLE = "#2a2140"


def standing(name, half_u, half_v, height, *children, margin=8):
    save(f"club/{name}", bounds(-half_u, -half_v, half_u, half_v, height, margin), *children)


# The safe: an old iron box, a steel cabinet, a gold vault.

def dial(x, y, radius, colour):
    ticks = "".join(f"M{x} {y - radius + 1}v3" for _ in range(1))
    return group(circle(x, y, radius, colour, **inked(1.5)), circle(x, y, radius * 0.55, shadow(colour), **inked(1)),
                 line(ticks, INK, 1.2), circle(x, y, 1.6, INK))


def safe(level):
    if level == 1:
        body = "#3d6b4f"
        face = facing_left(-0.4, 0.35, rect(6, -54, 28, 40, shadow(body, 0.2), 2, **inked(1.2)),
                           dial(20, -34, 8, "#c9b27a"), rect(6, -50, 4, 4, RUST), rect(28, -22, 5, 3, RUST),
                           line("M33 -40l-7 4", "#c9b27a", 3))
        return group(footprint(0.42, 0.36), *(moved(*at(u, 0.3), rect(-3, -4, 6, 5, INK)) for u in (-0.35, 0.35)),
                     crate(0.4, 0.35, 58, body, 4), face,
                     facing_right(0.4, 0.35, rect(8, -40, 20, 3, shadow(body, 0.4)), circle(30, -50, 2, RUST)))
    if level == 2:
        body = "#6e7ea8"
        spokes = "".join(f"M{20 + 9 * dx} {-50 + 9 * dy}L{20 - 9 * dx} {-50 - 9 * dy}"
                         for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87)))
        keys = [rect(46 + 5 * (i % 3), -66 + 5 * (i // 3), 4, 4, PAPER if i != 4 else GREEN, 1) for i in range(9)]
        face = facing_left(-0.45, 0.38, rect(4, -88, 56, 78, shadow(body, 0.15), 3, **inked(1.5)),
                           line(spokes, "#d5def0", 3), circle(20, -50, 4, "#d5def0", **inked(1)),
                           rect(44, -68, 18, 20, NIGHT, 2, **inked(1)), *keys,
                           *(rect(1, y, 4, 10, "#d5def0", 1, **inked(1)) for y in (-80, -26)))
        return group(footprint(0.48, 0.4), crate(0.47, 0.4, 8, "#3a3f5c"), crate(0.45, 0.38, 86, body, 8),
                     face, line(trace(at(-0.45, 0.38, 96), at(0.45, 0.38, 96)), highlight(body, 0.6), 1.5))
    body = "#c9962a"
    rings = [circle(45, -64, r, c, **inked(1.5)) for r, c in ((30, highlight(GOLD, 0.2)), (22, body))]
    spokes = "".join(f"M{45 + 20 * dx} {-64 + 20 * dy}L{45 - 20 * dx} {-64 - 20 * dy}"
                     for dx, dy in ((1, 0), (0, 1), (0.71, 0.71), (0.71, -0.71)))
    gems = [circle(45 + 26 * dx, -64 + 26 * dy, 2.5, (PINK, CYAN)[i % 2], **inked(0.8))
            for i, (dx, dy) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0)))]
    face = facing_left(-0.5, 0.42, rect(5, -108, 90, 96, shadow(body, 0.1), 6, **inked(1.5)), *rings,
                       line(spokes, PAPER, 3.5), circle(45, -64, 6, PAPER, **inked(1.2)), *gems,
                       neon("M10 -104H90", PINK, 2))
    return group(footprint(0.56, 0.46), crate(0.55, 0.46, 10, MARBLE, top="#4a3d6e"),
                 crate(0.5, 0.42, 106, body, 10, highlight(GOLD, 0.1)), face,
                 facing_right(0.5, 0.42, *(rect(5, -100 + 24 * i, 32, 3, highlight(body, 0.3)) for i in range(4))),
                 glow(*at(0, 0.42, 60), 60, 50, GOLD, 0.25))


# Lockers: a dented tin one, a steel one with a code lock, a lacquered wardrobe.

def locker(level):
    hu, hv = 0.2, 0.27
    width = 2 * hv * 50
    if level == 1:
        body = "#5f7a4a"
        vents = "".join(f"M6 {y}h{width - 12}" for y in range(-100, -88, 4))
        face = facing_right(hu, hv, line(vents, INK, 1.5), rect(3, -84, width - 6, 70, shadow(body, 0.1), 1,
                                                                  **inked(1)),
                            rect(width - 10, -56, 4, 9, "#c9b27a", 1, **inked(1)),
                            path("M8 -40q5 4 10 -2", "none", stroke=shadow(body, 0.5), stroke_width=1.5),
                            rect(8, -76, 10, 7, PINK, 1, opacity=0.8))
        return group(footprint(hu, hv), crate(hu, hv, 104, body), face)
    if level == 2:
        body = "#3f5fa0"
        vents = "".join(f"M8 {y}h{width - 16}" for y in range(-106, -94, 4))
        face = facing_right(hu, hv, line(vents, highlight(body, 0.4), 1.5),
                            rect(3, -90, width - 6, 78, shadow(body, 0.1), 2, **inked(1)),
                            rect(width / 2 - 7, -84, 14, 8, "#d5def0", 1, **inked(1)),
                            circle(width - 10, -52, 4, "#d5def0", **inked(1)), circle(width - 10, -52, 1.5, INK))
        return group(footprint(hu, hv), crate(hu, hv, 8, "#22284a"), crate(hu, hv, 104, body, 8), face)
    body = VELVET
    arch = f"M4 -20V-104q{width / 2 - 4} -16 {width - 8} 0V-20z"
    face = facing_right(hu, hv, path(arch, shadow(body, 0.1), **inked(1.2)),
                        path(arch, "none", stroke=GOLD, stroke_width=1.5, transform="translate(0 -2)"),
                        path(f"M{width / 2} -86l3 6 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1z", GOLD, **inked(0.8)),
                        rect(width - 9, -58, 3, 14, GOLD, 1, **inked(0.8)), neon(f"M6 -8H{width - 6}", PINK, 1.5))
    return group(footprint(hu, hv), crate(hu, hv, 6, "#3a1030", top=GOLD), crate(hu, hv, 118, body, 6, GOLD), face)


# Cabins: a booth with a shower curtain, one with velvet drapes, a gilded alcove. The curtains are drawn
# back, so whoever is inside stands in the open front.

HU, HV = 0.72, 0.34


def curtain(x, width, colour, level, right=False):
    """A curtain gathered at one side of the opening."""
    folds = max(3, int(width / 7))
    tie = -58
    edge = x + (width if not right else 0)
    outer = x if not right else x + width
    d = (f"M{outer} -{112 if level > 1 else 106}H{edge}Q{(edge + outer) / 2} {tie + 6} "
         f"{outer + (6 if not right else -6)} {tie}Q{(edge + outer) / 2} {tie + 30} {outer + (14 if not right else -14)} -2"
         f"H{outer}z")
    pleats = "".join(f"M{x + width * (i + 0.5) / folds} -104V{tie + 4}" for i in range(folds))
    parts = [path(d, rounded(colour), **inked(1.5)), line(pleats, shadow(colour, 0.35), 1.2)]
    if level == 3:
        parts.append(circle(outer + (6 if not right else -6), tie, 4, GOLD, **inked(1)))
    return group(*parts)


def cabin(level):
    front = 2 * HU * 50
    if level == 1:
        wall, cloth, frame = "#8a6a4c", "#cfe0e8", "#a9a6c0"
    elif level == 2:
        wall, cloth, frame = "#3d3aa0", "#2a6fb0", "#d5def0"
    else:
        wall, cloth, frame = "#5a1240", PINK, GOLD
    back = facing_left(-HU, -HV, rect(0, -118, front, 118, shadow(wall, 0.25)),
                       glow(front / 2, -70, 50, 60, (GOLD, CYAN, PINK)[level - 1], 0.35))
    if level == 1:
        seat = moved(*at(0, -0.05), contact_shadow(0, 1, 14, 6), line("M-7 0l3 -18M7 0l-3 -18M0 3v-20", INK, 3),
                     line("M-7 0l3 -18M7 0l-3 -18M0 3v-20", "#a9a6c0", 1.5), drum(0, -18, 12, 5, "#b8483f"))
        light = group(line(f"M{front / 2} -118v10", INK, 1), circle(front / 2, -104, 4, GOLD, **inked(1)))
        top = [line(f"M0 -106H{front}", frame, 3), *(circle(6 + i * 9, -106, 2, "none", stroke=frame)
                                                       for i in range(int(front / 9)))]
    elif level == 2:
        seat = group(block(-0.55, -0.32, 0.55, 0.0, 20, "#22a5b5"), facing_left(-0.55, -0.32,
                     rect(2, -48, 106, 28, rounded("#22a5b5"), 6, **inked(1.5))))
        light = neon(f"M10 -108H{front - 10}", CYAN, 2)
        top = [rect(-2, -118, front + 4, 10, frame, 2, **inked(1.2))]
    else:
        seat = group(moved(*at(0, -0.08), ellipse(0, -8, 40, 16, shadow(VELVET), **inked(1.5)),
                           ellipse(0, -14, 38, 14, rounded("#e0307f"), **inked(1.5)),
                           path("M-30 -18q-4 -24 14 -26h32q14 2 12 26", rounded("#e0307f"), **inked(1.5))))
        # No lettering: the cabins along the side wall are the same picture mirrored.
        light = neon(f"M{front / 2} -101c-3 -4 -9 -4 -9 1c0 4 5 6 9 9c4 -3 9 -5 9 -9c0 -5 -6 -5 -9 -1z", PINK, 1.6)
        top = [path(f"M-2 -104V-116H{front + 2}V-104Q{front / 2} -126 -2 -104z", GOLD, **inked(1.2)),
               bulbs(8, int(front), -117, GOLD, 14)]
    sides = [block(u - 0.04, -HV, u + 0.04, HV, 118, wall, top=highlight(wall, 0.3)) for u in (-HU, HU)]
    face = facing_left(-HU, HV, curtain(0, 28, cloth, level), curtain(front - 28, 28, cloth, level, True), *top,
                       light if level == 3 else "")
    return group(contact_shadow(0, 4, 80, 34), back, light if level < 3 else "", seat, *sides, face)


# Urinals: a grubby trough, a clean bowl with a divider, black marble with a gold rim.

def urinal(level):
    width, u0 = 50, -0.5
    if level == 1:
        tiles = "".join(f"M0 {y}H{width}" for y in range(-60, 0, 15)) + "".join(f"M{x} -62V0" for x in (17, 34))
        back = facing_left(u0, -0.38, rect(0, -62, width, 62, "#9bbfca"), line(tiles, "#6c8f9a", 1),
                           path("M40 -62l-6 20 8 12", "none", stroke=INK, stroke_width=1))
        bowl = facing_left(u0, -0.3, path("M12 -58h26v30q-13 14 -26 0z", "#e0dccb", **inked(1.5)),
                           path("M16 -40h18v8q-9 8 -18 0z", "#d8c25a", opacity=0.8),
                           tube("M25 -58V-72h7", "#9a8f80", 3))
        return group(contact_shadow(*at(0, -0.3), 22, 8), back, bowl)
    if level == 2:
        back = facing_left(u0, -0.38, rect(0, -62, width, 62, "#dfe8f0"),
                           line("".join(f"M0 {y}H{width}" for y in range(-50, 0, 25)), "#b8c6d6", 1))
        bowl = facing_left(u0, -0.3, path("M13 -70q12 -8 24 0v40q-12 18 -24 0z", PORCELAIN, **inked(1.5)),
                           path("M18 -44q7 -4 14 0v10q-7 8 -14 0z", "#c9d6e8"),
                           tube("M25 -72V-84", "#d5def0", 3), circle(25, -86, 3, "#d5def0", **inked(1)))
        divider = block(0.46, -0.38, 0.5, 0.1, 62, "#8fa4c0", 14)
        return group(contact_shadow(*at(0, -0.3), 22, 8), back, bowl, divider)
    back = facing_left(u0, -0.38, rect(0, -64, width, 64, MARBLE),
                       path("M4 -56q12 8 20 -4t22 6M0 -30q12 -6 26 4", "none", stroke="#4a3d6e", stroke_width=2),
                       neon("M5 -4H45", CYAN, 1.5))
    bowl = facing_left(u0, -0.3, path("M11 -76q14 -10 28 0v44q-14 22 -28 0z", "#2e2a3c", **inked(1.5)),
                       path("M11 -76q14 -10 28 0", "none", stroke=GOLD, stroke_width=3),
                       path("M17 -48q8 -4 16 0v12q-8 10 -16 0z", shadow(CYAN, 0.5)),
                       circle(25, -84, 2.5, GREEN, **inked(0.8)))
    divider = block(0.47, -0.38, 0.5, 0.16, 76, "#4a6a8a", 8, top=GOLD)
    return group(contact_shadow(*at(0, -0.3), 22, 8), back, bowl, divider)


def tube(d, colour, width):
    return group(line(d, INK, width + 2.5), line(d, colour, width))


# The dressing table, against a side wall: a plank under a cracked mirror, a vanity with bulbs, a gilded pair
# of oval mirrors.

def dressing_table(level):
    hu, hv = 0.3, 0.85
    length = 2 * hv * 50
    if level == 1:
        body, top = "#8a5238", "#c48a58"
        mirror = facing_right(-hu + 0.02, hv, rect(22, -110, 50, 62, "#7fa8c8", 2, **inked(1.5)),
                              line("M40 -110l6 22-10 14", PAPER, 1.2), circle(60, -118, 4, GOLD, **inked(1)))
        desk = group(crate(hu, hv, 4, shadow(body), 36), *(moved(*at(hu - 0.05, v), rect(-2, -36, 4, 36, body,
                                                                                            **inked(1)))
                                                           for v in (-hv + 0.05, hv - 0.05)),
                     crate(hu, hv, 4, body, 36, top))
        clutter = [bottle(*at(0, -0.4, 40), RED), bottle(*at(0.05, 0.3, 40), GOLD)]
        return group(footprint(hu, hv), mirror, desk, *clutter)
    if level == 2:
        body, top = PORCELAIN, "#ffffff"
        frame = [rect(14, -126, 72, 74, PAPER, 3, **inked(1.5)),
                 rect(20, -120, 60, 62, linear((0, "#9fd0e8"), (1, "#5a7fb8")), 2, **inked(1))]
        lights = [circle(x, -123, 3, GOLD, **inked(0.8)) for x in range(22, 82, 12)]
        lights += [circle(x, y, 3, GOLD, **inked(0.8)) for x in (17, 83) for y in range(-110, -58, 14)]
        mirror = facing_right(-hu + 0.02, hv, glow(50, -92, 60, 50, GOLD, 0.3), *frame, *lights)
        desk = group(crate(hu, hv, 40, body, 0, top),
                     facing_right(hu, hv, *(rect(6 + 28 * i, -34, 24, 26, "#dcd6e4", 2, **inked(1))
                                            for i in range(3))))
        clutter = [bottle(*at(0, -0.5, 40), PINK), bottle(*at(0, -0.35, 40), CYAN),
                   moved(*at(0, 0.45, 40), ellipse(0, -3, 6, 4, VELVET, **inked(1)))]
        return group(footprint(hu, hv), mirror, desk, *clutter)
    body, top = VELVET, "#e0307f"
    ovals = []
    for x in (28, 72):
        ovals += [ellipse(x, -96, 22, 30, GOLD, **inked(1.5)),
                  ellipse(x, -96, 17, 25, linear((0, "#f6c6e0"), (1, "#8a4fe0")), **inked(1)),
                  *(circle(x + 24 * dx, -96 + 32 * dy, 2.5, PAPER, **inked(0.6))
                    for dx, dy in ((0, -1), (0.7, -0.7), (1, 0), (0.7, 0.7), (-0.7, 0.7), (-1, 0), (-0.7, -0.7)))]
    crest = path("M40 -132q10 -14 20 0q-10 -4 -20 0z", GOLD, **inked(1))
    mirror = facing_right(-hu + 0.02, hv, glow(50, -96, 70, 50, PINK, 0.35), *ovals, crest)
    desk = group(crate(hu, hv, 8, shadow(body), 0, GOLD), crate(hu, hv, 34, body, 8, top),
                 facing_right(hu, hv, path("M6 -40q44 14 88 0", "none", stroke=GOLD, stroke_width=2),
                              *(circle(x, -24, 3, GOLD, **inked(0.8)) for x in (25, 50, 75))))
    clutter = [bottle(*at(0, -0.55, 42), GOLD), bottle(*at(0, -0.42, 42), PINK),
               moved(*at(0, 0.5, 42), ellipse(0, -10, 6, 9, PAPER, **inked(1)),
                     path("M-6 -14q6 -12 12 0", GOLD, **inked(1)))]
    return group(footprint(hu, hv), mirror, desk, *clutter)


def main():
    for finish in FINISHES:
        level = finish.level
        standing(f"safe_{level}", 0.56, 0.46, 120, safe(level))
        standing(f"locker_{level}", 0.2, 0.27, 126, locker(level))
        save(f"club/cabin_{level}", bounds(-HU, -HV, HU, HV, 132, 10), cabin(level))
        standing(f"urinal_{level}", 0.52, 0.4, 120, urinal(level))
        standing(f"dressing_table_{level}", 0.3, 0.85, 140, dressing_table(level))


if __name__ == "__main__":
    main()
