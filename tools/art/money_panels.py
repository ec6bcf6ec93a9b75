"""The subjects of the money panels (assets/art/panels/): the open safe at its three levels, the binder of
bills, the fridge and its bottles, the advert's television and the sealed door of a seized club.

Each stands on its origin: the bottom centre, where its contact shadow lies."""

from icon_set.props import CHARCOAL, CREAM, STEEL, WOOD, banknote, bottle, coin, rounded, small
from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, bulb, gem, gilding, polar, solid, twinkle
from svgkit import (CYAN, GOLD, GREEN, INK, NIGHT, PANEL, PAPER, PINK, RED, VELVET, circle, clipped,
                    contact_shadow, ellipse, glow, group, highlight, inked, line, linear, neon, path, polygon,
                    radial, rect, save, shadow)

RUST = "#b0643a"
MONEY = "#6fe08e"
MONEY_DARK = "#1c8a4c"


def box(x, y, width, height, radius=4):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def quad(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def cash_stack(x, y, width, layers, colour=MONEY):
    """Bundles of notes standing on (x, y), `layers` high, with a paper band round each."""
    parts = []
    for layer in range(layers):
        top = y - 9 * (layer + 1)
        shift = (layer % 2) * 2 - 1
        parts.append(solid(box(x + shift, top, width, 9, 2), colour,
                           line(f"M{x + shift + 3} {top + 3.2}H{x + shift + width - 3}", MONEY_DARK, 1),
                           rect(x + shift + width / 2 - 5, top, 10, 9, CREAM),
                           depth=1, ink=1.5))
    return group(*parts)


def coin_pile(x, y, count):
    return group(*(at(x + (i % 3) * 9 - 9, y - 5 - (i // 3) * 6, small(box(-7, -3, 14, 6, 3), GOLD),
                      line("M-5 -0.5H5", GOLD_DARK, 1)) for i in range(count)))


def ingot(x, y):
    return at(x, y, path("M-12 -5L-8 -12H8L12 -5Z", GOLD_LIGHT, **inked(1.6)),
              solid(quad([(-13, -5), (13, -5), (16, 6), (-16, 6)]), GOLD, depth=1.3, ink=1.6))


def dial(x, y, radius, colour):
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(radius * 0.72, a, x, y),
                                                         *polar(radius * 0.9, a, x, y))
                    for a in range(0, 360, 30))
    return group(small(f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 "
                       f"{-2 * radius} 0Z", colour),
                 line(ticks, shadow(colour, 0.5), 1.2),
                 circle(x, y, radius * 0.36, shadow(colour, 0.25), **inked(1.3)),
                 line(f"M{x} {y}L{x} {y - radius * 0.6}", INK, 2))


def wheel(x, y, radius, colour):
    spokes = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(x, y, *polar(radius, a, x, y))
                     for a in range(0, 360, 60))
    knobs = [circle(*polar(radius, a, x, y), 3.4, colour, **inked(1.3)) for a in range(0, 360, 60)]
    return group(line(spokes, INK, 5.5), line(spokes, colour, 3), *knobs,
                 circle(x, y, radius * 0.3, colour, **inked(1.5)))


def bolts(x, top, bottom, colour, count):
    step = (bottom - top) / (count - 1)
    return group(*(small(box(x - 5, top + i * step - 3.5, 10, 7, 2), colour) for i in range(count)))


