"""The front end's own pictures: the confetti papers, and the home page's stage."""

from ornaments import at
from svgkit import CYAN, GOLD, PINK, highlight, inked, path, save, shadow

CONFETTI_BOX = (-24, -16, 48, 32)


def paper(colour, shape):
    """A scrap of foil: its face, the crease that catches the light, and the ink around it."""
    return at(0, 0, path(shape, colour, **inked(0.8)),
              path(shape, highlight(colour, 0.55), opacity=0.5, transform="translate(-1.5 -1.2) scale(0.6 0.45)"),
              path(shape, shadow(colour, 0.45), opacity=0.45, transform="translate(1 2) scale(0.8 0.35)"),
              scale=2.6)


def confetti():
    return [
        paper(PINK, "M-8 -5H8V5H-8Z"),
        paper(GOLD, "M-8 -4Q0 -7 8 -4V4Q0 1 -8 4Z"),
        paper(CYAN, "M-7 -5L8 -3L7 5L-8 3Z"),
    ]


if __name__ == "__main__":
    for look, drawing in enumerate(confetti(), start=1):
        save(f"front/confetti_{look}", CONFETTI_BOX, drawing)
