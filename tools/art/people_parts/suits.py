"""What the men and the bouncers wear."""

from svgkit import CYAN, GOLD, GREEN, PINK, RED, VELVET, group, highlight, line, shadow

from .bodies import BOUNCER, JACKET, MAN, PAUNCH, Outfit, all_over, seat, shoes, sleeve
from .costumes import DENIM, NAVY, SCARLET, TAN, TEAL, VIOLET, bow_tie
from .drawing import (BLACK, SILVER, SKIN, WHITE, band, box, chequered, flowered, moved, oval, patch, plaid,
                      seam, sequined, star, striped, studs, trinket)

KHAKI, GREY, ORANGE, POLICE_BLUE, PURPLE = "#d6bb84", "#7a7c9e", "#ff8a2a", "#5d94e8", "#a23ce0"
OPENING = "M-5,-33 L5.4,-33 C8,-24 6,-14 3.4,-7 C-1,-14 -5,-24 -5,-33 Z"
LAPELS = ("M-5,-32 L-8.6,-25 L-5.4,-23.6 L-7,-21 L3.4,-7 C-1,-14 -4,-24 -5,-32 Z "
          "M5.4,-32 L10,-26 L8,-24 L9.6,-21.6 L3.4,-7 C6,-14 7,-24 5.4,-32 Z")


def wide(*paint):
    """A man's clothes, let out to fit a bouncer."""
    return (group(*paint, transform="scale(1.65 1.4)"),)


def shirt(fill):
    return patch("M-24,-34 L-4.8,-32.4 Q1.6,-26 4.8,-32.4 L24,-34 L24,20 L-24,20 Z", fill)


def shirt_back(fill):
    return patch("M-24,-34 L-5,-33 Q0,-31.4 5,-33 L24,-34 L24,20 L-24,20 Z", fill)


def collar(colour):
    return patch("M-4.8,-33 L1.6,-28.6 L-2.4,-25.4 L-6,-30.4 Z M4.8,-33 L1.6,-28.6 L5,-25.8 L6.4,-30.4 Z",
                 colour)


def buttons(colour=WHITE):
    return group(seam("M2,-28 Q5,-12 3.6,8"),
                 studs(colour, (4.4, -22), (5, -15), (5.2, -8), (5, -1), radius=0.6))


def tie(colour):
    return patch("M.4,-29 L3.2,-29 L3,-26.4 L5.4,-14 L3.4,-10.6 L1,-14 L1,-26.4 Z", colour)


def jacket(fill, lapel, under, *on_shirt):
    return group(shirt(fill), patch(OPENING, under), *on_shirt, patch(LAPELS, lapel),
                 seam("M3.4,-7 L3.4,7 M-9,3 L-3,3.6"), studs(GOLD, (1.8, -4), (1.8, 0)))


def vest(fill):
    return patch("M-24,-34 L-5,-33 L3.4,-15 L5.6,-33 L24,-34 L24,20 L-24,20 Z", fill)


def bib(fill):
    return group(line("M-4,-22 L-4.6,-32 M8,-22 L5.4,-32", fill, 1.4),
                 patch("M-5,-23 L9,-23 L12,-6 L16,9 L-9,9 L-7,-6 Z", fill),
                 seam("M-1,-13 H7 V-8 Q3,-5 -1,-8 Z"))


def chain(size=2.6):
    return group(line("M-4,-31 Q3,-14 5.4,-31", GOLD, 1.2), trinket(oval(2.4, -21, size), GOLD, 0.4),
                 studs(WHITE, (1.7, -21.7), radius=0.6))


def trousers(fill, body=MAN, stripe=None):
    side = stripe and line("M-2.4,-4 L-1.6,30", stripe, 1.3)
    return {
        "hips": seat(body, fill, band(-5.6, -3, shadow(BLACK)), trinket(box(1.4, -5, 3.4, 2.4), GOLD, 0.2)),
        "hips_back": seat(body, fill, band(-5.6, -3, shadow(BLACK))),
        "thigh": (all_over(fill), side),
        "shin": (all_over(fill), side
                 or seam("M.8,4 L.8,22", 0.45, 0.25), seam(f"M-6,{body.shin.length + .6} H6", 1))
    }


def bermudas(fill):
    return {"hips": seat(MAN, fill), "thigh": sleeve(fill, 20), "shin": (band(16, 30, WHITE),)}


def long_sleeves(fill, cuff=WHITE, body=MAN):
    return {"upper_arm": (all_over(fill),), "forearm": sleeve(fill, body.forearm.length + 0.4, cuff)}


