"""Makes the sample promo folder that `make serve` serves: the remote configuration of this game, and the
promotion of Noodle Night, a night-market noodle stand game of our own invention.

Run with `python3 tools/promo/sample.py`; needs ffmpeg (built with librsvg), and writes into server/promo/.
"""

import math
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "art"))

from svgkit import (CYAN, GOLD, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, ellipse, glow, group,  # noqa
                    line, linear, path, polygon, radial, rect, tag)
from ornaments import at, twinkle  # noqa: E402
import svgkit  # noqa: E402

PROMO = ROOT / "server" / "promo"
FOLDER = "noodlenight"
BASE = "http://localhost:8080/prod/orvikApps"
FONT = {"font_family": "Noto Sans", "font_weight": 900, "text_anchor": "middle"}
BROTH = "#f2a33a"
BOWL = "#e0393e"

CONFIG = {
    "28/promo.txt": FOLDER,
    "28/adsTypes.txt": "3,2,3",
    "28/ratio.txt": "3",
    "28/ratio_shots.txt": "3",
    "28/skip.txt": "2",
    f"{FOLDER}/url.txt": f"{BASE}/{FOLDER}/store.html",
    "28/rabate.txt": "25",
    "28/rabate_text.txt": "HAPPY HOUR ON EVERY PRICE",
    "28/news.txt": "New from our kitchen: Noodle Night, the noodle stand that never closes!",
    f"{FOLDER}/video_url.txt": f"{BASE}/{FOLDER}/video.webm",
    "28/moregames.txt": "1",
}

