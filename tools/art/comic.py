"""The backgrounds of the comic that opens a new game. The people in it are puppets, placed by the game.

Each picture is one panel's size, with its origin at the panel's top left corner; the game draws the ink
frame around it.
"""

import random

from lettering import lettering, neon_lettering
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, beam, bokeh, bulb, gilding, polar, twinkle, vignette
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, clipped, ellipse,
                    glow, group, highlight, inked, line, linear, mix, path, polygon, radial, rect, save,
                    shadow)

PANELS = {
    # Page one: who he was.
    "name": (250, 180),
    "club": (518, 180),
    "crush": (282, 186),
    "dancer": (236, 186),
    "champagne": (242, 186),
    # Page two: how it ended.
    "caught": (420, 180),
    "wife": (348, 180),
    "shrug": (250, 186),
    "fired": (518, 186),
    # The last page, one panel.
    "empire": (776, 374),
}


def sky(width, height, top=NIGHT, bottom=VELVET):
    return rect(0, 0, width, height, linear((0, mix(top, INK, 0.3)), (0.7, top), (1, bottom)))


def skyline(width, base, seed, colour="#2b1a4d", lit=0.3, tall=1.0):
    """Towers along the ground line `base`, with a few windows lit."""
    chance = random.Random(seed)
    parts, x = [], -10
    while x < width + 10:
        wide = chance.uniform(26, 60)
        high = chance.uniform(40, 120) * tall
        top = base - high
        parts.append(rect(x, top, wide, high + 2, colour))
        if chance.random() < 0.3:
            parts.append(rect(x + wide / 2 - 1, top - 14, 2, 14, colour))
            parts.append(circle(x + wide / 2, top - 15, 2, RED))
        for wy in range(int(top + 8), int(base - 8), 12):
            for wx in range(int(x + 5), int(x + wide - 7), 9):
                if chance.random() < lit:
                    tone = chance.choice((GOLD, GOLD_LIGHT, CYAN, PINK))
                    parts.append(rect(wx, wy, 4, 6, tone, opacity=chance.uniform(0.45, 0.9)))
        x += wide + chance.uniform(-4, 6)
    return group(*parts)


def moon(x, y, radius):
    return group(glow(x, y, radius * 4, radius * 4, PAPER, 0.25),
                 circle(x, y, radius, "#fff0c8"),
                 circle(x + radius * 0.35, y - radius * 0.2, radius * 0.86, mix(NIGHT, INK, 0.2)))


def stars(width, height, seed, count):
    chance = random.Random(seed)
    return group(*(twinkle(chance.uniform(0, width), chance.uniform(0, height), chance.uniform(1.5, 4),
                           opacity=chance.uniform(0.4, 0.9)) for _ in range(count)))