def suit(fill, lapel, under, *on_shirt, legs=None, shoe=BLACK, **more):
    return Outfit((jacket(fill, lapel, under, *on_shirt),), (shirt_back(fill), seam("M0,-30 V12")),
                  cut=JACKET, shoe=shoes(shoe), **trousers(legs or fill), **long_sleeves(fill), **more)


def casual(fill, *front, back=(), **rest):
    return Outfit((shirt(fill), *front), (shirt_back(fill), *back), **rest)


def _long_apron(fill, legs):
    flap = trinket("M-7,-7 L11,-7 L12.4,14 Q3,17 -8,14 Z", fill, 0.7)
    return {**trousers(legs), "hips": group(seat(MAN, legs), flap)}


HAWAIIAN = flowered(TEAL, WHITE, GOLD)
LUMBERJACK = plaid(RED, "#4a1030")
BRETON = striped(WHITE, NAVY, 4.4, 0.45)
PINSTRIPE = striped("#4a4668", SILVER, 3, 0.1, 90)
SEVEN = "M-3,-22 L5,-22 L0,-9"
SAFETY = (band(-13, -10, SILVER), band(-6, -3, SILVER))

MEN = {
    1: casual(HAWAIIAN, buttons(), collar(WHITE), cut=PAUNCH, upper_arm=sleeve(HAWAIIAN, 12),
              **bermudas(KHAKI), shoe=shoes(TAN)),
    2: suit(GREY, shadow(GREY, 0.2), WHITE, tie(SCARLET), shoe="#7a4428"),
    3: casual(GREEN, line(moved(SEVEN, 2), WHITE, 2.6), back=(line(SEVEN, WHITE, 2.6),),
              upper_arm=sleeve(WHITE, 11, GREEN), **trousers(DENIM), shoe=shoes(WHITE, GREEN)),
    4: casual(LUMBERJACK, buttons(), collar(RED), upper_arm=(all_over(LUMBERJACK),),
              forearm=sleeve(LUMBERJACK, 5, RED), **trousers(NAVY), shoe=shoes(TAN)),
    5: casual(
        WHITE, patch("M-24,-34 L-5,-33 L-1,-14 L-2,20 L-24,20 Z M24,-34 L6,-33 L10,-14 L12,20 L24,20 Z",
                     BLACK), studs(SILVER, (-5, -22), (-4, -16), (-4, -10)), cut=PAUNCH,
        back=(shirt_back(BLACK), trinket(star(0, -16, 6), ORANGE)), forearm=(band(11, 15, BLACK),),
        upper_arm=(trinket(star(0, 7, 2.8), RED, 0.3),), **trousers(DENIM), shoe=shoes(BLACK, GREY)),
    6: casual(WHITE, vest(chequered("#e8b23c", "#a85a2c", 7, 45)), collar(WHITE), bow_tie(TEAL, 1.8, -28),
              back=(shirt_back(chequered("#e8b23c", "#a85a2c", 7, 45)),), **long_sleeves(WHITE),
              **trousers("#7a5a44"), shoe=shoes(DENIM, WHITE)),
    7: casual("#2f6fe8", band(-20, -16, WHITE), seam("M2,-28 Q5,-12 3.6,8"),
              chain(1.6), back=(band(-20, -16, WHITE),), **long_sleeves("#2f6fe8"),
              **trousers("#2f6fe8", stripe=WHITE), shoe=shoes(WHITE, SILVER)),
    8: casual(BRETON, trinket("M-5,-32 L5,-32 L3,-27 L6,-21 L1,-25 Z", SCARLET, 0.4),
              upper_arm=sleeve(BRETON, 13), **trousers(WHITE), shoe=shoes(NAVY, WHITE)),
    9: casual(GREY, vest(ORANGE), *SAFETY, back=(shirt_back(ORANGE), *SAFETY), cut=PAUNCH,
              upper_arm=sleeve(GREY, 10), **trousers("#4f6a58"), shoe=shoes(GOLD)),
    10: suit(WHITE, SILVER, BLACK, patch("M-3,-33 L4,-33 L2.6,-22 Z", SKIN), collar(BLACK), shoe=SCARLET),
    15: suit(PURPLE, GOLD, PINK, patch("M-4,-33 L4.6,-33 L3,-17 Z", SKIN), chain(2.2), shoe=WHITE,
             over=(trinket("M-10,-18 L-8.6,-22 L-7.4,-19.4 L-6,-21 L-5.4,-17.4 Z", PINK, 0.35),)),
    16: suit(PINSTRIPE, BLACK, BLACK, tie(WHITE), over=(trinket(star(-7, -22, 2.4, 6, 0.7), SCARLET, 0.4),)),
    17: casual(POLICE_BLUE, buttons(GOLD), tie(NAVY), collar(highlight(POLICE_BLUE)),
               patch(box(-7, -19, 6, 6), POLICE_BLUE), trinket(star(9.6, -20, 3.6, 5, 0.6), GOLD, 0.4),
               band(1, 9, BLACK), patch(box(3, 1.6, 5, 4), GOLD), back=(band(1, 9, BLACK),), cut=PAUNCH,
               **trousers(NAVY, stripe=GOLD), shoe=shoes(BLACK),
               upper_arm=(*sleeve(POLICE_BLUE, 12, NAVY), patch("M-2,2 H2 V6 L0,8 L-2,6 Z", GOLD))),
    18: casual("#d8d4c4", bib("#3fae8a"), back=(band(-4, -2, "#3fae8a"),), upper_arm=sleeve("#d8d4c4", 10),
               forearm=(band(9, 20, GOLD),), **_long_apron("#3fae8a", DENIM), shoe=shoes(RED, WHITE)),
    19: casual(WHITE, collar(WHITE), bib(VELVET),
               back=(band(-4, -2, VELVET),), upper_arm=(all_over(WHITE),), forearm=sleeve(WHITE, 5),
               **_long_apron(VELVET, BLACK), shoe=shoes(BLACK, WHITE)),
    20: casual(WHITE, vest(SCARLET), studs(GOLD, (4, -11), (4, -6), (4, -1)),
               bow_tie(BLACK, 1.8, -28), back=(shirt_back(SCARLET),), **long_sleeves(WHITE, GOLD),
               **_long_apron(WHITE, BLACK), shoe=shoes(BLACK)),
    21: casual(CYAN, patch(box(-2, -30, 9, 40), BLACK), band(-13, -9, PINK), chain(3.4),
               back=(trinket(oval(0, -16, 7), BLACK), trinket(oval(0, -16, 2.4),
                                                              PINK)), upper_arm=(all_over(PINK),),
               forearm=sleeve(CYAN, 15, GOLD), **trousers(VIOLET, stripe=CYAN), shoe=shoes(WHITE, PINK, 1.1)),
    59: casual("#8f9a5a", line("M-1,-28 V-19 M5,-28 V-20", WHITE, 0.7), seam("M-4,-8 H9 L11,0 H-6 Z"),
               back=(patch("M-7,-32 Q0,-14 7,-32 Z", shadow("#8f9a5a", 0.15)),),
               **long_sleeves("#8f9a5a", GREY), **trousers(DENIM), shoe=shoes(WHITE, GREY)),
}


