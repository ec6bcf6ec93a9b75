"""Rounded single-stroke capitals for signs and labels, since pictures may hold no text elements."""

import re

from svgkit import INK, group, line, neon, num

CAP_HEIGHT = 10
TRACKING = 2.8

# (width, path). A glyph runs from y 0 down to CAP_HEIGHT and uses only absolute M, L, Q and C,
# so that its numbers are x, y pairs throughout.
_ROUND = "M3.8 0C-1.27 0 -1.27 10 3.8 10C8.87 10 8.87 0 3.8 0Z"
_BOWL = "M0 10L0 0L2.8 0C6.9 0 6.9 5.6 2.8 5.6L0 5.6"
_ESS = "M5.4 1.2C3.8 -0.7 0.2 -0.2 0.3 2.4C0.4 5.4 5.8 4.2 5.8 7.4C5.8 10.4 1.6 10.7 0 8.5"
GLYPHS = {
    "A": (7.2, "M0 10L3.6 0L7.2 10M1.2 7L6 7"),
    "B": (6, "M0 0L2.7 0C6.3 0 6.3 4.7 2.7 4.7L0 4.7M2.7 4.7C7.1 4.7 7.1 10 2.9 10L0 10L0 0"),
    "C": (6.8, "M6.8 1.5C4.6 -1.2 0 -0.1 0 5C0 10.1 4.6 11.2 6.8 8.5"),
    "D": (6.6, "M0 0L2.2 0C8.1 0 8.1 10 2.2 10L0 10Z"),
    "E": (5.2, "M5.2 0L0 0L0 10L5.2 10M0 4.9L4.3 4.9"),
    "F": (5, "M5 0L0 0L0 10M0 5L4.2 5"),
    "G": (7.2, "M6.7 1.4C4.5 -1.2 0 0 0 5C0 11.6 7.4 11.4 7.2 5.4L4.2 5.4"),
    "H": (6.2, "M0 0L0 10M6.2 0L6.2 10M0 5L6.2 5"),
    "I": (0, "M0 0L0 10"),
    "J": (4.6, "M4.6 0L4.6 7C4.6 10.7 0.6 10.8 0 8"),
    "K": (6, "M0 0L0 10M5.7 0L0 6M2 4.2L6 10"),
    "L": (5, "M0 0L0 10L5 10"),
    "M": (8.4, "M0 10L0.4 0L4.2 7.4L8 0L8.4 10"),
    "N": (6.4, "M0 10L0 0L6.4 10L6.4 0"),
    "O": (7.6, _ROUND),
    "P": (5.8, _BOWL),
    "Q": (7.6, _ROUND + "M4.6 7.2L7.8 10.6"),
    "R": (6, _BOWL + "M2.8 5.6L6 10"),
    "S": (5.8, _ESS),
    "T": (6.4, "M0 0L6.4 0M3.2 0L3.2 10"),
    "U": (6.4, "M0 0L0 6.4C0 11.2 6.4 11.2 6.4 6.4L6.4 0"),
    "V": (7.2, "M0 0L3.6 10L7.2 0"),
    "W": (10.4, "M0 0L2.5 10L5.2 1.6L7.9 10L10.4 0"),
    "X": (6.4, "M0 0L6.4 10M6.4 0L0 10"),
    "Y": (6.6, "M0 0L3.3 5.6L6.6 0M3.3 5.6L3.3 10"),
    "Z": (6, "M0.2 0L5.8 0L0 10L6 10"),
    "0": (6, "M3 0C-1 0 -1 10 3 10C7 10 7 0 3 0Z"),
    "1": (2.8, "M0 2L2.8 0L2.8 10"),
    "2": (5.8, "M0.2 2C1 -0.9 5.6 -0.6 5.5 2.8C5.4 5 2.4 7 0 10L5.8 10"),
    "3": (5.8, "M0.3 1.2C2 -0.9 5.4 0 5.3 2.4Q5.2 4.6 2.4 4.7Q5.8 4.7 5.8 7.3C5.8 10.4 1.6 10.8 0 8.6"),
    "4": (6.4, "M4.8 10L4.8 0L0 7.2L6.4 7.2"),
    "5": (5.8, "M5.2 0L0.9 0L0.4 4.5C3 3 5.8 4.2 5.8 6.9C5.8 10.4 1.6 10.8 0 8.7"),
    "6": (6, "M4.6 0Q0 1.6 0 6.8C0 11 6 11 6 6.9C6 3.2 0.8 3 0 6.4"),
    "7": (5.8, "M0 0L5.8 0L2 10"),
    "8": (6, "M3 4.6C-0.4 4.4 -0.4 0 3 0C6.4 0 6.4 4.4 3 4.6C-1 4.8 -1 10 3 10C7 10 7 4.8 3 4.6Z"),
    "9": (6, "M1.4 10Q6 8.4 6 3.2C6 -1 0 -1 0 3.1C0 6.8 5.2 7 6 3.6"),
    "$": (5.8, _ESS + "M2.9 -1.7L2.9 11.7"),
    "%": (8, "M7 0L1 10M1.4 0.4C-0.6 0.4 -0.6 3.6 1.4 3.6C3.4 3.6 3.4 0.4 1.4 0.4Z"
             "M6.6 6.4C4.6 6.4 4.6 9.6 6.6 9.6C8.6 9.6 8.6 6.4 6.6 6.4Z"),
    "!": (0, "M0 0L0 6.4M0 9.9L0 10"),
    "?": (5.2, "M0 1.8C0.8 -0.8 5.2 -0.6 5.2 2.4C5.2 4.6 2.5 4.6 2.5 6.6M2.5 9.9L2.5 10"),
    ".": (0, "M0 9.9L0 10"),
    "'": (0.4, "M0.4 0L0 2.6"),
    "-": (3.6, "M0 5.4L3.6 5.4"),
    "+": (5.6, "M0 5L5.6 5M2.8 2.2L2.8 7.8"),
    " ": (2, ""),
}
_PAIR = re.compile(r"(-?[\d.]+) (-?[\d.]+)")


def text_width(text, height, tracking=TRACKING):
    units = sum(GLYPHS[letter][0] for letter in text.upper()) + tracking * (len(text) - 1)
    return units * height / CAP_HEIGHT


def text_path(text, x, y, height, tracking=TRACKING, slant=0):
    """The path data of `text`, centred on (x, y), to be stroked. `slant` 0.2 makes it italic."""
    scale = height / CAP_HEIGHT
    left = x - text_width(text, height, tracking) / 2

    def place(pair):
        down = float(pair[2]) * scale - height / 2
        return f"{num(left + float(pair[1]) * scale - down * slant)} {num(y + down)}"

    strokes = []
    for letter in text.upper():
        width, outline = GLYPHS[letter]
        strokes.append(_PAIR.sub(place, outline))
        left += (width + tracking) * scale
    return "".join(strokes)


def lettering(text, x, y, height, colour, weight=0.18, outline=0, **layout):
    """Painted letters. `weight` is the stroke's share of the height; `outline` adds that much ink."""
    d = text_path(text, x, y, height, **layout)
    ink = line(d, INK, height * weight + 2 * outline) if outline else None
    return group(ink, line(d, colour, height * weight))


def neon_lettering(text, x, y, height, colour, weight=0.12, **layout):
    return neon(text_path(text, x, y, height, **layout), colour, height * weight)