def halftone(width, height, colour, step=9, fade_from=0.0):
    """Comic dots that grow towards the bottom."""
    dots = []
    for row, y in enumerate(range(0, int(height) + step, step)):
        share = y / height
        if share < fade_from:
            continue
        radius = 0.4 + 2.4 * (share - fade_from) / (1 - fade_from)
        for x in range(0 if row % 2 else step // 2, int(width) + step, step):
            dots.append(circle(x, y, radius, colour))
    return group(*dots, opacity=0.35)


def rays(width, height, centre, colours, count=24):
    cx, cy = centre
    reach = width + height
    wedges = []
    for i in range(count):
        a, b = i * 360 / count, (i + 0.5) * 360 / count
        wedges.append(polygon([centre, polar(reach, a, cx, cy), polar(reach, b, cx, cy)], colours[i % 2 == 0]))
    return group(rect(0, 0, width, height, colours[1]), *wedges)


def pavement(width, top, height):
    return group(rect(0, top, width, height, linear((0, "#3d3160"), (1, "#231a3c"))),
                 line(f"M0 {top}H{width}", INK, 3),
                 *(line(f"M{x} {top}L{x - 30} {top + height}", INK, 1.5, opacity=0.4)
                   for x in range(40, int(width) + 40, 70)))


def bricks(width, height, colour, top=0):
    courses = []
    for row, y in enumerate(range(int(top), int(height), 14)):
        courses.append(line(f"M0 {y}H{width}", shadow(colour, 0.5), 1.5))
        for x in range(0 if row % 2 else 16, int(width), 32):
            courses.append(line(f"M{x} {y}V{y + 14}", shadow(colour, 0.5), 1.5))
    return group(rect(0, top, width, height - top, colour), *courses)


def marquee(x, y, width, height, colour, lit=True):
    """A sign board with a row of bulbs round it."""
    lamps = [bulb(x + dx, y + 4, 2.2) for dx in range(8, int(width) - 4, 14)]
    lamps += [bulb(x + dx, y + height - 4, 2.2) for dx in range(8, int(width) - 4, 14)]
    return group(glow(x + width / 2, y + height / 2, width * 0.8, height * 1.2, colour, 0.45) if lit else None,
                 rect(x, y, width, height, mix(NIGHT, INK, 0.4), 8, stroke=gilding(), stroke_width=4),
                 rect(x, y, width, height, "none", 8, **inked(2)), *(lamps if lit else ()))


def curtain(x, width, height, colour=VELVET, mirror=False):
    folds = []
    for i in range(6):
        fx = i * width / 6
        folds.append(path(f"M{fx} 0Q{fx + width / 12} {height * 0.5} {fx + width / 24} {height}"
                          f"H{fx + width / 6}Q{fx + width / 8} {height * 0.5} {fx + width / 6} 0Z",
                          highlight(colour, 0.2) if i % 2 else colour, **inked(1.5)))
    body = group(*folds, rect(0, 0, width, 14, gilding(), **inked(1.5)))
    return at(x, 0, body, mirror=mirror)


def spotlight(x, y, turn, length, colour):
    return beam(x, y, turn, length, length * 0.32, colour, 0.8)


def crowd(width, base, seed, colour="#150b29"):
    chance = random.Random(seed)
    heads = []
    x = -10
    while x < width + 20:
        r = chance.uniform(13, 18)
        heads.append(ellipse(x, base - r * 0.2, r * 1.6, r * 1.2, colour))
        heads.append(circle(x, base - r * 1.5, r, colour))
        x += r * 2.2
    return group(*heads)


def bubbles(width, height, seed, count):
    chance = random.Random(seed)
    return group(*(circle(chance.uniform(0, width), chance.uniform(0, height), chance.uniform(1.5, 5), "none",
                          stroke=GOLD_LIGHT, stroke_width=1.2, opacity=chance.uniform(0.35, 0.9))
                   for _ in range(count)))


def bottle(x, y, scale=1, turn=0):
    glass = "M-7 0V-34Q-7 -42 -3 -46V-60H3V-46Q7 -42 7 -34V0Z"
    return at(x, y, path(glass, "#1d5a3c", **inked(2)), rect(-6, -30, 12, 14, GOLD, **inked(1)),
              rect(-3.5, -64, 7, 8, GOLD_LIGHT, **inked(1)), line("M-4 -40V-6", highlight("#1d5a3c"), 2),
              scale=scale, turn=turn)


def glass(x, y, scale=1):
    return at(x, y, path("M-8 -30H8L2 -14V-3H6V0H-6V-3H-2V-14Z", "#ffe6a0", opacity=0.85, **inked(1.2)),
              circle(-2, -24, 1.4, WHITE), circle(2, -20, 1, WHITE), scale=scale)


def heart(x, y, size, colour=PINK, broken=False):
    d = "M0 6C-14 -4 -8 -14 0 -7C8 -14 14 -4 0 6Z"
    if not broken:
        return at(x, y, path(d, colour, **inked(1.2 / size)), scale=size)
    left = "M0 6C-14 -4 -8 -14 0 -7L-2 -2L1 1Z"
    right = "M0 6C14 -4 8 -14 0 -7L-2 -2L1 1Z"
    return at(x, y, at(-1.5, 0.5, path(left, colour, **inked(1.2 / size)), turn=-12),
              at(1.5, 0.5, path(right, colour, **inked(1.2 / size)), turn=12), scale=size)


def door(x, y, width, height, open_share, light=GOLD):
    """A door in its frame; `open_share` 0 is shut, 1 wide open onto a lit room."""
    frame = rect(x - 5, y - 5, width + 10, height + 5, "#3a2450", **inked(2))
    parts = [frame]
    if open_share > 0:
        parts.append(rect(x, y, width, height, light))
        parts.append(glow(x + width / 2, y + height, width * 2, height * 0.5, light, 0.5))
        leaf = width * (1 - open_share)
        parts.append(polygon([(x, y), (x + leaf + 6, y - 6), (x + leaf + 6, y + height + 6), (x, y + height)],
                             "#5c3a2a", **inked(2)))
    else:
        parts.append(rect(x, y, width, height, "#6b4430", **inked(2)))
        parts.append(rect(x + 6, y + 8, width - 12, height * 0.35, "#7d5238", **inked(1.2)))
        parts.append(rect(x + 6, y + height * 0.5, width - 12, height * 0.42, "#7d5238", **inked(1.2)))
        parts.append(circle(x + width - 8, y + height * 0.5, 3, GOLD, **inked(1)))
    return group(*parts)


def burst(x, y, radius, colour, points=12):
    tips = [polar(radius if i % 2 == 0 else radius * 0.62, i * 180 / points, x, y) for i in range(points * 2)]
    return polygon(tips, colour, **inked(2.5))


def sound_word(word, x, y, height, colour, turn=-8):
    return at(x, y, burst(0, 0, height * 1.5, PAPER, 14),
              lettering(word, 0, 0, height, colour, weight=0.24, outline=1.6, slant=0.12), turn=turn)


# The panels.

def name_panel(width, height):
    return [sky(width, height), stars(width, height * 0.5, 3, 14), moon(width - 46, 40, 17),
            skyline(width, height - 26, 5, lit=0.35),
            pavement(width, height - 26, 26), vignette_rect(width, height)]


def vignette_rect(width, height, strength=0.55):
    return rect(0, 0, width, height, vignette(strength))


def moes_front(width, height, lit=True, door_share=0.0):
    """The front of the club where he used to work, with its owner's name in neon."""
    ground = height - 30
    sign_w = min(300, width * 0.6)
    sign_x = width / 2 - sign_w / 2 + 40
    return [sky(width, height, NIGHT, PANEL), skyline(width, ground - 60, 11, "#22153d", 0.2, 0.8),
            bricks(width, ground, "#5a2a46", top=10),
            rect(0, 10, width, 6, "#2a1436"),
            marquee(sign_x, 18, sign_w, 50, PINK, lit),
            neon_lettering("MOE'S", sign_x + sign_w / 2, 43, 28, PINK if lit else mix(PINK, INK, 0.6)) if lit
            else lettering("MOE'S", sign_x + sign_w / 2, 43, 28, mix(PINK, "#3a3250", 0.7), weight=0.12),
            door(sign_x + sign_w / 2 - 26, ground - 76, 52, 76, door_share),
            rect(sign_x + sign_w / 2 - 70, ground - 4, 140, 6, RED, **inked(1.2)),
            *(group(rect(px - 3, ground - 30, 6, 30, GOLD, **inked(1)), circle(px, ground - 32, 5, GOLD_LIGHT,
                                                                                 **inked(1)))
              for px in (sign_x + sign_w / 2 - 60, sign_x + sign_w / 2 + 60)),
            path(f"M{sign_x + sign_w / 2 - 58} {ground - 24}Q{sign_x + sign_w / 2 - 34} {ground - 6} "
                 f"{sign_x + sign_w / 2 - 30} {ground - 24}", "none", stroke=RED, stroke_width=3),
            pavement(width, ground, 30), glow(width / 2, ground, width * 0.6, 40, PINK, 0.25 if lit else 0),
            vignette_rect(width, height)]


def club_panel(width, height):
    return moes_front(width, height)


def stage_room(width, height, pole_x, heads=True):
    floor = height - 34
    parts = [rect(0, 0, width, height, linear((0, "#160a2c"), (1, "#3b1450"))),
             bokeh(7, 16, width, floor, (PINK, CYAN, GOLD)),
             spotlight(width * 0.2, -10, -20, height * 1.2, PINK), spotlight(width * 0.8, -10, 20, height * 1.2,
                                                                             CYAN),
             ellipse(pole_x, floor + 10, width * 0.42, 22, linear((0, "#5a2a6e"), (1, "#2b1440")), **inked(2)),
             ellipse(pole_x, floor + 6, width * 0.34, 14, "#7a3a8a", opacity=0.6),
             rect(pole_x - 3, 0, 6, floor + 8, gilding(), **inked(1.5)),
             line(f"M{pole_x - 1} 0V{floor + 4}", WHITE, 1.2, opacity=0.7),
             glow(pole_x, floor + 6, 70, 16, GOLD, 0.5),
             curtain(0, width * 0.18, height), curtain(width, width * 0.18, height, mirror=True)]
    if heads:
        parts.append(crowd(width, height + 6, 2))
    parts.append(vignette_rect(width, height, 0.45))
    return parts


def crush_panel(width, height):
    return stage_room(width, height, width * 0.62) + [heart(width * 0.3, 40, 2.2), heart(width * 0.4, 24, 1.4),
                                                     heart(width * 0.22, 66, 1.1)]


def dancer_panel(width, height):
    return stage_room(width, height, width * 0.5) + [twinkle(30, 30, 8), twinkle(width - 34, 46, 6),
                                                    twinkle(width - 60, 20, 4)]


def champagne_panel(width, height):
    floor = height - 40
    sofa = path(f"M-6 {floor - 70}Q{width / 2} {floor - 110} {width + 6} {floor - 70}V{floor}H-6Z",
                linear((0, highlight(VELVET, 0.25)), (1, VELVET)), **inked(2))
    tufts = [circle(x, floor - 60 + abs(x - width / 2) * 0.05, 2.2, shadow(VELVET, 0.5))
             for x in range(20, int(width), 28)]
    table = group(ellipse(width / 2, floor + 8, 70, 14, gilding(), **inked(2)),
                  rect(width / 2 - 5, floor + 8, 10, 30, GOLD_DARK, **inked(1.5)))
    bucket = at(width / 2 + 30, floor + 4, path("M-14 -26H14L10 0H-10Z", "#c8c8dc", **inked(1.5)),
                bottle(0, -14, 0.6, 14))
    return [rect(0, 0, width, height, linear((0, "#2a0f3a"), (1, "#5a1a4a"))),
            bokeh(9, 20, width, height, (GOLD, PINK)), sofa, *tufts, table, bucket,
            glass(width / 2 - 34, floor + 2, 0.8), bubbles(width, height * 0.8, 4, 40),
            twinkle(24, 28, 7, GOLD_LIGHT), twinkle(width - 26, 34, 6, GOLD_LIGHT), vignette_rect(width, height)]


def office(width, height, door_share):
    floor = height - 32
    wall = rect(0, 0, width, floor, linear((0, "#3b2456"), (1, "#2a1842")))
    panels = [rect(x, 18, 54, floor - 40, "none", 4, stroke=shadow("#3b2456", 0.5), stroke_width=2)
              for x in range(14, int(width) - 60, 66)]
    desk = group(rect(width * 0.18, floor - 52, width * 0.4, 52, "#5c3424", **inked(2)),
                 rect(width * 0.18 - 6, floor - 58, width * 0.4 + 12, 10, "#7a4a32", **inked(2)),
                 rect(width * 0.24, floor - 74, 26, 16, GREEN, **inked(1.2)),
                 bottle(width * 0.5, floor - 58, 0.5))
    parts = [wall, *panels, rect(0, floor, width, height - floor, "#4a2a3a"), line(f"M0 {floor}H{width}", INK, 3),
             desk, door(width - 96, floor - 120, 64, 120, door_share)]
    if door_share > 0:
        parts += [glow(width - 64, floor - 40, 120, 90, GOLD, 0.35)]
    parts.append(vignette_rect(width, height, 0.4))
    return parts


def caught_panel(width, height, opened):
    parts = office(width, height, 1.0 if opened else 0.0)
    if opened:
        parts.append(sound_word("BAM!", width - 66, 36, 18, RED, 10))
    else:
        parts += [heart(width * 0.42, 36, 1.6), heart(width * 0.5, 22, 1.1)]
    return parts


def wife_panel(width, height, cracked):
    """The wedding picture on the office wall: the game places the couple inside its frame."""
    cx, top, w, h = width / 2, 14, 172, 150
    inside = rect(cx - w / 2, top, w, h, radial((0, "#ffd0e4"), (1, "#ff7ab8")))
    hearts = [heart(cx - w / 2 + 20 + 30 * i, top + 16 + 10 * (i % 2), 0.9, highlight(PINK, 0.3)) for i in range(6)]
    frame = group(rect(cx - w / 2, top, w, h, "none", stroke=INK, stroke_width=14),
                  rect(cx - w / 2, top, w, h, "none", stroke=gilding(), stroke_width=10),
                  rect(cx - w / 2 - 7, top - 7, w + 14, h + 14, "none", **inked(2)))
    parts = [rect(0, 0, width, height, linear((0, "#4a2456"), (1, "#2a1842"))),
             *(line(f"M{x} 0V{height}", shadow("#4a2456", 0.3), 10, opacity=0.6) for x in range(0, int(width), 40)),
             inside, *hearts]
    return parts, frame, [
        # Over the couple: the glass, or the glass in pieces and a heart broken in two.
        line(f"M{cx - w / 2 + 14} {top + 20}l40 30M{cx + w / 2 - 40} {top + h - 20}l24 -18", WHITE, 2, opacity=0.5)
        if not cracked else group(
            line(f"M{cx + 20} {top + 40}l-30 20l10 30l-40 26M{cx + 20} {top + 40}l40 -16l18 30M{cx + 20} {top + 40}"
                 f"l12 50l-20 40", WHITE, 2.2, opacity=0.85),
            heart(cx + w / 2 + 30, top + 34, 2.6, RED, broken=True),
            heart(cx - w / 2 - 30, top + 44, 1.8, RED, broken=True)),
        frame]


def shrug_panel(width, height, question):
    parts = [rays(width, height, (width / 2, height * 0.45), (mix(CYAN, WHITE, 0.2), mix(CYAN, PANEL, 0.45))),
             halftone(width, height, INK, 10, 0.4)]
    if question:
        parts.append(at(width - 40, 46, lettering("?", 0, 0, 34, GOLD, weight=0.26, outline=2), turn=14))
        parts.append(at(36, 60, lettering("?", 0, 0, 24, GOLD, weight=0.26, outline=2), turn=-12))
    return parts + [vignette_rect(width, height, 0.35)]


def rain(width, height, seed):
    chance = random.Random(seed)
    return group(*(line(f"M{x} {y}l-5 14", CYAN, 1.2, opacity=0.35)
                   for x, y in ((chance.uniform(0, width + 40), chance.uniform(-10, height)) for _ in range(70))))


def fired_panel(width, height, shut):
    parts = moes_front(width, height, lit=not shut, door_share=0.0 if shut else 0.8)
    parts.insert(-1, rain(width, height, 8))
    # A puddle, and the cardboard box of his things on the kerb.
    parts.insert(-1, ellipse(width * 0.3, height - 12, 60, 7, mix(PINK, NIGHT, 0.6), opacity=0.7))
    box = at(width * 0.2, height - 18, path("M-22 0V-28H22V0Z", "#b07a44", **inked(2)),
             path("M-22 -28L-30 -38M22 -28L30 -38", "none", **inked(2)), line("M-16 -20H10", INK, 1.2),
             rect(-8, -44, 4, 18, GOLD, **inked(1)), circle(12, -34, 6, GREEN, **inked(1)))
    parts.insert(-1, box)
    if shut:
        parts.append(sound_word("SLAM!", width * 0.86, 96, 18, RED, 8))
    return parts


def empire_panel(width, height, lit):
    ground = height - 60
    sun = group(glow(width / 2, ground, 420, 260, GOLD, 0.8 if lit else 0.4),
                circle(width / 2, ground, 90, linear((0, GOLD_LIGHT), (1, GOLD_DARK)) if lit else mix(GOLD, VELVET, 0.5)))
    parts = [rect(0, 0, width, height, linear((0, NIGHT), (0.6, VELVET), (1, PINK if lit else VELVET))),
             rays(width, height, (width / 2, ground), (mix(GOLD, PINK, 0.3), mix(VELVET, PINK, 0.35)), 30)
             if lit else stars(width, ground, 12, 30),
             sun, skyline(width, ground + 10, 21, "#1a0d30", 0.45 if lit else 0.2, 1.6),
             rect(0, ground, width, height - ground, linear((0, "#2a1842"), (1, INK)))]
    if lit:
        crown = "M-60 20L-70 -30L-32 0L0 -46L32 0L70 -30L60 20Z"
        parts += [at(width / 2, 70, path(crown, gilding(), **inked(3)),
                     *(circle(x, 8, 5, c, **inked(1.5)) for x, c in ((-36, PINK), (0, CYAN), (36, GREEN))))]
        parts += [twinkle(x, y, s, GOLD_LIGHT) for x, y, s in ((120, 60, 12), (width - 130, 80, 10),
                                                              (200, 150, 7), (width - 220, 40, 8))]
    parts.append(vignette_rect(width, height, 0.45))
    return parts


def page():
    """Behind the panels: the dark page with its print dots."""
    return [rect(0, 0, 800, 480, linear((0, "#1a0f30"), (1, INK))), halftone(800, 480, PANEL, 12, 0.0)]


def save_panel(name, *children):
    width, height = PANELS[name.split("_")[0].replace("glass", "")]
    save(f"comic/{name}", (0, 0, width, height),
         clipped(rect(0, 0, width, height, WHITE), *children))


if __name__ == "__main__":
    save("comic/page", (0, 0, 800, 480), *page())
    for name, draw in (("name", name_panel), ("club", club_panel), ("crush", crush_panel), ("dancer", dancer_panel),
                       ("champagne", champagne_panel)):
        save_panel(name, *draw(*PANELS[name]))
    for look in (1, 2):
        save_panel(f"caught_{look}", *caught_panel(*PANELS["caught"], look == 2))
        back, frame, front = wife_panel(*PANELS["wife"], look == 2)
        save_panel(f"wife_{look}", *back)
        save_panel(f"wifeglass_{look}", *front)
        save_panel(f"shrug_{look}", *shrug_panel(*PANELS["shrug"], look == 2))
        save_panel(f"fired_{look}", *fired_panel(*PANELS["fired"], look == 2))
        save_panel(f"empire_{look}", *empire_panel(*PANELS["empire"], look == 2))
