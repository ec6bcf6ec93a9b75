"""What the club's people say in their speech bubbles without words, the collectable star, and the note that
rises with each income. Drawn like the icons: 48 pixels across, centred on the origin."""

from icon_set.props import faceted_star
from lettering import lettering
from ornaments import WHITE, at, solid, twinkle
from svgkit import GREEN, INK, PAPER, PINK, RED, circle, ellipse, glow, group, inked, line, path, save, shadow

BOX = (-24, -24, 48, 48)
HEART = "M0 -4C-4 -14 -18 -12 -18 -2C-18 8 -6 14 0 20C6 14 18 8 18 -2C18 -12 4 -14 0 -4Z"
FACE = "M0 -20C12 -20 20 -12 20 0C20 12 12 20 0 20C-12 20 -20 12 -20 0C-20 -12 -12 -20 0 -20Z"
SKIN = "#ffcba4"


def scaled(scale, x, y, d, colour, *details, depth=2.4):
    return group(solid(d, colour, *details, depth=depth), transform=f"translate({x} {y}) scale({scale})")


def love():
    """A client smitten by a private dance."""
    return (scaled(0.55, 10, -10, HEART, "#ff8ac4"), scaled(0.95, -3, 2, HEART, PINK, depth=3),
            twinkle(-12, -4, 4, WHITE))


def kiss():
    """A dancer's blown kiss."""
    lips = "M-18 0Q-10 -12 -3 -7Q0 -9 3 -7Q10 -12 18 0Q8 14 0 14Q-8 14 -18 0Z"
    return (solid(lips, "#ff3d6e", line("M-15 0Q0 5 15 0", shadow("#ff3d6e", 0.5), 2), depth=2.4),
            scaled(0.35, 15, -15, HEART, PINK), scaled(0.25, 6, -20, HEART, "#ff8ac4"))


def tip():
    """A dancer asking for a tip: a banknote held out."""
    note = "M-20 -10L14 -16L20 8L-14 14Z"
    return (scaled(1, 0, 0, note, GREEN, circle(0, -1, 6, shadow(GREEN, 0.2), **inked(1.2)),
                   lettering("$", 0, -1, 7, INK, 0.2)), twinkle(15, -16, 4, WHITE))


def wink():
    """A dancer's wink."""
    shut = path("M-15 -5q5 4 10 0", "none", stroke=INK, stroke_width=2.4)
    return (solid(FACE, SKIN, ellipse(10, -5, 2.6, 3.2, INK), shut,
                  path("M-8 7q8 7 16 0", "none", stroke="#c0304f", stroke_width=2.6),
                  circle(-11, 5, 3.5, "#ff9ab8", opacity=0.6), circle(12, 5, 3.5, "#ff9ab8", opacity=0.6)),
            twinkle(17, -17, 4.5, WHITE))


def angry():
    """The cross of bulging veins of a cartoon temper."""
    vein = "M-3 -17Q-4 -4 -17 -3"
    marks = [group(line(vein, INK, 9), line(vein, RED, 5.5), line(vein, "#ff9a8a", 1.6, transform="translate(-1 -1)"),
                   transform=f"rotate({turn})") for turn in (0, 90, 180, 270)]
    return (glow(0, 0, 24, 24, RED, 0.3), *marks)


def disgust():
    """A queasy green face, for a puddle on the floor."""
    return (solid(FACE, "#9ed46a", path("M-12 -6l6 2M12 -6l-6 2", "none", stroke=INK, stroke_width=2.4),
                  path("M-9 9q3 -4 6 0t6 0t6 0", "none", stroke=INK, stroke_width=2.2),
                  ellipse(0, 2, 2.5, 1.6, shadow("#9ed46a", 0.5))),
            path("M-18 -16q-3 -4 0 -8M-12 -20q-3 -4 0 -8", "none", stroke="#6fa050", stroke_width=2))


def star():
    """The notoriety star that bounces out of a good show."""
    return (glow(0, 0, 24, 24, "#ffc93c", 0.45), at(0, 1.5, faceted_star(21)), twinkle(-6, -4, 4.5, WHITE),
            twinkle(16, -16, 3.5, WHITE))


def cash_note():
    """The note beside an income as it rises."""
    note = "M-16 -8L12 -13L16 7L-12 12Z"
    return (scaled(0.9, 0, 0, note, GREEN, circle(0, -1, 5, shadow(GREEN, 0.2), **inked(1)),
                   lettering("$", 0, -1, 6, INK, 0.2)),)


def main():
    for draw in (love, kiss, tip, wink, angry, disgust):
        save(f"club/bubble_{draw.__name__}", BOX, *draw())
    save("club/star", BOX, *star())
    save("club/cash_note", BOX, *cash_note())


if __name__ == "__main__":
    main()
