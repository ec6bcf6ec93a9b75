"""Writes the twenty achievement medals: a subject from the icon set on an enamelled rosette."""

from icon_set import club, controls, money, people
from lettering import lettering
from ornaments import at, gilding, outline_of, polar, star_points, twinkle
from svgkit import (CYAN, GOLD, GREEN, INK, PANEL, PAPER, PINK, RED, VELVET, circle, clipped, group, highlight,
                    inked, line, path, polygon, radial, rect, save, shadow)

ICONS = {draw.__name__: draw for subject in (club, controls, money, people) for draw in subject.ICONS}
BLUE = "#3d6bff"


def icon(name, x=0, y=0, scale=0.66, turn=0):
    return at(x, y, *ICONS[name](), scale=scale, turn=turn)


def pair(left, right):
    return group(icon(left, -7, -1, 0.5, -8), icon(right, 7, 1, 0.5, 8))


def trio(name):
    return group(icon(name, -9, -3, 0.42), icon(name, 9, -3, 0.42), icon(name, 0, 0, 0.56))


def facade():
    windows = [rect(x, -3, 4, 5, CYAN, **inked(0.8)) for x in (-9.5, 5.5)]
    return group(rect(-12, -8, 24, 19, VELVET, 1, **inked(1.3)), *windows,
                 rect(-3.5, 0, 7, 11, GOLD, 2, **inked(1)), rect(-9, -14, 18, 7, PANEL, 2, **inked(1.2)),
                 line("M-6-10.5h12", PINK, 2), twinkle(10, -13, 4))


def limousine():
    wheels = [group(circle(x, 6, 3.4, INK), circle(x, 6, 1.5, PAPER)) for x in (-9, 9)]
    return group(path("M-15 5v-5l4-1 3-6h13l4 6 6 1v5z", PINK, **inked(1.3)),
                 path("M-8.5-1l2-4h4v4zM-1-1v-4h5l2.5 4z", CYAN), *wheels, twinkle(10, -9, 4))


def crossed_out(subject):
    return group(subject, line("M-12 12L12-12", INK, 5.5), line("M-12 12L12-12", RED, 3))


def medal(enamel, subject, caption):
    rays = [polygon([(0, 0), polar(20, angle), polar(20, angle + 15)], PAPER, opacity=0.14)
            for angle in range(0, 360, 30)]
    face = radial((0, highlight(enamel, 0.3)), (1, shadow(enamel, 0.55)))
    width = 9 + 6.2 * len(caption)
    tag = group(rect(-width / 2, 11.5, width, 11, VELVET, 4, **inked(1.3)),
                lettering(caption, 0, 17, 6, PAPER, weight=0.24)) if caption else None
    return (path(outline_of(star_points(23, 20.4, 16)), gilding(), **inked(1.4)),
            circle(0, 0, 18, face, **inked(1.2)), clipped(circle(0, 0, 17.4, INK), *rays), subject, tag)


MEDALS = [
    (PINK, icon("door"), "OPEN"),
    (CYAN, icon("promo"), ""),
    (PINK, trio("stripper"), "3"),
    (VELVET, pair("stripper", "heart"), "VIP"),
    (GREEN, icon("cash", y=-2, scale=0.52), "1K"),
    (GREEN, pair("cash", "cash"), "10K"),
    (CYAN, trio("cash"), "100K"),
    (GOLD, group(trio("cash"), icon("gold", 0, 2, 0.42)), "1M"),
    (BLUE, trio("client"), "MAX"),
    (GOLD, trio("stripper"), "8"),
    (BLUE, crossed_out(icon("police")), ""),
    (BLUE, facade(), "MAX"),
    (CYAN, limousine(), "MAX"),
    (GREEN, icon("safe", y=-1, scale=0.58), "MAX"),
    (PINK, trio("promo"), "4"),
    (RED, pair("hammer", "star"), "100"),
    (VELVET, pair("stripper", "upgrade"), "5"),
    (CYAN, pair("music_on", "stripper"), "DJ"),
    (BLUE, trio("star"), "250"),
    (RED, icon("trophy", y=-1), "1"),
]

if __name__ == "__main__":
    for number, design in enumerate(MEDALS, 1):
        save(f"achievements/{number}", (-24, -24, 48, 48), *medal(*design))
