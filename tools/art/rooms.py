"""The club's floors, street and walls, in the scene's own coordinates."""

import json
import random

from cut import save_cut
from isokit import (CELL, ORIGIN, block, bounds, facing_left, facing_right, moved, on_floor)
from svgkit import (ART, CYAN, GOLD, INK, NIGHT, PAPER, PINK, VELVET, circle, clipped, glow, group, highlight,
                    inked, line, linear, neon, path, rect, save, shadow)

PLAN = json.loads((ART.parent / "club" / "plan.json").read_text())
HALF_WALL = 0.1
PLASTER = "#5a3590"
TILES = "#3f8796"
BRICK = "#6b3552"
# The ground is the size of the club: it is cut into this many pieces each way.
GROUND_CUT = 4


def tiled(box, colour, size=(1, 1), checker=None, stagger=False):
    """A floor of tiles or boards, no two quite the same shade."""
    chance = random.Random(str(box))
    x0, y0, x1, y1 = (side * CELL for side in box)
    width, depth = (side * CELL for side in size)
    shades = {}
    for row in range(int((y1 - y0) / depth) + 1):
        for column in range(-1, int((x1 - x0) / width) + 1):
            base = checker if checker and (row + column) % 2 else colour
            x = x0 + (column + (row % 3 / 3 if stagger else 0)) * width
            # Each a pixel short of its neighbours, so that the grout shows between them: that is far quicker
            # to paint than an outline round every tile.
            shades.setdefault(shadow(base, chance.choice((0, 0.06, 0.13))), []).append(
                f"M{x + 0.5:g} {y0 + row * depth + 0.5:g}h{width - 1:g}v{depth - 1:g}h{1 - width:g}z")
    grout = rect(x0, y0, x1 - x0, y1 - y0, shadow(colour, 0.4))
    tiles = (path("".join(d), shade) for shade, d in shades.items())
    return clipped(rect(x0, y0, x1 - x0, y1 - y0, INK), grout, *tiles)


def rug(u0, v0, u1, v1, colour, trim=GOLD):
    x, y, width, depth = u0 * CELL, v0 * CELL, (u1 - u0) * CELL, (v1 - v0) * CELL
    stars = "".join(f"M{x + i} {y + j - 6}l2 4 4 2-4 2-2 4-2-4-4-2 4-2z"
                    for i in range(30, int(width) - 18, 40) for j in range(30, int(depth) - 18, 40))
    return group(rect(x, y, width, depth, colour, 6, **inked(1.5)),
                 rect(x + 7, y + 7, width - 14, depth - 14, "none", 4, stroke=trim, stroke_width=2, opacity=0.7),
                 path(stars, trim, opacity=0.25))


def pool(u, v, radius, colour, strength=0.4):
    return glow(u * CELL, v * CELL, radius * CELL, radius * CELL, colour, strength)


def street():
    return [rect(-1200, 300, 4800, 3900, "#221a3a"), tiled((3, 26, 39.4, 54.6), "#40365e", (1.3, 1.3)),
            rect(150, 1300, 1820, 1430, "none", stroke=INK, stroke_width=12),
            rect(150, 1300, 1820, 1430, "none", stroke="#72679a", stroke_width=7),
            line("M-600 2900H3400", GOLD, 6, stroke_dasharray="60 60", opacity=0.5),
tiled((9, 36, 13, 45), "#35304f", (0.5, 0.5)),
            circle(1150, 2810, 26, "#38305a", **inked()), circle(1150, 2810, 17, "none", **inked()),
            pool(29, 51.5, 5, PINK), pool(8, 39, 4, CYAN, 0.22), pool(17, 51, 4, GOLD, 0.25),
            pool(42, 44, 4.5, GOLD, 0.2), rug(27.9, 49, 30.1, 54.3, "#b8234f")]


def floors():
    tables = [child["at"] for child in PLAN["children"] if child.get("kind") == "table"]
    return [tiled((20, 31, 38, 49), "#3d2470", checker="#4a2c82"),
            tiled((9, 31, 17, 36), "#8a5540", (1.5, 0.3), stagger=True), rug(10.3, 32, 14, 35, "#23665f"),
            tiled((17, 31, 22, 36), "#6d1c50", (0.5, 0.5), "#7c2159"),
            tiled((13, 36, 20, 38), "#51406f"), rug(13.4, 36.4, 20, 37.6, VELVET),
            tiled((13, 38, 20, 45), "#96626a", (1.5, 0.3), stagger=True), rug(15, 40, 18.4, 43.6, "#b8478a", PAPER),
            tiled((32, 31, 38, 36), "#4a8296", (0.5, 0.5), "#9bbfca"), rug(22, 31, 25, 34, "#511540"),
            tiled((20, 42.4, 23.1, 49), "#6e4240", (0.3, 1.5)), tiled((33.8, 42.4, 38, 49), "#6e4240", (0.3, 1.5)),
            rug(24.4, 38.3, 32.8, 42.6, "#6d1c50"), rug(27.9, 45.6, 30.1, 49, "#b8234f"),
            circle(1430, 2200, 62, NIGHT, opacity=0.5),
            neon("M1368 2200a62 62 0 1 0 124 0a62 62 0 1 0-124 0", CYAN, 2),
            *(pool(u, v, 1.6, GOLD, 0.26) for u, v in tables), pool(28.5, 38.5, 5, PINK, 0.35),
            pool(23.5, 45, 3, CYAN, 0.3), pool(34, 45.5, 3, PINK, 0.3), pool(36, 39.6, 2.4, CYAN),
            pool(12, 33.5, 2.6, GOLD, 0.3), pool(19.6, 33.6, 2.4, PINK), pool(15.5, 42, 2.6, GOLD, 0.3)]