def safe(level):
    """The safe stands open, its door swung out to the right, its takings in full view."""
    if level == 1:
        width, height, body, inner, trim = 150, 160, "#7e8e86", "#3b3a52", STEEL
    elif level == 2:
        width, height, body, inner, trim = 176, 206, "#5d6fa8", "#27224a", "#d5def0"
    else:
        width, height, body, inner, trim = 200, 250, VELVET, "#3a0f33", GOLD
    left, top = -width / 2 - 18, -height - (14 if level > 1 else 8)
    right, bottom = left + width, top + height
    wall = 16 if level < 3 else 20
    opening = (left + wall, top + wall, width - 2 * wall, height - 2 * wall)
    ox, oy, ow, oh = opening

    parts = [contact_shadow(4, -2, width * 0.75, 14)]
    if level == 1:
        # A plinth of two planks keeps the cheap one off the wet floor.
        parts.append(solid(box(left + 6, bottom - 2, width - 12, 12, 2), WOOD, depth=1.4))
    else:
        for foot in (left + 14, right - 30):
            parts.append(small(box(foot, bottom - 4, 16, 18 if level == 3 else 14, 3),
                               GOLD if level == 3 else CHARCOAL))

    details = [rect(ox, oy, ow, oh, inner, 4, **inked(2))]
    lining = [rect(ox, oy, ow, oh, linear((0, highlight(inner, 0.15)), (1, shadow(inner, 0.3))), 4)]
    if level == 3:
        lining.append(rect(ox, oy, ow, oh, radial((0, PINK, 0.35), (1, PINK, 0)), 4))
    shelf = oy + oh * 0.52
    contents = [line(f"M{ox + 2} {shelf}H{ox + ow - 2}", trim, 4), line(f"M{ox + 2} {shelf + 2.5}H{ox + ow - 2}",
                                                                        INK, 1.2)]
    if level == 1:
        contents += [cash_stack(ox + 10, shelf - 1, 40, 2), coin_pile(ox + ow - 26, shelf - 1, 4),
                     cash_stack(ox + 8, oy + oh - 2, 34, 1), at(ox + ow - 30, oy + oh - 10, banknote(),
                                                              turn=-12, scale=0.8)]
    elif level == 2:
        contents += [cash_stack(ox + 10, shelf - 1, 46, 3), cash_stack(ox + 62, shelf - 1, 46, 2),
                     coin_pile(ox + 30, oy + oh - 2, 6), cash_stack(ox + ow - 56, oy + oh - 2, 46, 3),
                     at(ox + 22, oy + 26, banknote(), turn=8, scale=0.8)]
    else:
        contents += [cash_stack(ox + 10, shelf - 1, 50, 4), cash_stack(ox + 66, shelf - 1, 50, 3),
                     ingot(ox + 30, oy + oh - 8), ingot(ox + 62, oy + oh - 8), ingot(ox + 46, oy + oh - 20),
                     cash_stack(ox + ow - 58, oy + oh - 2, 48, 4), gem(ox + ow - 22, oy + 26, 9, CYAN),
                     twinkle(ox + 30, oy + 22, 7), twinkle(ox + ow - 40, shelf - 46, 5)]
    details += [clipped(rect(ox, oy, ow, oh, WHITE, 4), *lining, *contents),
                rect(ox, oy, ow, oh, "none", 4, **inked(2))]

    if level == 1:
        streaks = [path(f"M{x - 2.5} {y}h5l-1 {length}q-1.5 3 -3 0z", RUST, opacity=0.75)
                   for x, y, length in ((left + 8, top + 22, 26), (left + 8, bottom - 34, 18), (right - 8, top + 12, 14))]
        rivets = [circle(x, y, 2.4, shadow(body, 0.35), **inked(1)) for x, y in
                  ((left + 8, top + 8), (right - 8, top + 8), (left + 8, bottom - 8), (right - 8, bottom - 8))]
        details += [*streaks, *rivets,
                    path(f"M{left + 34} {top + 2}q5 6 12 3", "none", stroke=shadow(body, 0.5), stroke_width=1.6)]
    if level == 3:
        details += [rect(left + 4, top + 4, width - 8, height - 8, "none", 8, stroke=GOLD_LIGHT, stroke_width=2.5,
                         opacity=0.8)]
    parts.append(solid(box(left, top, width, height, 10 if level > 1 else 5), body, *details, depth=3))
    if level == 3:
        parts.append(path(box(left - 6, top - 8, width + 12, 16, 6), gilding(), **inked(2)))
        parts.append(gem(left + width / 2, top, 8, PINK))

    # The door, seen from inside as it stands swung open.
    swing = 54 if level < 3 else 66
    lean = 12
    door = [(right - 2, top + 4), (right + swing, top - lean), (right + swing, bottom + lean),
            (right - 2, bottom - 4)]
    door_colour = shadow(body, 0.12)
    inside = [(right + 8, top + 16), (right + swing - 8, top - lean + 14), (right + swing - 8, bottom + lean - 14),
              (right + 8, bottom - 16)]
    mechanism = [polygon(inside, shadow(body, 0.4), **inked(1.4)),
                 bolts(right + swing - 6, top + 6, bottom - 6, trim, 3 if level == 1 else 4)]
    if level == 3:
        mechanism.append(wheel(right + swing / 2 + 2, (top + bottom) / 2, 20, GOLD))
    else:
        mechanism.append(dial(right + swing / 2 + 2, (top + bottom) / 2, 14 if level == 1 else 17, trim))
    parts.append(solid(quad(door), door_colour, *mechanism, depth=2.4))
    hinge_colour = GOLD if level == 3 else CHARCOAL
    parts += [small(box(right - 7, top + 18, 9, 22, 2), hinge_colour),
              small(box(right - 7, bottom - 40, 9, 22, 2), hinge_colour)]
    if level == 3:
        parts += [neon(f"M{left - 2} {bottom + 20}H{right + swing}", PINK, 2), bulb(left + 10, top - 14, 3),
                  bulb(right - 10, top - 14, 3)]
    extent = width / 2 + swing + 40
    return (-extent, top - lean - 36, 2 * extent, -top + lean + 60), parts


