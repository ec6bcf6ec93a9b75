"""What the women wear: stage costumes, bar uniforms and the celebrity's wardrobe."""

from svgkit import CYAN, GOLD, GREEN, PINK, RED, VELVET, group, line, shadow

from . import hair
from .bodies import WOMAN, Outfit, all_over, heels, seat, sleeve
from .drawing import (BLACK, SILVER, SKIN, WHITE, band, box, chequered, cluster, dotted, feather, fishnet,
                      flowered, form, ink, leopard, mirrored, moved, oval, patch, polar, seam, sequined, star,
                      striped, studs, trinket)

DENIM, NAVY, VIOLET, TEAL, TAN, SCARLET = "#4f86d9", "#2b4aa0", "#9a55f0", "#1fb8b0", "#c47f42", "#ec2244"

# The celebrity's own colour.
SAPPHIRE = "#2f6cf0"

NECKLINES = {
    "sweetheart": "M-14,-15 L-7,-15.5 C-4,-19 1,-18.4 3.4,-15 C5,-18.6 9,-19 14,-16",
    "halter": "M-14,-12 L-7,-14 L-2.8,-24 Q0,-22 3,-24 L9,-18 L14,-17",
    "scoop": "M-14,-25 L-4.6,-25 C-4,-16 7,-15.6 5.4,-25 L14,-25",
    "one_shoulder": "M-14,-15 L-7,-15.5 Q0,-18 4,-25 L14,-25",
    "high": "M-14,-25 L-3,-26 Q0,-24.5 3,-26 L14,-25",
}
BUST = seam("M-4,-10.4 Q-.5,-7 3.2,-10.6 M5,-9.6 Q6,-8.4 7.4,-8.2", 0.55, 0.45)
CROPPED, WAIST = -6, 9


def top(neckline, fill, hem=WAIST, *more, trim=None):
    """The `chest` and `back` of an outfit."""
    below = f" L14,{hem - 1} Q0,{hem + 1.6} -14,{hem - 1} Z"
    behind = NECKLINES["high"] if neckline in ("high", "scoop") else "M-14,-15.5 Q0,-11 14,-15.5"
    return {
        "chest": (patch(NECKLINES[neckline] + below, fill), trim
                  and line(NECKLINES[neckline], trim, 1.2), BUST, *more),
        "back": (patch(behind + below, fill), trim and line(behind, trim, 1.2))
    }


def shorts(fill, belt=None, high=True):
    d = f"{WOMAN.hips} L11.2,2 Q6,2 2.6,6.4 L0,6.4 Q-4,2.6 -11.2,2.6 Z"
    waist = -20 if high else -8.4
    return form(d, SKIN, band(waist, 12, fill), belt and band(-9.4, -7, belt), depth=2.6, edge=1)


def skirt(fill, length=9, flare=15, *paint):
    d = (
        f"M{-flare},{length - 2} C-12,-5 -6.6,-8.5 -5.5,-13 Q0,-17 5.7,-13 C6.8,-8.5 12,-5 "
        f"{flare},{length - 2} "
        f"Q0,{length + 3} {-flare},{length - 2} Z")
    folds = seam(f"M-4,-4 L-7,{length} M2,-3 L2.4,{length} M6,-5 L9.6,{length - 1}", 0.5, 0.3)
    return form(d, fill, folds, *paint, depth=3)


def fringed(colour, base, length=15, belt=GOLD):
    strips = (trinket(feather(x, -7, length + 2 - abs(x) * 0.2, 180 - x * 3.4, 13), colour, 0.55)
              for x in (-7.5, 7.5, -5, 5, -2.5, 2.5, 0))
    return group(shorts(base), *strips,
                 trinket("M-8.6,-8.6 Q0,-6 8.8,-8.6 L9.6,-6.4 Q0,-3.6 -9.6,-6.4 Z", belt))


