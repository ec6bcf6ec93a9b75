"""Construction mode's marks: the spinning ring laid over an upgradable object, the puff of an upgrade and
the scaffold of a construction that is under way."""

import math

from ornaments import GOLD_DARK, GOLD_LIGHT, WHITE, at, gilding
from svgkit import (CYAN, GOLD, INK, PAPER, circle, glow, group, highlight, inked, line, path, polygon, rect,
                    save, shadow)

RADIUS = 46


def arc(radius, start, end):
    """The path of an arc between two angles, in degrees clockwise from straight up."""
    def point(angle):
        return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))
    (x0, y0), (x1, y1) = point(start), point(end)
    return f"M{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}"


def ring(lit):
    """Four hazard-striped segments with a gap between them, so that its turning shows."""
    colour = CYAN if lit else GOLD
    segments = "".join(arc(RADIUS, start + 8, start + 82) for start in range(0, 360, 90))
    stripes = "".join(arc(RADIUS, start, start + 9) for start in range(8, 360, 18) if (start - 8) % 90 < 74)
    halo = glow(0, 0, RADIUS + 26, RADIUS + 26, colour, 0.55 if lit else 0.3)
    ticks = [line(f"M0 {-RADIUS - 12}v8", colour, 3, transform=f"rotate({angle})") for angle in (45, 135, 225, 315)]
    return group(halo, line(segments, INK, 10), line(segments, colour, 6), line(stripes, INK, 6, opacity=0.55),
                 line(segments, highlight(colour, 0.7), 1.5, opacity=0.9, transform="translate(-1 -1.5)"),
                 *(line(f"M0 {-RADIUS - 12}v8", INK, 6, transform=f"rotate({angle})") for angle in
                   (45, 135, 225, 315)), *ticks)


def puff():
    """A round cloud of dust with sparks in it."""
    blobs = [(0, 0, 40), (-34, 10, 26), (34, 8, 28), (-18, -26, 24), (22, -24, 22), (0, 26, 24)]
    return group(*(circle(x, y, r, "#d8cfe8", **inked(2)) for x, y, r in blobs),
                 *(circle(x - r * 0.3, y - r * 0.3, r * 0.55, "#f4eefc") for x, y, r in blobs),
                 *(path("M0 -9L2 -2 9 0 2 2 0 9-2 2-9 0-2-2z", GOLD_LIGHT, transform=f"translate({x} {y})")
                   for x, y in ((-44, -24), (46, -20), (30, 34), (-40, 34))))


def scaffold():
    """Poles, planks, a hazard barrier and a hard hat: the work that is going on."""
    poles = "M-110 90V-80M110 90V-80M-110 -80H110M-110 0H110"
    braces = "M-110 90L0 0M110 90L0 0M-110 0L0 -80M110 0L0 -80"
    barrier = group(rect(-86, 48, 172, 20, GOLD, 3, **inked()),
                    *(polygon([(x, 48), (x + 14, 48), (x + 2, 68), (x - 12, 68)], INK, opacity=0.85)
                      for x in range(-76, 86, 28)),
                    rect(-80, 68, 6, 24, "#8d89a8", **inked(1.2)), rect(74, 68, 6, 24, "#8d89a8", **inked(1.2)))
    hat = at(72, 36, path("M-20 0q0 -22 20 -22t20 22z", GOLD, **inked()), rect(-26, -2, 52, 7, GOLD_DARK, 3,
                                                                            **inked(1.5)),
             line("M-8 -20q8 -4 16 0", highlight(GOLD, 0.6), 2))
    lamp = group(glow(-80, 40, 14, 14, "#ff8a3c", 0.8), circle(-80, 40, 5, "#ffb86b", **inked(1.2)))
    return group(line(poles, INK, 9), line(poles, "#9aa0c0", 5), line(braces, INK, 6), line(braces, "#7a7fa0", 3),
                 rect(-118, -6, 236, 12, "#c48a58", 2, **inked(1.5)), rect(-118, -86, 236, 12, "#c48a58", 2,
                                                                           **inked(1.5)),
                 barrier, lamp, hat)


if __name__ == "__main__":
    save("construction/ring", (-80, -80, 160, 160), ring(False))
    save("construction/ring_lit", (-80, -80, 160, 160), ring(True))
    save("construction/puff", (-80, -70, 160, 140), puff())
    save("construction/scaffold", (-130, -100, 260, 200), scaffold())
