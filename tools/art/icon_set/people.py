"""Portrait busts, and the icons of hiring and firing."""

from icon_set.props import BLUE, CREAM, STEEL, arrow, box, corner_badge, disc, faceted_star, small
from ornaments import VIOLET, WHITE, at, both_sides, solid
from svgkit import (CYAN, GOLD, GREEN, INK, PAPER, PINK, RED, circle, ellipse, group, inked, line, path, rect,
                    shadow)

FAIR, TAN, DARK = "#ffcba4", "#e5a06e", "#a8683f"
SLIM_FACE = "M-9 -8C-9 -20 9 -20 9 -8V-4C9 2 4 8 0 8C-4 8 -9 2 -9 -4Z"
SQUARE_FACE = "M-9.5 -9C-9.5 -22 9.5 -22 9.5 -9L10 1Q9 9 0 9Q-9 9 -10 1Z"
SLIM_SHOULDERS = "M-16 22Q-16 13 -7 12Q-3.5 11 -3.5 5H3.5Q3.5 11 7 12Q16 13 16 22Z"
SHOULDERS = "M-18 22Q-18 12 -6 10L-4 5H4L6 10Q18 12 18 22Z"


def _head(outline, skin, *features):
    return group(both_sides(0, small(disc(9.6, -4, 2.4, 3), skin)), solid(outline, skin, depth=1.1, ink=1.7),
                 *features)


def _woman(skin):
    eye = group(path("M1.8 -4.6Q4 -7.6 7.4 -5.8Q5 -2.8 1.8 -4.6Z", WHITE), circle(4.2, -5.1, 1.35, INK),
                line("M1.8 -4.8Q4 -7.4 7.8 -6.2", INK, 1.1), line("M2 -8.8Q4.5 -10.2 7 -9", INK, 0.8),
                ellipse(5.6, -0.8, 1.9, 1.2, PINK, opacity=0.35))
    lips = path("M-3.6 2.2Q-1.3 0.6 0 1.6Q1.3 0.6 3.6 2.2Q0 7 -3.6 2.2Z", "#d81b4f")
    return _head(SLIM_FACE, skin, both_sides(0, eye), line("M-0.8 -0.8H0.8", shadow(skin, 0.4), 0.9), lips)


def _man(skin, *features):
    eye = group(ellipse(4, -5, 1.3, 1.7, INK), line("M2 -8.4L6.4 -8.8", INK, 1.3))
    return _head(SQUARE_FACE, skin, both_sides(0, eye), line("M0.4 -4L1.6 -0.6H-0.6", shadow(skin, 0.45), 1),
                 *features)


def _grin():
    return path("M-4.6 2Q0 3 4.6 2Q3.5 6 0 6Q-3.5 6 -4.6 2Z", WHITE, **inked(1))


def _bow_tie(colour):
    return group(path("M0 13.5L-5.5 10.5V16.5ZM0 13.5L5.5 10.5V16.5Z", colour, **inked(1.2)),
                 circle(0, 13.5, 1.5, colour, **inked(1)))


def stripper():
    mane = "M0 -21.5C14 -23 16 -11 16 -5C22 1 19 12 11 14H-11C-19 12 -22 1 -16 -5C-16 -13 -12 -22 0 -21.5Z"
    fringe = "M-11 -1C-15 -16 -6 -21 2 -20C11 -20 13 -10 10.5 -3Q9 -11 4 -15C1 -10 -9 -12 -11 -1Z"
    boa = [small(disc(x, y, 4.3), PINK)
           for x, y in ((-16, 18), (16, 18), (-11, 16), (11, 16), (-5, 18), (5, 18), (0, 18.5))]
    return (solid(mane, "#f5b82e", depth=2), solid(SLIM_SHOULDERS, FAIR, depth=1, ink=1.7), *boa,
            _woman(FAIR),
            small(fringe, "#ffd95e"), both_sides(0, circle(10, 2, 1.8, CYAN, **inked(1))))