def binder():
    """An open ring binder of invoices, with a stamp, a pen and change on top."""
    cover = solid(box(-112, -96, 224, 192, 10), VELVET, depth=3)
    pages = []
    for side in (-1, 1):
        x = -104 if side < 0 else 4
        pages.append(solid(box(x, -88, 100, 176, 4), CREAM, depth=1.4, ink=1.6))
    lines = []
    for row in range(6):
        y = -46 + row * 16
        lines.append(line(f"M-94 {y}H{-40 + (row % 3) * 12}", "#8b7aa8", 2.4))
        lines.append(line(f"M-30 {y}H-16", "#8b7aa8", 2.4))
    lines += [rect(-94, -78, 54, 14, RED, 2), line("M-94 48H-16", INK, 1.6)]
    star = "M" + "L".join("{:.1f} {:.1f}".format(*polar(8 if i % 2 == 0 else 3.4, 36 * i)) for i in range(10)) + "Z"
    stamp = at(-44, 56, circle(0, 0, 20, "none", stroke=RED, stroke_width=3, opacity=0.85),
               circle(0, 0, 14, "none", stroke=RED, stroke_width=1.6, opacity=0.85), path(star, RED, opacity=0.85),
               turn=-18)
    teeth = "".join(f"L{92 - 8 * i - 4} 74L{92 - 8 * i - 8} 80" for i in range(10))
    slip = solid(f"M12 -78H92V80{teeth}Z", PAPER, rect(12, -78, 80, 16, GREEN),
                 line("M20 -46H80M20 -32H68M20 -18H74M20 -4H60", "#8b7aa8", 2.4),
                 line("M20 22H84", INK, 1.6), line("M52 36H84", MONEY_DARK, 3.2), depth=1.2, ink=1.6)
    rings = [group(ellipse(0, y, 11, 5, "none", stroke=INK, stroke_width=5.5),
                   ellipse(0, y, 11, 5, "none", stroke=STEEL, stroke_width=3)) for y in (-60, 0, 60)]
    pen = at(70, 70, solid(box(-46, -4, 86, 8, 4), GOLD, rect(-34, -4, 6, 8, INK), depth=1.2, ink=1.6),
             path("M40 -4L52 0L40 4Z", CREAM, **inked(1.4)), turn=-28)
    return (-130, -120, 260, 240), [
        contact_shadow(0, 96, 124, 14), cover, *pages, *lines, stamp, at(0, 0, slip, turn=2), *rings,
        line("M0 -88V88", shadow(CREAM, 0.4), 2), pen, coin(-80, 84, 13), coin(-62, 90, 11)]


FRIDGE_WIDTH, FRIDGE_HEIGHT = 200, 330
# Where the bottles stand; the stock panel places them on the same lines.
SHELF_TOP, SHELF_PITCH = -228, 58