def apron(fill, under):
    return group(under,
                 form("M-4,-9 L8,-9 L10.6,5 Q3,10 -5,6 Z", fill, seam("M0,-2 H6 V2 Q3,4 0,2 Z"), edge=0.6),
                 trinket("M-7,-11 Q0,-9.4 7,-11 L7.8,-9 Q0,-7.4 -7.8,-9 Z", fill, 0.5))


def boots(colour, cuff=None, height=6):
    return {
        "shoe": heels(colour, boot=True),
        "shin": (band(height, 40, colour), cuff and band(height, height + 2.6, cuff))
    }


def thigh_boots(colour, cuff):
    return {
        "shoe": heels(colour, boot=True),
        "shin": (all_over(colour),),
        "thigh": (band(17, 40, colour), band(16, 18.4, cuff))
    }


def tights(fill):
    return {"thigh": (all_over(fill),), "shin": (all_over(fill),)}


def gloves(colour):
    return {"upper_arm": (band(11, 30, colour),), "forearm": (all_over(colour),)}


def bangle(colour):
    return (band(11.4, 14.4, colour),)


def bow_tie(colour, x=1.6, y=-22.6):
    return trinket(moved("M0,0 L-3.4,-1.8 L-3.4,1.8 L3,-1.7 L3,1.7 Z", x, y), colour, 0.45)


def necklace(colour, gem):
    return group(line("M-3,-24 Q2,-17 3.4,-24", colour, 0.9), trinket(star(1.5, -20, 1.8, 4, 0.7), gem, 0.3))


def waistcoat(colour, buttons):
    return group(patch("M-14,-25 L-4,-25 L3.4,-9.6 L6,-25 L14,-25 L14,9 L-14,9 Z", colour), BUST,
                 studs(buttons, (3.2, -7), (2.8, -4), (2.6, -1)))


def garland(colour, size, droop=9):
    puffs = [
        oval(0.6 + 7 * x, -23 + droop * (1 - x * x), size) for x in (-1, 1, -.85, .85, -.6, .6, -.25, .25)
    ]
    return cluster(puffs, colour, 0.6, size * 0.3)