STORE_PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><title>Noodle Night</title></head>
<body style="background:#1f1238;color:#fff4e6;font-family:sans-serif;text-align:center">
<h1 style="color:#ff3d9a">Noodle Night</h1>
<p>Run a noodle stand in the busiest night market in town.</p>
<img src="img.jpg" alt="Noodle Night" style="max-width:100%">
</body></html>
"""


def text(x, y, size, words, colour, **attributes):
    return tag("text", words, x=x, y=y, font_size=size, fill=colour, stroke=INK,
               stroke_width=size * 0.12, paint_order="stroke", **FONT, **attributes)


def document(width, height, *children):
    body = "\n".join(child for child in children if child)
    used = [text for identifier, text in svgkit._definitions.values() if f"url(#{identifier})" in body]
    return tag("svg", tag("defs", *used) if used else "", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"0 0 {width} {height}", stroke_linejoin="round", stroke_linecap="round")


def sky(width, height):
    return rect(0, 0, width, height, linear((0, "#130a2a"), (0.6, NIGHT), (1, "#4a1740")))


def lantern(x, y, swing, scale=1):
    body = group(line("M0 -26V-14", INK, 2),
                 ellipse(0, 0, 16, 18, radial((0, "#ffd27a"), (0.6, RED), (1, "#9c1630")), stroke=INK,
                         stroke_width=2.2),
                 line("M-14 -6Q0 -2 14 -6M-15 4Q0 8 15 4", "#9c1630", 1.6),
                 rect(-7, -20, 14, 5, GOLD, 1.5, stroke=INK, stroke_width=1.6),
                 rect(-7, 16, 14, 5, GOLD, 1.5, stroke=INK, stroke_width=1.6),
                 line("M0 21V30", GOLD, 2))
    return group(glow(x, y, 44 * scale, 44 * scale, "#ff9a3c", 0.45), at(x, y, body, scale=scale, turn=swing))


def steam(x, y, t, scale=1):
    wisps = []
    for k in range(3):
        phase = (t + k / 3) % 1
        dx = (k - 1) * 22
        rise = -phase * 60
        d = (f"M{dx} {rise}c-10 -10 10 -18 0 -28c-8 -8 6 -14 2 -22")
        wisps.append(line(d, PAPER, 6, opacity=round(0.55 * math.sin(math.pi * phase), 3)))
    return at(x, y, *wisps, scale=scale)


def bowl(x, y, t, scale=1):
    lift = 6 * math.sin(2 * math.pi * t)
    noodles = "".join(f"M{-8 + i * 5} {-46 + lift}C{-14 + i * 5} -20 {-2 + i * 5} -16 {-6 + i * 6} 0"
                      for i in range(4))
    parts = [
        ellipse(0, 42, 86, 12, INK, opacity=0.45),
        steam(0, -30, t),
        line(f"M30 {-96 + lift}L-4 {-40 + lift}M44 {-90 + lift}L4 {-38 + lift}", "#c98a4b", 5),
        line(noodles, "#ffe29a", 4),
        ellipse(0, 0, 80, 20, BROTH, stroke=INK, stroke_width=2.5),
        ellipse(-30, -2, 18, 9, PAPER, stroke=INK, stroke_width=1.6),
        ellipse(-30, -2, 8, 5, GOLD),
        circle(28, -4, 10, "#f7c6d9", stroke=INK, stroke_width=1.6),
        path("M22 -4a6 6 0 0 1 12 0", stroke=PINK, stroke_width=2),
        path("M8 2l12 -8l4 8z", "#4fd67a", stroke=INK, stroke_width=1.4),
        path("M-80 0Q-76 52 0 52Q76 52 80 0Q40 16 0 16Q-40 16 -80 0Z", BOWL, stroke=INK, stroke_width=2.5),
        path("M-60 20Q0 40 60 20", stroke="#ffd6d6", stroke_width=3, stroke_dasharray="6 8"),
        rect(-22, 50, 44, 8, "#9c1630", 3, stroke=INK, stroke_width=2),
    ]
    return at(x, y, *parts, scale=scale)


def sign(x, y, size, lit):
    colour = PINK if lit else "#8c3566"
    return group(text(x, y, size, "NOODLE", colour), text(x, y + size * 0.95, size, "NIGHT", CYAN if lit else
                                                           "#2f6f74"))


def thumb(t, frame):
    width, height = 136, 80
    return document(width, height, sky(width, height),
                    lantern(14, 22, 8 * math.sin(2 * math.pi * t), 0.55),
                    bowl(40, 52, t, 0.34), sign(96, 36, 17, frame % 4 != 3),
                    rect(1, 1, width - 2, height - 2, "none", 6, stroke=GOLD, stroke_width=2))


def poster(t):
    width, height = 800, 480
    return document(width, height, sky(width, height),
                    *[lantern(x, 70 + 8 * (i % 2), 6 * math.sin(2 * math.pi * t + i), 1.2)
                      for i, x in enumerate((90, 250, 550, 710))],
                    rect(0, 380, width, 100, "#2a1330"), rect(0, 376, width, 8, VELVET),
                    bowl(260, 300, t, 1.7), sign(570, 200, 74, True),
                    text(570, 330, 26, "THE STAND THAT NEVER CLOSES", GOLD),
                    at(570, 400, rect(-110, -28, 220, 56, PINK, 28, stroke=INK, stroke_width=3),
                       text(0, 12, 30, "PLAY FREE", PAPER)),
                    twinkle(700, 150, 14, PAPER), twinkle(420, 120, 9, PAPER))


def tile(x, y, title, picture, colour):
    return group(rect(x, y, 190, 250, PANEL, 18, stroke=INK, stroke_width=3),
                 rect(x + 10, y + 10, 170, 170, colour, 12, stroke=INK, stroke_width=2),
                 picture, text(x + 95, y + 222, 20, title, PAPER))


def taxi(x, y, t):
    bounce = 3 * math.sin(4 * math.pi * t)
    return at(x, y + bounce,
              path("M-60 10V-10Q-56 -22 -40 -24L-26 -44H26L40 -24Q56 -22 60 -10V10Z", GOLD, stroke=INK,
                   stroke_width=3),
              rect(-20, -40, 40, 14, "#9fe6f0", 3, stroke=INK, stroke_width=2),
              rect(-14, -58, 28, 12, PAPER, 3, stroke=INK, stroke_width=2),
              circle(-36, 12, 13, INK), circle(36, 12, 13, INK), circle(-36, 12, 5, "#888"),
              circle(36, 12, 5, "#888"), line("M-60 -4H60", INK, 2, stroke_dasharray="8 8"))


def microphone(x, y, t):
    return at(x, y, at(0, 0, rect(-8, 0, 16, 60, "#444", 6, stroke=INK, stroke_width=3),
                       circle(0, -10, 26, "#c9c9d9", stroke=INK, stroke_width=3),
                       path("M-18 -26L18 6M-24 -8L8 20M-4 -34L26 -6", stroke="#8b8ba0", stroke_width=2),
                       turn=-18 + 6 * math.sin(2 * math.pi * t)),
              twinkle(40, -40, 10 + 4 * math.sin(2 * math.pi * t), GOLD), twinkle(-44, 10, 7, CYAN))


def more_games(t):
    width, height = 680, 400
    return document(width, height, sky(width, height),
                    text(340, 62, 40, "MORE GAMES", GOLD),
                    tile(30, 110, "NOODLE NIGHT", bowl(125, 235, t, 0.85), "#3a1f58"),
                    tile(245, 110, "TAXI TANGO", taxi(340, 210, t), "#1e3c6a"),
                    tile(460, 110, "KARAOKE KINGS", microphone(555, 200, t), "#5a1f4a"),
                    twinkle(60, 50, 10 * (0.6 + 0.4 * math.sin(2 * math.pi * t)), PAPER),
                    twinkle(620, 40, 8 * (0.6 + 0.4 * math.cos(2 * math.pi * t)), PAPER))


def render(frames, rate, output, folder, extra=()):
    """Writes the SVG frames and has ffmpeg turn them into one file."""
    for index, svg in enumerate(frames):
        (folder / f"f{index:03d}.svg").write_text(svg)
    pattern = str(folder / "f%03d.svg")
    gif = ["-vf", "split[a][b];[a]palettegen=max_colors=96[p];[b][p]paletteuse=dither=none", "-loop", "0"]
    options = gif if output.suffix == ".gif" else list(extra)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-framerate", str(rate), "-i",
                    pattern, *options, str(output)], check=True)
    for svg in folder.glob("f*.svg"):
        svg.unlink()


def main():
    target = PROMO / FOLDER
    target.mkdir(parents=True, exist_ok=True)
    (PROMO / "moregames").mkdir(exist_ok=True)
    for name, content in CONFIG.items():
        (PROMO / name).parent.mkdir(parents=True, exist_ok=True)
        # As the game reads them: the whole file, without a line break at its end.
        (PROMO / name).write_text(content)
    (target / "store.html").write_text(STORE_PAGE)
    with tempfile.TemporaryDirectory() as work:
        folder = Path(work)
        render([thumb(i / 8, i) for i in range(8)], 10, target / "thumb.gif", folder)
        render([poster(0)], 1, target / "img.jpg", folder, ["-frames:v", "1", "-q:v", "4"])
        render([more_games(i / 8) for i in range(8)], 8, PROMO / "moregames" / "moregames.gif", folder)
        render([poster(i / 30) for i in range(150)], 30, target / "video.webm", folder,
               ["-c:v", "libvpx", "-b:v", "600k", "-pix_fmt", "yuv420p", "-an"])
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