def fridge_back():
    half = FRIDGE_WIDTH / 2
    top = -FRIDGE_HEIGHT
    cabinet = solid(box(-half, top, FRIDGE_WIDTH, FRIDGE_HEIGHT - 8, 10), "#4d5a86", depth=3)
    interior = rect(-half + 12, top + 46, FRIDGE_WIDTH - 24, 252, linear((0, "#7fe9ff"), (1, "#2a7a9e")), 4,
                    **inked(2))
    light = glow(0, top + 60, 90, 40, WHITE, 0.6)
    shelves = []
    for shelf in range(4):
        y = SHELF_TOP + SHELF_PITCH * shelf
        shelves += [line(f"M{-half + 14} {y + 1}H{half - 14}", "#d4f4ff", 4, opacity=0.9),
                    line(f"M{-half + 14} {y + 3.5}H{half - 14}", INK, 1.2, opacity=0.6)]
    crown = solid(box(-half - 6, top - 6, FRIDGE_WIDTH + 12, 46, 10), PANEL, depth=2)
    sign = at(0, top + 17, neon("M-44 0H-16M16 0H44", PINK, 2.2), bottle(PINK), scale=0.8)
    feet = [small(box(x, -12, 22, 12, 3), CHARCOAL) for x in (-half + 10, half - 32)]
    return (-half - 50, top - 40, FRIDGE_WIDTH + 100, FRIDGE_HEIGHT + 60), [
        contact_shadow(0, -4, half + 30, 14), *feet, cabinet, interior, light, *shelves, crown, sign]


def fridge_front():
    half = FRIDGE_WIDTH / 2
    top = -FRIDGE_HEIGHT
    glass = (-half + 12, top + 46, FRIDGE_WIDTH - 24, 252)
    gx, gy, gw, gh = glass
    frame = path(box(gx - 6, gy - 6, gw + 12, gh + 12, 6) + box(gx, gy, gw, gh, 4), "#6a78a8",
                 fill_rule="evenodd", **inked(2))
    glare = [polygon([(gx + 14, gy + 4), (gx + 40, gy + 4), (gx + 4, gy + 110), (gx + 4, gy + 40)], WHITE,
                     opacity=0.22),
             polygon([(gx + 56, gy + 4), (gx + 66, gy + 4), (gx + 12, gy + 160), (gx + 6, gy + 150)], WHITE,
                     opacity=0.16)]
    handle = solid(box(half - 24, gy + 90, 8, 70, 4), STEEL, depth=1.2, ink=1.6)
    grille = group(solid(box(-half + 12, -38, FRIDGE_WIDTH - 24, 22, 4), CHARCOAL, depth=1.2),
                   line("".join(f"M{x} -33V-21" for x in range(int(-half) + 24, int(half) - 16, 10)), INK, 2))
    frost = rect(gx, gy + gh - 26, gw, 26, linear((0, WHITE, 0), (1, WHITE, 0.35)))
    return (-half - 50, top - 40, FRIDGE_WIDTH + 100, FRIDGE_HEIGHT + 60), [
        frost, *glare, frame, handle, grille]


def fridge_bottle(colour, label):
    body = ("M-2.6 -46H2.6V-34C2.6 -29 7 -28 7 -20V-3Q7 0 4 0H-4Q-7 0 -7 -3V-20C-7 -28 -2.6 -29 -2.6 -34Z")
    return (-10, -52, 20, 54), [solid(body, colour, rect(-8, -20, 16, 10, label), line("M-4.5 -24V-8", WHITE, 1.4,
                                                                                 opacity=0.6),
                                      depth=1.4, ink=1.6),
                                small(box(-3.4, -49, 6.8, 5, 1.5), GOLD)]


def ad_offer():
    """An old television that plays the advert, and pays."""
    tv = solid(box(-110, -178, 220, 150, 18), "#c47a3f",
               rect(-96, -164, 150, 122, NIGHT, 14, **inked(2)),
               rect(-96, -164, 150, 122, radial((0, CYAN, 0.55), (1, CYAN, 0.05)), 14),
               depth=3)
    play = solid(rounded([(-36, -128), (16, -103), (-36, -78)], 5), PINK, depth=2)
    knobs = [dial(82, -140, 11, STEEL), dial(82, -106, 11, STEEL),
             line("M70 -74H94M70 -66H94M70 -58H94", shadow("#c47a3f", 0.55), 2.4)]
    antenna = [line("M-10 -178L-46 -226", INK, 4), line("M10 -178L48 -230", INK, 4),
               circle(-46, -226, 5, GOLD, **inked(1.6)), circle(48, -230, 5, GOLD, **inked(1.6)),
               small(box(-22, -186, 44, 12, 6), CHARCOAL)]
    legs = [line("M-80 -30L-92 -2", INK, 6), line("M80 -30L92 -2", INK, 6),
            line("M-80 -30L-92 -2", WOOD, 3), line("M80 -30L92 -2", WOOD, 3)]
    notes = [at(126, -196, banknote(), turn=-24, scale=1.3), at(150, -150, banknote(), turn=14, scale=1.1),
             at(-138, -170, banknote(), turn=20, scale=1.1)]
    return (-180, -250, 360, 262), [
        contact_shadow(0, -2, 130, 12), *legs, *antenna, tv, play, *knobs, *notes, coin(116, -60, 16),
        coin(-128, -70, 13), twinkle(-150, -110, 9), twinkle(160, -100, 7), twinkle(40, -214, 6)]