def _bouncer(front, back, legs, shoe=BLACK, **rest):
    return Outfit(wide(*front), wide(*back), shoe=shoes(shoe, size=1.2), **trousers(legs, BOUNCER), **rest)


def _shield(x, y, size):
    return group(patch(moved("M-1,-1 L0,-1.3 L1,-1 Q1,.7 0,1.3 Q-1,.7 -1,-1 Z", x, y, size, size), GOLD),
                 patch(star(x, y, size * 0.7), BLACK))


CHEST_MUSCLES = seam("M-7,-18 Q-2,-14.6 2.6,-18 Q7,-15 11,-18.6 M2.6,-24 V-18", 0.5, 0.6)
CHARCOAL = "#4c5078"

BOUNCERS = {
    1: _bouncer((shirt(CHARCOAL), CHEST_MUSCLES, _shield(7, -24, 2.4)),
                (shirt_back(CHARCOAL), _shield(0, -19, 5)), DENIM,
                upper_arm=(*sleeve(CHARCOAL, 9, GOLD), line("M-5,14 L-2,12 L1,15 L4,12 L7,14", NAVY, 1.1))),
    2: _bouncer((shirt("#5f7f48"), patch(box(-1, -29, 7, 40), BLACK), collar(ORANGE), _shield(9, -24, 2)),
                (shirt_back("#5f7f48"), _shield(0, -19, 5)), BLACK, TAN,
                **long_sleeves("#5f7f48", BLACK, BOUNCER)),
    3: _bouncer((jacket(CHARCOAL, BLACK, WHITE, tie(SCARLET)),), (shirt_back(CHARCOAL), seam("M0,-30 V12")),
                CHARCOAL, **long_sleeves(CHARCOAL, WHITE, BOUNCER)),
    4: _bouncer((jacket(WHITE, sequined(GOLD), BLACK, chain()),), (shirt_back(WHITE), _shield(0, -19, 5)),
                BLACK, GOLD, **long_sleeves(WHITE, GOLD, BOUNCER)),
    59: _bouncer((shirt("#c8503c"), CHEST_MUSCLES, band(-12, -9, WHITE)),
                 (shirt_back("#c8503c"), band(-12, -9, WHITE)), GREY, WHITE,
                 **long_sleeves("#c8503c", GREY, BOUNCER)),
}
