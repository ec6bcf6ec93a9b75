"""The promo video's "now playing" card: a little neon screen with a play button, over which eight level bars
rise and fall one after another while the video gets going."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from ornaments import WHITE, twinkle  # noqa: E402
from svgkit import (CYAN, INK, NIGHT, PANEL, PINK, VELVET, circle, glow, group, highlight, line, linear,  # noqa: E402
                    mix, neon, path, polygon, rect, save, shadow)

WIDTH, HEIGHT = 300, 190
BAR_WIDTH, BAR_HEIGHT = 16, 60


def rounded(x, y, width, height, radius):
    return (f"M{x + radius} {y}H{x + width - radius}Q{x + width} {y} {x + width} {y + radius}"
            f"V{y + height - radius}Q{x + width} {y + height} {x + width - radius} {y + height}"
            f"H{x + radius}Q{x} {y + height} {x} {y + height - radius}V{y + radius}Q{x} {y} {x + radius} {y}Z")


def screen():
    left, top = -WIDTH / 2, -HEIGHT / 2
    outline = rounded(left, top, WIDTH, HEIGHT, 22)
    inner = rounded(left + 12, top + 12, WIDTH - 24, HEIGHT - 24, 14)
    scanlines = [line(f"M{left + 18} {y}H{-left - 18}", CYAN, 1, opacity=0.06)
                 for y in range(int(top) + 22, int(-top) - 14, 6)]
    return group(
        glow(0, 0, WIDTH * 0.72, HEIGHT * 0.78, CYAN, 0.28),
        path(outline, linear((0, PANEL), (1, shadow(NIGHT, 0.4))), stroke=INK, stroke_width=4),
        path(inner, linear((0, mix(NIGHT, VELVET, 0.25)), (1, INK))),
        *scanlines,
        neon(inner, CYAN, 2.4),
        # Two feet, so that it stands like a set on a shelf.
        polygon([(-70, -top - 2), (-52, -top - 2), (-58, -top + 12), (-76, -top + 12)], shadow(PANEL),
                stroke=INK, stroke_width=3),
        polygon([(70, -top - 2), (52, -top - 2), (58, -top + 12), (76, -top + 12)], shadow(PANEL),
                stroke=INK, stroke_width=3),
    )


def play_button(x, y, radius):
    triangle = [(x - radius * 0.34, y - radius * 0.5), (x + radius * 0.56, y), (x - radius * 0.34, y + radius * 0.5)]
    return group(
        glow(x, y, radius * 2.1, radius * 2.1, PINK, 0.55),
        circle(x, y, radius, linear((0, highlight(PINK, 0.3)), (1, VELVET)), stroke=INK, stroke_width=3),
        circle(x, y, radius - 5, "none", stroke=highlight(PINK, 0.6), stroke_width=1.6, stroke_dasharray="3 5",
               opacity=0.8),
        polygon(triangle, WHITE, stroke=INK, stroke_width=2.5),
        path(f"M{x - radius * 0.62} {y - radius * 0.55}Q{x - radius * 0.3} {y - radius * 0.9} "
             f"{x + radius * 0.2} {y - radius * 0.82}", "none", stroke=WHITE, stroke_width=2.4, opacity=0.5),
    )


def card():
    return group(
        screen(),
        play_button(0, -32, 30),
        # The groove that the bars stand in.
        rect(-104, 12, 208, 65, mix(INK, NIGHT, 0.4), radius=10, stroke=INK, stroke_width=2, opacity=0.85),
        twinkle(-118, -70, 9, WHITE), twinkle(124, -58, 7, CYAN), twinkle(124, 62, 6, PINK),
    )


def bar():
    """A lit capsule about its middle, so that it grows both ways."""
    d = rounded(-BAR_WIDTH / 2, -BAR_HEIGHT / 2, BAR_WIDTH, BAR_HEIGHT, BAR_WIDTH / 2)
    return group(
        glow(0, 0, BAR_WIDTH * 1.6, BAR_HEIGHT * 0.7, CYAN, 0.45),
        path(d, linear((0, PINK), (0.5, highlight(PINK, 0.15)), (1, CYAN)), stroke=INK, stroke_width=2),
        line(f"M{-BAR_WIDTH / 2 + 4.5} {-BAR_HEIGHT / 2 + 8}V{BAR_HEIGHT / 2 - 10}", WHITE, 2.6, opacity=0.55),
    )


if __name__ == "__main__":
    save("promo/now_playing", (-230, -160, 460, 320), card())
    save("promo/shimmer_bar", (-28, -46, 56, 92), bar())