def fan(colours, length, spread=100, count=9):
    turns = sorted((-spread + 2 * spread * i / (count - 1) for i in range(count)), key=abs, reverse=True)
    return group(
        *(group(form(feather(0, -8, length, turn, 24), colours[i // 2 % len(colours)], depth=1.6, edge=0.9),
                trinket(oval(*polar(0, -8, length * 0.78, turn), 1.5), GOLD, 0.3))
          for i, turn in enumerate(turns)))


def pair(d, colour, veins):
    return group(*(form(side(d), colour, seam(side(veins), 0.6, 0.4)) for side in (str, mirrored)))


def _on_head(d, colour, *paint):
    return form(d, colour, *paint, depth=6, edge=3.4)


def _head_pair(d, colour):
    return group(_on_head(d, colour), _on_head(mirrored(d), colour))


def _tail(colour):
    d = "M-4,8 C-16,18 -26,10 -22,0 C-20,-5 -23,-9 -26,-8"
    return group(ink(d, 2.2), line(d, colour, 2.2))


def _boa(colour):
    return cluster([
        oval(x, y, 3.3) for x, y in ((9, -21), (10.6, -16), (-9, -2), (-8.4, -7), (-8, -12), (-7.4, -17),
                                     (5.6, -23.4), (-5.6, -22))
    ], colour, 0.7)


ANGEL_WING = ("M2,-16 C10,-34 26,-40 33,-36 C34,-30 31,-27 29,-26 C32,-22 28,-17 25,-17 C26,-12 21,-9 18,-10 "
              "C17,-4 8,-4 2,-10 Z")
BAT_WING = "M2,-16 L18,-35 Q30,-30 33,-17 Q26,-21 23,-12 Q17,-17 13,-7 Q8,-12 2,-9 Z"
TOP_HAT = group(
    _on_head("M-46,-50 Q-4,-68 36,-62 Q4,-40 -46,-50 Z", BLACK),
    _on_head("M-30,-55 L-40,-100 Q-14,-114 16,-108 L20,-60 Q-4,-50 -30,-55 Z", BLACK,
             line("M-36,-62 Q-4,-58 24,-68", SCARLET, 10)))
CROWN = _on_head("M-24,-54 L-34,-90 L-14,-74 L2,-100 L16,-74 L36,-88 L28,-52 Q2,-62 -24,-54 Z", GOLD,
                 studs(SCARLET, (2, -70), radius=6), studs(CYAN, (-17, -64), (21, -63), radius=4))
HALO = group(ink(oval(0, -82, 30, 8), 6), line(oval(0, -82, 30, 8), GOLD, 6))
SAILOR_CAP = _on_head("M-34,-48 L-44,-70 Q-26,-72 -22,-76 Q-2,-90 18,-78 L36,-76 L30,-54 Q0,-60 -34,-48 Z",
                      WHITE, line("M-38,-56 Q0,-68 34,-62", NAVY, 5))
LACING = line("M1,-9 L4.6,-7 L.8,-5 L4.2,-3 L.8,-1 L4,1", GOLD, 0.6)

OUTFITS = {
    1: Outfit(**top("scoop", PINK, CROPPED, trinket(star(3, -13, 2.6), WHITE, 0.1)),
              hips=shorts(DENIM, WHITE, high=False), shoe=heels(PINK), forearm=bangle(GOLD)),
    2: Outfit(**top("halter", CYAN, CROPPED, band(-8, -6, WHITE)), hips=shorts(VIOLET, CYAN, high=False),
              forearm=bangle(WHITE), **boots(WHITE, VIOLET)),
    3: Outfit(**top("sweetheart", dotted(SCARLET, WHITE)), over=(necklace(WHITE, WHITE),),
              hips=skirt(dotted(SCARLET, WHITE), 10, 17, band(-12, -8.6, WHITE)), shoe=heels(SCARLET)),
    4: Outfit(**top("one_shoulder", leopard()), hips=skirt(leopard(), 9, 12.4),
              upper_arm=(band(7, 9, GOLD),), forearm=bangle(GOLD), shoe=heels(BLACK)),
    5: Outfit(**top("scoop", chequered(RED, WHITE, 3.4), CROPPED), hips=fringed(TAN, DENIM, 11, shadow(TAN)),
              over=(trinket("M-3.4,-24.6 L4,-24.6 L2,-18.6 Z", CYAN),), hat=hair.brimmed(TAN, CYAN, 74)[0],
              **boots(TAN, WHITE, 10)),
    6: Outfit(**top("scoop", striped(WHITE, NAVY, 3.2, 0.4)), over=(bow_tie(SCARLET, 2.4, -17.4),),
              hips=group(shorts(NAVY), studs(GOLD, (-1, -7), (5, -7), (-1.6, -3), (6, -3))),
              hips_back=shorts(NAVY), upper_arm=sleeve(WHITE, 6, NAVY), shoe=heels(WHITE), hat=SAILOR_CAP),
    7: Outfit(**top("halter", sequined(VIOLET)), hips=shorts(sequined(VIOLET), GREEN), forearm=bangle(GREEN),
              thigh=(all_over(PINK),), shin=(all_over(PINK), band(10, 30, striped(GREEN, GOLD, 3.4))),
              shoe=heels(VIOLET, boot=True)),
    8: Outfit(**top("sweetheart", flowered("#ff8a2a", WHITE, PINK), CROPPED), over=(garland(PINK, 1.9, 6),),
              over_back=(garland(PINK, 1.9, 1),), hips=fringed(GREEN, shadow(GREEN), 22, PINK),
              forearm=bangle(PINK), shin=(band(22, 24.6, PINK),), shoe=heels(GOLD)),
    9: Outfit(**top("sweetheart", BLACK, WAIST, seam("M3.4,-15 L2.4,4"), trim=PINK),
              over=(necklace(PINK, GOLD),), hips=seat(WOMAN, BLACK, band(-8, -5.6, PINK)), **gloves(PINK),
              **tights(BLACK), shoe=heels(PINK, boot=True), hat=_head_pair("M12,-58 L42,-88 L46,-42 Z",
                                                                           PINK), wings=_tail(PINK)),
    10: Outfit(
        **top("high", GOLD, CROPPED, band(-16, -11, chequered(WHITE, BLACK)),
              seam("M1.6,-25 L3.4,-6")), hips=skirt(chequered(WHITE, BLACK, 6), 7, 13.4, band(-16, -8, GOLD)),
        upper_arm=sleeve(GOLD, 7, BLACK), forearm=bangle(BLACK), **thigh_boots(GOLD, BLACK)),
    11: Outfit(**top("sweetheart", SCARLET, WAIST, LACING, trim=BLACK), hips=shorts(SCARLET, BLACK),
               **gloves(SCARLET), **thigh_boots(SCARLET, BLACK),
               wings=group(_tail(SCARLET), pair(BAT_WING, VELVET, "M18,-35 L23,-12 M18,-35 L13,-7")),
               hat=_head_pair("M16,-56 Q34,-64 32,-86 Q54,-66 36,-44 Z", SCARLET)),
    12: Outfit(**top("sweetheart", WHITE, trim=GOLD), hips=fringed(WHITE, WHITE, 17), forearm=bangle(GOLD),
               shin=(line("M-4,12 L4,16 L-4,20 L4,24", GOLD, 0.9),), shoe=heels(GOLD), hat=HALO,
               wings=pair(ANGEL_WING, WHITE, "M10,-20 L29,-26 M10,-17 L25,-17 M9,-14 L18,-10")),
    13: Outfit(chest=(all_over(WHITE), waistcoat(BLACK, GOLD)), back=(band(-24, 9, BLACK),),
               over=(bow_tie(SCARLET),), hips=shorts(BLACK, SCARLET), forearm=bangle(WHITE),
               **tights(fishnet()), shoe=heels(SCARLET), hat=TOP_HAT,
               wings=pair("M0,0 L8,0 Q15,14 13,32 Q4,22 0,8 Z", SCARLET, "M5,4 L11,24")),
    14: Outfit(**top("halter", TEAL, CROPPED, studs(GOLD, *((x, -6.4) for x in range(-6, 8, 2))),
                     trim=GOLD), hips=fringed(GOLD, TEAL, 8), upper_arm=(band(6, 8.4, GOLD),),
               forearm=(band(8, 14.4, GOLD),), thigh=(all_over(striped(TEAL, "#6fe8dc", 3, turn=90)),),
               shoe=heels(GOLD), shin=(band(-9, 22, striped(TEAL, "#6fe8dc", 3, turn=90)), band(21, 24,
                                                                                                GOLD))),
    15: Outfit(
        **top("high", SILVER, WAIST, line("M-7,-20 L3,-8 L9,-19 M3,-8 L2,4", CYAN, 1.7),
              trinket(oval(3.4, -15, 2), PINK)), hips=skirt(SILVER, 5, 18, line("M-18,2 Q0,8 18,2", CYAN, 2)),
        upper_arm=sleeve(SILVER, 5, CYAN), forearm=(band(4, 15, SILVER), band(4, 6, CYAN)),
        **thigh_boots(SILVER, CYAN), hat=group(ink("M-30,-52 L-42,-86 M26,-54 L38,-88", 2),
                                               trinket(oval(-42, -88, 8), CYAN, 3),
                                               trinket(oval(38, -90, 8), CYAN, 3))),
    16: Outfit(**top("sweetheart", sequined(PINK), CROPPED, trim=GOLD),
               over=(necklace(GOLD, CYAN),), hips=fringed(CYAN, PINK, 13), forearm=(band(8, 14.4, GOLD),),
               **boots(PINK, GOLD, 4), wings=fan((PINK, CYAN), 44), hat=hair.plume(CYAN)[0]),
    17: Outfit(**top("sweetheart", sequined(GOLD), trim=WHITE),
               over=(necklace(WHITE, SCARLET),), hips=fringed(GOLD, GOLD, 16, SCARLET), **gloves(WHITE),
               **thigh_boots(GOLD, WHITE), wings=fan((GOLD, WHITE), 52, 115, 11), hat=CROWN),
    41: Outfit(**top("scoop", "#3fbf8f"), upper_arm=sleeve("#3fbf8f", 7),
               hips=apron(WHITE, seat(WOMAN, DENIM)), hips_back=seat(WOMAN, DENIM, band(-11, -9, WHITE)),
               thigh=(all_over(DENIM),), shin=sleeve(DENIM, 16, "#a8c8f5"), shoe=heels(WHITE)),
    42: Outfit(chest=(band(-23.4, 9, WHITE), waistcoat(SCARLET, GOLD)), back=(band(-24, 9, SCARLET),),
               upper_arm=sleeve(WHITE, 9), hips=apron(WHITE, skirt(BLACK, 11, 14)),
               hips_back=skirt(BLACK, 11, 14), shoe=heels(SCARLET)),
    43: Outfit(chest=(band(-25, 9, WHITE), waistcoat(BLACK, SILVER)), back=(band(-24, 9, BLACK),),
               over=(bow_tie(PINK),), upper_arm=(all_over(WHITE), band(7, 9, PINK)),
               forearm=sleeve(WHITE, 6), hips=apron(PINK, seat(WOMAN, BLACK)), hips_back=seat(WOMAN, BLACK),
               **tights(BLACK), shoe=heels(PINK)),
    44: Outfit(chest=(band(-25, 9, WHITE), waistcoat(sequined(GOLD),
                                                     BLACK)), back=(band(-24, 9, sequined(GOLD)),),
               over=(bow_tie(VIOLET),), upper_arm=(all_over(VIOLET),),
               forearm=sleeve(VIOLET, 14, GOLD), hips=skirt(VIOLET, 12, 13,
                                                            line("M-14,10 Q0,14 14,10", GOLD, 2)),
               **tights(fishnet()), shoe=heels(GOLD)),
    51: Outfit(**top("sweetheart", sequined(SAPPHIRE), trim=GOLD), over=(_boa(WHITE), necklace(WHITE, CYAN)),
               over_back=(garland(WHITE, 3.2, 5),), hips=fringed(GOLD, SAPPHIRE, 15, SAPPHIRE),
               **gloves(SAPPHIRE), **tights(fishnet()), shoe=heels(GOLD)),
    52: Outfit(**top("halter", sequined("#b8e8ff"), trim=WHITE), hips=fringed(WHITE, "#b8e8ff", 15, CYAN),
               **gloves(WHITE), **thigh_boots(WHITE, CYAN), wings=fan((WHITE, "#b8e8ff"), 42, 120)),
    53: Outfit(
        **top("sweetheart", sequined(SAPPHIRE)), over=(necklace(WHITE, CYAN), _boa(WHITE)),
        over_back=(garland(WHITE, 3.6, 6),), **gloves(BLACK), shoe=heels(GOLD),
        hips=form(f"{WOMAN.hips} C11.4,6 10,10 9,12 L4,8 L0,22 Q-6,26 -12,22 Q-10,10 -11,0.5 Z",
                  sequined(SAPPHIRE), band(-11, -8.6, GOLD), depth=3)),
    59: Outfit(**top("high", "#b79af0", WAIST, patch(box(0.6, -24, 4.6, 34), WHITE)),
               over=(garland(PINK, 2.1, 2),), over_back=(garland(PINK, 2.1,
                                                                  1),), upper_arm=(all_over("#b79af0"),),
               forearm=sleeve("#b79af0", 14, WHITE), hips=seat(WOMAN, DENIM, band(-11, -8.6, TAN)),
               thigh=(all_over(DENIM),), shin=(all_over(DENIM), band(15, 40,
                                                                      TAN)), shoe=heels(TAN, boot=True)),
}