def barmaid():
    hair = "#d9482b"
    vest = both_sides(0, path("M0 23L7 11H11L12 23Z", "#1596a8", **inked(1.2)))
    return (solid("M5 -18C12 -27 23 -19 19 -8Q18 0 21 5C12 5 10 -5 10 -12Z", hair, depth=1.4, ink=1.7),
            solid(SLIM_SHOULDERS, PAPER, rect(-5, 4, 10, 7, TAN), vest, depth=1, ink=1.7), _woman(TAN),
            small("M-10.5 -4C-14 -25 14 -25 10.5 -4Q9 -11 -2 -14Q-8 -12 -10.5 -4Z", hair), _bow_tie(INK),
            small(disc(9, -17, 2.4), CYAN))


def bouncer():
    shades = group(path("M-9.5 -8H9.5V-5Q9 -2 5 -2Q1.5 -2 1 -5.5H-1Q-1.5 -2 -5 -2Q-9 -2 -9.5 -5Z", INK),
                   line("M-7 -4.5L-5 -6.5M3.6 -4.5L5.6 -6.5", CYAN, 1))
    suit = solid("M-22 22Q-22 9 -9 6H9Q22 9 22 22Z", "#4b4270", path("M-7 6H7L0 22Z", PAPER, **inked(1.2)),
                 path("M-1.8 11H1.8L2.4 18L0 22L-2.4 18Z", RED, **inked(1)), depth=1.6)
    return suit, at(0, 0, _man(DARK, shades, line("M-3.5 4Q0 2.6 3.5 4", INK, 1.4),
                               line("M-5 -14Q-3 -16 0 -16", WHITE, 1.4, opacity=0.5)), scale=1.08)


def busboy():
    apron = path("M-8 23V15H8V23M-8 15L-6 9M8 15L6 9", PAPER, **inked(1.2))
    cap = group(small("M-11 -11.5L-10 -19Q0 -24 10 -19L11 -11.5Q0 -15 -11 -11.5Z", PAPER),
                line("M-9.5 -14.6Q0 -18 9.5 -14.6", GREEN, 1.8))
    return (solid(SHOULDERS, "#2fb866", apron, depth=1.4),
            _man(FAIR, _grin(), both_sides(0, path("M10 -12V-3L7.8 -5V-12Z", "#6e3a24"))), cap)


def client():
    suit = solid(SHOULDERS, BLUE, path("M-6 8H6L0 22Z", PAPER, **inked(1.2)),
                 path("M-1.5 11H2L4 20L1.5 23L-1 20Z", GOLD, **inked(1)), depth=1.4)
    hair = small("M-10.5 -6C-14 -18 -7 -23 2 -21.5C12 -23 13 -13 10.5 -6L8 -12Q0 -10 -6 -13.5Z", "#6e3a24")
    return suit, _man(TAN, _grin()), hair


def staff():
    return at(5, -0.5, *bouncer(), scale=0.8), at(-9, 6, *stripper(), scale=0.68)


def _silhouette(colour):
    return group(solid("M-17 20C-17 1 17 1 17 20Z", colour), solid(disc(0, -9, 10, 11), colour))


def vacant():
    return group(_silhouette("#8b7db5"), opacity=0.75),


def hire():
    return at(-4, -1, *client(), scale=0.95), corner_badge(GREEN, "M-4.5 0H4.5M0 -4.5V4.5")


def fire():
    return at(-4, -1, _silhouette(CREAM)), corner_badge(RED, "M-3.4 -3.4L3.4 3.4M3.4 -3.4L-3.4 3.4")


def walk_out():
    return at(-5, -1, _silhouette(CREAM), scale=0.95), at(10.5, 9, arrow(RED, 3.4), scale=0.55)


def card():
    photo = small(box(-18, -5, 17, 19, 2), CYAN, at(-9.5, 5, *client(), scale=0.42))
    return (solid(box(-22, -15, 44, 34, 4), CREAM, rect(-22, -15, 44, 7, VIOLET), depth=1.3), photo,
            line("M3.5 -3H17M3.5 2H13", "#8b7aa8", 2.2), at(7, 10.5, faceted_star(5, ink=1)),
            at(15.5, 10.5, faceted_star(5, ink=1)), small(box(-4, -20, 8, 9, 2), STEEL))


ICONS = (stripper, barmaid, bouncer, busboy, client, staff, vacant, hire, fire, walk_out, card)
