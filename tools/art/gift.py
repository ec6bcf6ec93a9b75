"""The daily gift: three gift boxes with their lids, the four gifts inside, and the lights behind them;
and the starburst of the discount banner."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from icon_set.money import collect  # noqa: E402
from icon_set.props import banknote, box, coin, glint  # noqa: E402
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, gilding, polar, solid, star_points, twinkle  # noqa: E402
from svgkit import (CYAN, GOLD, INK, PANEL, PAPER, PINK, VELVET, circle, ellipse, glow, group, line,  # noqa: E402
                    linear, mix, path, polygon, radial, rect, save)

# (paper, pattern, ribbon) of each look.
LOOKS = {
    1: ("#ff3d9a", "#ff8cc6", GOLD),
    2: ("#35c9e8", "#b8f4f7", PINK),
    3: ("#8454e8", "#c3a6ff", GOLD),
}


def pattern(look, colour, width, top, height):
    """Dots, stripes or stars across the paper."""
    marks = []
    for row in range(int(height // 20) + 1):
        for column in range(int(width // 22) + 1):
            x = -width / 2 + 11 + column * 22 + (11 if row % 2 else 0)
            y = top + 10 + row * 20
            if x > width / 2 - 4 or y > top + height - 4:
                continue
            if look == 1:
                marks.append(circle(x, y, 3.2, colour))
            elif look == 3:
                marks.append(polygon([polar(r, a, x, y) for r, a in
                                      zip([5, 2.2] * 5, range(0, 360, 36))], colour))
    if look == 2:
        marks = [path(f"M{x} {top}l-{height} {height}", stroke=colour, stroke_width=6)
                 for x in range(int(-width / 2), int(width / 2 + height), 18)]
    return group(*marks, opacity=0.7)


def gift_box(look):
    paper, dots, ribbon = LOOKS[look]
    body = box(-60, -91, 120, 91, 6)
    from svgkit import clipped
    paper_shape = path(body, paper)
    return (ellipse(0, 2, 70, 9, INK, opacity=0.45),
            solid(body, paper, clipped(paper_shape, pattern(look, dots, 120, -91, 91)),
                  rect(-11, -91, 22, 91, ribbon), rect(-11, -91, 6, 91, WHITE, opacity=0.35),
                  rect(-60, -91, 120, 10, INK, opacity=0.25), depth=3, ink=2.4))


def lid(look):
    paper, dots, ribbon = LOOKS[look]
    top = box(-68, -30, 136, 30, 6)
    from svgkit import clipped
    loop = "M0 -28C-8 -52 -40 -66 -44 -46C-47 -33 -24 -28 0 -28Z"
    other = "M0 -28C8 -52 40 -66 44 -46C47 -33 24 -28 0 -28Z"
    tails = "M-4 -26L-22 -4L-12 -6L-8 4ZM4 -26L22 -4L12 -6L8 4Z"
    return (solid(top, paper, clipped(path(top, paper), pattern(look, dots, 136, -30, 30)),
                  rect(-11, -30, 22, 30, ribbon), rect(-68, -30, 136, 6, WHITE, opacity=0.25), depth=3, ink=2.4),
            solid(loop, ribbon, glint("M-30 -50Q-20 -52 -12 -42"), depth=2),
            solid(other, ribbon, depth=2), solid(tails, mix(ribbon, INK, 0.15), depth=1.5),
            solid(box(-9, -38, 18, 16, 5), ribbon, depth=1.6))


def fan(*notes):
    return [at(x, y, banknote(), turn=turn, scale=scale) for x, y, turn, scale in notes]


def stack(x, y, height):
    """Banknotes seen from the side, with a paper band."""
    layers = [at(x, y - i * 5, banknote(), scale=1.05) for i in range(height)]
    band = solid(box(x - 6, y - height * 5 - 6, 12, height * 5 + 8, 2), PAPER, depth=1, ink=1.6)
    return layers + [band]


def items():
    save("gift/item_1", (-60, -50, 120, 100),
         *fan((-6, -6, -18, 1.6), (4, 4, 8, 1.6)), coin(30, 22, 12))
    save("gift/item_2", (-60, -50, 120, 100),
         *fan((-12, -10, -22, 1.6), (0, -2, -4, 1.6), (12, 8, 14, 1.6)), coin(-32, 24, 12), coin(32, 24, 12))
    save("gift/item_3", (-60, -56, 120, 112),
         *stack(-16, 30, 6), *stack(20, 34, 4), coin(-40, 34, 12), coin(40, 36, 11), coin(2, 40, 12),
         twinkle(36, -20, 9, WHITE))
    save("gift/item_4", (-60, -60, 120, 120),
         at(0, -4, *collect(), scale=2.4), coin(-38, 40, 12), coin(38, 42, 12), coin(-18, 48, 10),
         twinkle(-38, -34, 10, WHITE), twinkle(40, -26, 7, WHITE))


def glow_rays():
    rays = [polygon([(0, 0), polar(118, a - 7), polar(118, a + 7)], linear((0, GOLD_LIGHT, 0.55), (1, GOLD, 0)),
                    opacity=0.8) for a in range(0, 360, 30)]
    save("gift/glow", (-120, -120, 240, 240), *rays, glow(0, 0, 100, 100, GOLD, 0.8))


def spotlights():
    cones = [polygon([(x - 12, -480), (x + 12, -480), (x + 90, -137), (x - 90, -137)],
                     linear((0, PAPER, 0.0), (0.7, PAPER, 0.08), (1, PAPER, 0.14))) for x in (-179, 0, 179)]
    pools = [ellipse(x, -137, 96, 20, radial((0, GOLD_LIGHT, 0.5), (0.7, GOLD, 0.2), (1, GOLD, 0)))
             for x in (-179, 0, 179)]
    save("gift/spotlights", (-400, -480, 800, 480), *cones, *pools)


def discount_burst():
    burst = star_points(150, 118, 18)
    save("promo/discount_burst", (-190, -150, 380, 300),
         glow(0, 0, 190, 150, PINK, 0.5),
         at(0, 0, polygon(burst, gilding(), stroke=INK, stroke_width=3), scale=0.95),
         ellipse(0, 0, 128, 104, linear((0, "#ff6aa8"), (1, VELVET)), stroke=INK, stroke_width=3),
         ellipse(0, 0, 118, 94, "none", stroke=GOLD_LIGHT, stroke_width=2, stroke_dasharray="2 7"),
         ellipse(-30, -62, 70, 24, WHITE, opacity=0.16),
         twinkle(-120, -84, 12, WHITE), twinkle(130, 70, 9, WHITE), twinkle(112, -96, 7, CYAN),
         line("M-70 48H70", GOLD_DARK, 2, opacity=0.6))


if __name__ == "__main__":
    for look in LOOKS:
        save(f"gift/box_{look}", (-72, -132, 144, 144), *gift_box(look))
        save(f"gift/lid_{look}", (-72, -70, 144, 78), *lid(look))
    items()
    glow_rays()
    spotlights()
    discount_burst()
