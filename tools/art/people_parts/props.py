"""What people hold, each drawn around the middle of the hand."""

from svgkit import CYAN, GOLD, GREEN, PAPER, PINK, contact_shadow, group, line, save, shadow

from .drawing import SILVER, WHITE, band, box, cut_out, feather, form, moved, oval, patch, seam, star, trinket

BOTTLE = "M-1.2,-14 L1.2,-14 L1.3,-9 Q3.2,-7 3.2,-4 L3.2,6 Q0,7.4 -3.2,6 L-3.2,-4 Q-3.2,-7 -1.3,-9 Z"
WOOD = "#c98d4c"


def bottle(x=0, y=0, colour="#2fae5a"):
    return form(moved(BOTTLE, x, y), colour, patch(box(x - 4, y - 3, 8, 6), PAPER),
                patch(box(x - 2, y - 15, 4, 3), GOLD), depth=1.4, edge=0.9)


def crate():
    slats = seam("M-15,-1 L15,-1 M-15,5 L15,5 M-10,-8 L-10,11 M10,-8 L10,11")
    return group(
        *(bottle(x, -6, colour)
          for x, colour in ((-9, "#2fae5a"), (-3, "#c8742a"), (3, "#2fae5a"), (9, PINK))),
        form("M-14,-7 L14,-7 L13,10 L-13,10 Z", WOOD, slats, patch(star(0, 2, 4), GOLD), depth=4))


def mop():
    strands = (trinket(feather(0, 57, 17, turn, 16), "#e8e2cf", 0.6)
               for turn in (115, 245, 140, 220, 162, 198, 180))
    return group(form(box(-1, -14, 2, 72), WOOD, depth=0.7, edge=0.9), *strands,
                 trinket(box(-3.4, 55, 6.8, 4), CYAN, 0.8))


def bin_bag():
    sack = "M-2,3 C-8,8 -15,16 -14,26 C-13,35 12,36 14,26 C15,16 8,8 2,3 L5,-5 L0,-3 L-5,-5 Z"
    return form(sack, "#4a5a6e", seam("M-1,5 Q-7,13 -7,22 M2,6 Q6,12 5,18"), band(2, 4, GOLD), depth=4,
                drop=0.6)


def banknotes():
    notes = ("M-2,1 L-11,-9 L-6,-13 L2,-1 Z", "M-2,0 L4,-14 L10,-11 L2,2 Z", "M-3,1 L-4,-14 L3,-14 L3,1 Z")
    return group(*(trinket(d, GREEN, 0.7) for d in notes),
                 line(oval(-0.4, -8, 1.6, 2.4), shadow(GREEN, 0.5), 0.8))


def save_props():
    props = {
        "bottle": bottle(),
        "shaker": form("M-1.6,-12 L1.6,-12 L2,-9 L4.4,-6 L3,8 L-3,8 L-4.4,-6 L-2,-9 Z", SILVER,
                       band(-6, -4.6, PINK), edge=0.9),
        "tray": group(form(oval(0, -3, 14, 3), SILVER, edge=0.9), bottle(-5, -10, "#c8742a"), bottle(4, -10)),
        "cloth": form("M-7,0 Q0,-4 8,-1 L10,5 Q4,4 1,7 Q-4,4 -9,5 Z", WHITE, line("M-8,3 Q0,1 9,3", PINK, 1),
                      edge=0.8),
        "mop": mop(),
        "crate": crate(),
        "bin_bag": bin_bag(),
        "banknotes": banknotes(),
        "star": trinket(star(0, 0, 4), GOLD, 0.8),
    }
    for name, drawing in props.items():
        cut_out(f"props/{name}", drawing)
    save("people/props/shadow", (-26, -9, 52, 18), contact_shadow(0, 0, 26, 9))