def sconce(x, colour):
    return group(glow(x, -92, 34, 38, colour, 0.55),
                 path(f"M{x - 9} -96h18l-5 14h-8z", highlight(colour, 0.5), **inked(1.5)))


def poster(x, colour):
    return moved(x, -106, rect(-17, 0, 34, 48, NIGHT, 2, **inked()),
                 rect(-14, 3, 28, 42, linear((0, colour), (1, VELVET))),
                 path("M0 8l3 8 9 1-7 5 2 9-7-5-7 5 2-9-7-5 9-1z", PAPER), line("M-9 36h18M-6 40h12", PAPER, 1.5))


def dressing(length, height, colour, hung):
    """What covers a wall's face: panelling, a rail, and on a tall wall lamps, posters and a neon line."""
    panels = (rect(x + 5, -28, 15, 20, "none", 1, stroke=highlight(colour, 0.15), stroke_width=1)
              for x in range(0, int(length) - 20, 25))
    parts = [rect(0, -35, length, 34, shadow(colour, 0.35)), *panels]
    if height > 60:
        stripes = "".join(f"M{x} -36V{2 - height}" for x in range(12, int(length) - 4, 25))
        parts += [line(stripes, highlight(colour), 8, opacity=0.1, stroke_linecap="butt"),
                  line(f"M1 -36H{length - 1}", GOLD, 2, opacity=0.7), neon(f"M6 {10 - height}H{length - 6}", PINK, 2)]
        for index, x in enumerate(range(45, int(length) - 25, 75) if hung else ()):
            parts.append(poster(x, (PINK, CYAN, GOLD)[index % 3]) if index % 2 else sconce(x, GOLD))
    return parts


def wall(run, colour, hung=True):
    u0, v0, u1, v1, height = run
    body = block(u0 - HALF_WALL, v0 - HALF_WALL, u1 + HALF_WALL, v1 + HALF_WALL, height, colour, top="#8a68c4")
    face = dressing((u1 - u0 + v1 - v0) * CELL, height, colour, hung)
    if v0 == v1:
        return group(body, facing_left(u0, v0 + HALF_WALL, *face))
    return group(body, facing_right(u0 + HALF_WALL, v1, *face))


def back_walls():
    stretches = ((9, 17, "#2f6b6a"), (17, 25, VELVET), (25, 32, PLASTER), (32, 38, TILES))
    return [wall(PLAN["walls"]["back"][1], "#2f6b6a"),
            *(wall((u0, 31, u1, 31, 140), colour) for u0, u1, colour in stretches)]


def save_piece(name, box, *children):
    x, y, width, height = box
    save(f"club/scenery/{name}", (x + ORIGIN[0], y + ORIGIN[1], width, height), moved(*ORIGIN, *children))


def main():
    limits = PLAN["limits"]
    whole = (limits["left"] - ORIGIN[0], limits["top"] - ORIGIN[1], limits["right"] - limits["left"],
             limits["bottom"] - limits["top"])
    x, y, width, height = whole
    save_cut("club/scenery/ground", (x + ORIGIN[0], y + ORIGIN[1], width, height), GROUND_CUT, GROUND_CUT,
             moved(*ORIGIN, on_floor(*street(), *floors()), *back_walls()))
    colours = {"wall_1": VELVET, "wall_4": "#a8557f", "wall_9": TILES, "wall_10": TILES, "wall_7": BRICK,
               "wall_11": BRICK, "wall_12": BRICK, "wall_13": BRICK}
    for name, runs in PLAN["walls"].items():
        for piece, run in enumerate(runs if name != "back" else (), 1):
            save_piece(f"{name}_{piece}", bounds(*run, margin=14),
                       wall(run, colours.get(name, PLASTER), hung=name != "wall_8"))
    door = facing_right(13.1, 37.9, rect(0, -118, 90, 14, BRICK, **inked()), glow(45, -111, 30, 16, CYAN))
    save_piece("wall_14_1", bounds(13, 36, 13, 38, 128, 14), block(12.9, 35.9, 13.1, 36.1, 118, BRICK), door)


if __name__ == "__main__":
    main()