def sealed_door():
    """The club's padded double door, taped over and chained shut."""
    frame = solid(box(-120, -300, 240, 296, 8), "#3d3558", depth=3)
    doors = []
    for side in (-1, 1):
        x = -104 if side < 0 else 2
        studs = [circle(x + 18 + 22 * (i % 4), -262 + 44 * (i // 4), 2.6, GOLD, **inked(1)) for i in range(24)]
        doors.append(solid(box(x, -284, 102, 276, 6), VELVET, *studs, depth=2.4))
    handles = [solid(box(-20, -168, 10, 46, 5), GOLD, depth=1.2, ink=1.6),
               solid(box(10, -168, 10, 46, 5), GOLD, depth=1.2, ink=1.6)]
    links = []
    for i in range(9):
        x = -60 + i * 15
        y = -148 + (abs(i - 4) ** 1.6) * 1.6
        links.append(ellipse(x, y, 9, 5, "none", stroke=INK, stroke_width=5, transform=f"rotate({-8 if i < 4 else 8} {x} {y})"))
        links.append(ellipse(x, y, 9, 5, "none", stroke=STEEL, stroke_width=2.6,
                             transform=f"rotate({-8 if i < 4 else 8} {x} {y})"))
    lock = at(0, -122, path("M-12 -14V-22A12 12 0 0 1 12 -22V-14", "none", stroke=INK, stroke_width=7),
              path("M-12 -14V-22A12 12 0 0 1 12 -22V-14", "none", stroke=STEEL, stroke_width=4),
              solid(box(-20, -16, 40, 34, 6), GOLD, circle(0, -2, 4, INK), path("M-2 0H2L3 9H-3Z", INK),
                    depth=1.6))

    def tape(turn, y):
        stripes = "".join(f"M{x} -9L{x + 12} 9" for x in range(-170, 170, 24))
        band = group(clipped(rect(-170, -9, 340, 18, WHITE), rect(-170, -9, 340, 18, GOLD), line(stripes, INK, 7)),
                     rect(-170, -9, 340, 18, "none", **inked(1.8)))
        return clipped(rect(-126, -300, 252, 296, WHITE), at(0, y, band, turn=turn))

    notice = at(-62, -232, solid(box(-30, -38, 60, 76, 2), PAPER, rect(-30, -38, 60, 14, RED),
                                 line("M-22 -14H22M-22 -4H16M-22 6H20M-22 16H8", "#8b7aa8", 2.4),
                                 circle(12, 26, 8, "none", stroke=RED, stroke_width=2.4), depth=1, ink=1.6),
                small(box(-4, -42, 8, 8, 4), CHARCOAL), turn=-6)
    lamp = group(glow(0, -318, 90, 40, RED, 0.55), small(box(-22, -330, 44, 18, 8), RED),
                 line("M-11 -330V-312M0 -330V-312M11 -330V-312", shadow(RED, 0.6), 1.6),
                 path("M-14 -326Q-6 -329 2 -326", "none", stroke=WHITE, stroke_width=2, opacity=0.7))
    return (-180, -350, 360, 362), [
        contact_shadow(0, -4, 150, 14), rect(-140, -8, 280, 10, CHARCOAL, 3, **inked(1.6)), frame, *doors,
        *handles, notice, tape(-24, -190), tape(22, -110), *links, lock, lamp]


if __name__ == "__main__":
    for number in (1, 2, 3):
        box_, parts = safe(number)
        save(f"panels/safe_{number}", box_, *parts)
    for name, draw in (("binder", binder), ("fridge_back", fridge_back), ("fridge_front", fridge_front),
                       ("ad_offer", ad_offer), ("sealed_door", sealed_door)):
        box_, parts = draw()
        save(f"panels/{name}", box_, *parts)
    for number, (colour, label) in enumerate((("#8a4a2c", CREAM), (GREEN, GOLD), ("#ffa629", RED)), 1):
        box_, parts = fridge_bottle(colour, label)
        save(f"panels/bottle_{number}", box_, *parts)
