"""Hair styles, and what else is worn on a head, in the units of faces.py."""

from dataclasses import dataclass

from svgkit import CYAN, GOLD, INK, PINK, RED, circle, clipped, group, highlight, line, linear, path, shadow

from .drawing import (BLACK, SILVER, WHITE, feather, form, ink, lit, mirrored, moved, oval, polar, star,
                      trinket)


@dataclass(frozen=True)
class Style:
    # Over the forehead; what stands on top, seen from both sides; what hangs behind and swings.
    fringe: str = None
    top: tuple = ()
    long: tuple = ()
    strands: str = ""
    # The back of the head.
    nape: str = None


def _curls(x, y, radius, size, start=0, end=360, count=12):
    return tuple(
        oval(*polar(x, y, radius, start + (end - start) * i / count), size) for i in range(count + 1))


CROWN = "M-38,26 C-60,-4 -52,-63 2,-63 C38,-63 57,-36 45,4 "
SIDE_LOCK = " C-26,4 -28,16 -38,26 Z"
SWEPT = CROWN + "C42,-12 37,-26 27,-35 C16,-22 -8,-20 -27,-9" + SIDE_LOCK
BANGS = CROWN + "L41,-17 L26,-19 L23,-29 L20,-20 C6,-22 -12,-21 -27,-16" + SIDE_LOCK
PARTED = CROWN + "C41,-16 27,-24 14,-41 C5,-26 -14,-22 -27,-9" + SIDE_LOCK
PULLED = "M-41,4 C-56,-22 -42,-60 2,-60 C34,-60 50,-36 42,-8 C38,-24 30,-33 14,-35 C-8,-36 -24,-24 -30,2 Z"
PIXIE = ("M-41,6 C-60,-14 -52,-46 -38,-52 L-44,-62 C-10,-74 44,-70 54,-30 L46,-33 C50,-22 48,-12 44,-4 "
         "C40,-14 36,-20 30,-26 L28,-16 C20,-20 12,-26 8,-32 L2,-19 C-8,-22 -14,-26 -16,-31 "
         "C-26,-20 -26,-4 -28,14 L-33,0 Z")
WAVE = CROWN + "C44,-12 40,-28 30,-38 C28,-20 14,-22 2,-22 C-12,-22 -14,-10 -27,-8" + SIDE_LOCK
NAPE = ("M-44,10 C-58,-20 -44,-62 2,-62 C38,-62 55,-36 43,-8 C34,-8 24,-4 20,8 C16,24 6,38 -10,40 "
        "C-28,40 -40,28 -44,10 Z")
SWEPT_STRANDS = "M24,-46 C6,-36 -24,-36 -38,-8 M18,-54 C-6,-52 -32,-46 -44,-20 M32,-44 Q44,-32 45,-16"
PARTED_STRANDS = "M12,-52 C0,-36 -26,-34 -38,-6 M18,-50 Q36,-36 44,-18 M14,-42 L10,-60"
PULLED_STRANDS = "M10,-38 Q-8,-52 -30,-46 M-12,-32 Q-26,-38 -42,-28 M26,-36 Q20,-52 4,-57"
BANGS_STRANDS = "M-12,-24 Q-14,-42 -4,-54 M6,-24 Q6,-40 6,-52 M34,-22 Q34,-40 22,-52 M-36,4 Q-44,-24 -30,-44"

DOME = "C34,-68 -34,-68 -46,-30 Z"
STRAIGHT = "M-48,-24 C-58,20 -58,62 -52,100 L-40,92 L-30,104 L28,98 L36,88 L46,94 C52,60 52,10 46,-24 " + DOME
WAVY = (
    "M-46,-30 C-66,-6 -52,16 -64,36 C-74,56 -56,66 -62,86 C-50,104 -30,96 -22,88 L26,86 C40,98 60,86 54,68 "
    "C50,56 64,44 56,26 C50,12 58,-10 46,-30 " + DOME)
BOB = "M-48,-26 C-64,6 -62,36 -44,50 L38,50 C56,40 58,4 46,-26 " + DOME
FLIP = ("M-48,-26 C-60,4 -46,34 -72,36 C-70,60 -44,62 -26,54 L30,54 "
        "C48,62 68,52 68,32 C46,34 58,2 46,-26 " + DOME)
PONYTAIL = "M-22,-56 C-40,-92 -86,-76 -82,-30 C-80,0 -66,20 -80,54 C-46,42 -40,8 -44,-30 Z"
BUNCH = "M-40,-40 C-70,-52 -82,-16 -74,14 C-70,32 -76,44 -82,52 C-52,52 -42,22 -42,-10 Z"
PLAIT = tuple(oval(-44 - 2 * i, 22 + 16 * i, 13 - i, 12)
              for i in range(5)) + (feather(-52, 90, 30, 185, 28),)
LOCS = tuple(feather(x, -30, 128 - abs(x) * 0.3, 180 - x * 0.25, 10) for x in (-40, 36, -30, 26, -16, 10))

WOMEN = {
    "waves": Style(SWEPT, (), (WAVY,), SWEPT_STRANDS, NAPE),
    "straight": Style(BANGS, (), (STRAIGHT,), BANGS_STRANDS, NAPE),
    "sleek": Style(PARTED, (), (STRAIGHT,), PARTED_STRANDS, NAPE),
    "bob": Style(BANGS, (), (BOB,), BANGS_STRANDS, NAPE),
    "side_bob": Style(SWEPT, (), (BOB,), SWEPT_STRANDS, NAPE),
    "flip": Style(PARTED, (), (FLIP,), PARTED_STRANDS, NAPE),
    "ponytail": Style(PULLED, (), (PONYTAIL,), PULLED_STRANDS, NAPE),
    "afro": Style(PULLED, (oval(-3, -22, 54),) + _curls(-3, -22, 50, 17, -130, 115, 10), (), "", NAPE),
    "pixie": Style(PIXIE, (), (), "M-26,-54 Q-2,-52 6,-36 M4,-60 Q26,-50 30,-30", NAPE),
    "bun": Style(PULLED, (oval(-14, -68, 23, 20),), (), PULLED_STRANDS + " M-28,-68 Q-16,-84 0,-72", NAPE),
    "buns": Style(PARTED, (oval(-40, -54, 20), oval(36, -58, 18)), (), PARTED_STRANDS, NAPE),
    "beehive": Style(SWEPT, (oval(-6, -58, 39, 40),), (BUNCH,), SWEPT_STRANDS + " M-34,-70 Q-6,-90 24,-72",
                     NAPE),
    "plait": Style(PARTED, (), PLAIT, PARTED_STRANDS, NAPE),
    "curls": Style(SWEPT, _curls(0, -14, 44, 16, -90, 80, 6), _curls(-2, 22, 46, 19, 60, 300, 9), "", NAPE),
    "locs": Style(PULLED, (), LOCS, PULLED_STRANDS, NAPE),
    "victory_rolls": Style(PULLED, (oval(-20, -54, 24, 21), oval(24, -54, 22, 20)), (FLIP,),
                           "M-30,-50 C-34,-68 -8,-70 -12,-52 Q-18,-46 -22,-54 M34,-50 C36,-68 12,-68 16,-52",
                           NAPE),
    "diva": Style(WAVE, (oval(-8, -42, 46, 32),), (moved(WAVY, 0, 2, 1.12, 1.12),),
                  SWEPT_STRANDS + " M26,-42 C22,-70 -10,-72 -30,-60", NAPE),
    "diva_tail": Style(WAVE, (oval(-12, -64, 22, 16),), (moved(PONYTAIL, 8, 2, 1.2, 1.4),), SWEPT_STRANDS,
                       NAPE),
}

TEMPLE = " C-20,-30 -24,-20 -25,-8 L-25,10 L-31,10 L-33,-2 L-41,2 Z"
SHORT_NAPE = ("M-42,8 C-52,-22 -40,-58 2,-58 C32,-58 47,-38 41,-14 L38,6 L32,-4 C22,-6 18,4 16,14 "
              "C8,30 -32,36 -42,8 Z")
CROP = "M-41,2 C-50,-26 -38,-58 2,-58 C30,-58 45,-42 41,-20 C34,-34 12,-36 -12,-33" + TEMPLE
SIDE_PART = "M-41,2 C-54,-26 -42,-58 -16,-58 C4,-72 54,-62 45,-22 C32,-24 6,-28 -14,-38" + TEMPLE
QUIFF = ("M-41,2 C-54,-24 -46,-54 -22,-62 C0,-72 26,-88 50,-74 C66,-62 54,-40 40,-30 C28,-36 16,-28 10,-26 "
         "C4,-32 -6,-36 -14,-35" + TEMPLE)
SPIKES = (
    "M-41,2 L-52,-24 L-44,-28 L-50,-52 L-32,-50 L-28,-74 L-10,-60 L4,-80 L14,-60 L36,-72 L34,-52 L54,-50 "
    "L41,-22 L28,-32 L18,-26 L6,-34 L-12,-31" + TEMPLE)
FLAT_TOP = "M-41,2 L-44,-66 Q0,-76 42,-66 L41,-24 C30,-34 10,-35 -12,-33" + TEMPLE
MOP = ("M-44,14 C-62,-20 -44,-64 2,-64 C40,-64 56,-36 46,-10 L36,-22 L28,-14 L18,-24 L6,-15 L-4,-25 L-16,-15 "
       "L-24,-20 L-28,2 Z")
HORSESHOE = "M-41,4 C-54,-8 -50,-30 -36,-34 C-26,-28 -24,-14 -26,8 L-32,-2 Z"
HORSESHOE_NAPE = ("M-42,8 C-48,-6 -46,-18 -42,-24 C-20,-10 20,-12 42,-24 L38,4 L30,-4 C20,0 16,34 "
                  "-14,30 Q-36,28 -42,8 Z")
MOHAWK = ("M-34,-36 L-52,-56 L-30,-56 L-34,-82 L-12,-66 L-2,-92 L10,-66 L30,-82 L28,-40 "
          "Q12,-30 4,-44 Q-16,-52 -34,-36 Z")
COMBED = "M-10,-44 Q14,-56 38,-40 M-22,-44 Q-36,-34 -38,-14"

MEN = {
    "bald": Style(),
    "crop": Style(CROP, nape=SHORT_NAPE),
    "side_part": Style(SIDE_PART, strands=COMBED, nape=SHORT_NAPE),
    "quiff": Style(
        QUIFF, (moved(oval(22, -58, 30, 18)),), nape=SHORT_NAPE,
        strands="M10,-32 C14,-56 30,-66 46,-62 M-6,-40 C-2,-58 14,-72 34,-74 M-20,-42 Q-34,-36 -40,-16"),
    "spikes": Style(SPIKES, (SPIKES,), nape=SHORT_NAPE),
    "flat_top": Style(FLAT_TOP, (FLAT_TOP,), strands="M-24,-64 V-50 M-4,-66 V-52 M18,-66 V-52",
                      nape=SHORT_NAPE),
    "mop": Style(MOP, strands=BANGS_STRANDS, nape=NAPE),
    "mullet": Style(SIDE_PART, (), ("M-44,-20 C-56,10 -48,34 -62,52 L-44,52 L-42,64 L10,56 L20,-20 Z",),
                    COMBED, SHORT_NAPE),
    "horseshoe": Style(HORSESHOE, nape=HORSESHOE_NAPE),
    "afro": Style(CROP, (oval(-2, -32, 44),) + _curls(-2, -30, 40, 15, -115, 95, 9), nape=SHORT_NAPE),
    "mohawk": Style(MOHAWK, (MOHAWK,)),
    "knot": Style(CROP, (oval(-26, -62, 15),), strands=PULLED_STRANDS, nape=SHORT_NAPE),
    "locs": Style(CROP, (), tuple(moved(d, -4, -8, 1, 0.75) for d in LOCS), PULLED_STRANDS, SHORT_NAPE),
}

SHEEN = "M-40,-30 C-30,-52 0,-58 26,-50 C4,-50 -4,-46 -8,-42 L-12,-46 L-20,-37 L-24,-42 Z"


def locks(shapes, colour, edge, *paint):
    """Hair made of several masses inside one outline."""
    filled = (group(path(d, colour), clipped(path(d), *paint, lit(d, 7, 0.7))) for d in shapes)
    return group(*(ink(d, edge) for d in shapes), *filled)


def combing(strands, colour):
    return group(path(SHEEN, highlight(colour, 0.5), opacity=0.8), strands
                 and line(strands, shadow(colour, 0.5), 2))


# Worn things. Each gives its drawing from the front, or that and its drawing from behind.


def _solid(d, colour, *paint):
    return form(d, colour, *paint, depth=6, drop=0.4, edge=3.2)


def hoops(colour=GOLD):
    return group(ink(oval(-37, 30, 8, 10), 3.4), line(oval(-37, 30, 8, 10), colour, 3.4))


def ear_ring():
    return group(ink(oval(-38, 21, 4, 5), 2.6), line(oval(-38, 21, 4, 5), GOLD, 2.6))


def drop_earring(colour):
    return trinket("M-37,17 L-30,32 L-37,42 L-44,32 Z", colour, 2)


def glasses(frame, lens=WHITE, opacity=0.2):
    lenses = f"{oval(-6, 4, 16, 14)} {oval(30, 4, 12.5, 13.5)}"
    return group(path(lenses, lens, opacity=opacity),
                 line(f"{lenses} M10,2 Q14,-1 17,2 M-22,1 L-36,-1", frame, 3.4))


def shades(top=INK, bottom="#5a3a9a", frame=INK, lift=0):
    lenses = moved("M-24,-7 L10,-6 C11,22 -24,24 -24,-7 Z M17,-6 L45,-7 C46,22 17,22 17,-6 Z", 0, lift)
    return group(ink(lenses, 2.6), path(lenses, linear((0, top), (1, bottom)), stroke=frame,
                                        stroke_width=2.6),
                 line(moved("M-36,-4 L-24,-6 L44,-6", 0, lift), frame, 3),
                 line(moved("M-16,7 L-8,-2 M-9,9 L0,-2 M24,7 L31,-2", 0, lift), WHITE, 2.2, opacity=0.65))


def headband(colour):
    d = "M-45,-16 C-30,-42 18,-48 43,-28 L40,-39 C16,-58 -30,-52 -47,-28 Z"
    return (trinket(d, colour, 2.2),) * 2


def flower(colour):
    petals = (trinket(oval(*polar(-34, -32, 10, 72 * i), 8), colour, 1.8) for i in range(5))
    return group(*petals, circle(-34, -32, 5, GOLD))


def hair_tie(colour):
    return (trinket(oval(-30, -54, 9, 8), colour, 2),) * 2


def tiara():
    crown = trinket("M-20,-50 L-22,-68 L-8,-60 L6,-82 L18,-60 L32,-66 L30,-48 Q6,-58 -20,-50 Z", SILVER, 2.4)
    return group(crown, circle(6, -63, 4.5, CYAN)), crown


def plume(colour):
    feathers = group(*(_solid(feather(-22, -52, 58, turn, 22), colour) for turn in (-48, 4, -22)),
                     trinket(star(-22, -52, 12), GOLD, 2))
    return feathers, feathers


def cap(colour, peak_colour, backwards=False):
    dome = _solid("M-44,-16 C-50,-70 42,-76 43,-24 Q0,-34 -44,-16 Z", colour,
                  line("M0,-62 Q-12,-46 -12,-26", INK, 1.5))
    peak = "M2,-28 C24,-40 58,-36 72,-20 C50,-14 26,-20 2,-28 Z"
    if backwards:
        return (group(_solid(moved(mirrored(peak), -6, 4), peak_colour),
                      dome), group(dome, _solid(moved(mirrored(peak), 4, 8), peak_colour)))
    return group(dome, _solid(peak, peak_colour)), group(_solid(peak, peak_colour), dome)


def beanie(colour):
    hat = group(_solid("M-42,-26 C-50,-86 40,-86 41,-32 Z", colour),
                _solid("M-46,-14 L-46,-32 Q0,-50 44,-38 L44,-22 Q0,-34 -46,-14 Z", highlight(colour, 0.2)))
    return hat, hat


def brimmed(colour, ribbon, brim=66):
    hat = group(
        _solid(f"M{-brim},-34 C-40,-40 40,-48 {brim},-42 C50,-16 -46,-12 {-brim},-34 Z", colour),
        _solid("M-38,-34 L-32,-76 Q-14,-84 0,-76 Q16,-86 30,-78 L38,-38 Q0,-26 -38,-34 Z", colour,
               line("M-40,-40 Q0,-32 40,-44", ribbon, 11)))
    return hat, hat


def police_cap():
    navy = "#2b4aa0"
    top = _solid("M-42,-30 L-56,-52 C-40,-74 20,-92 56,-66 L42,-34 Z", navy)
    ribbon = _solid("M-43,-18 L-43,-34 Q4,-48 43,-38 L43,-24 Z", BLACK,
                    line("M-20,-30 Q10,-38 42,-31", GOLD, 3))
    peak = _solid("M-18,-24 C10,-36 46,-32 60,-14 C36,-10 6,-14 -18,-24 Z", BLACK)
    return group(top, ribbon, peak, trinket(star(18, -57, 14, 5, 0.6), GOLD, 2)), group(peak, top, ribbon)


def headphones():
    def at(x):
        arc = f"M{x},-4 C{x * 1.3},-50 {x * .5},-70 4,-68"
        return group(ink(arc, 6.5), line(arc, SILVER, 7), _solid(oval(x, 8, 15, 21), PINK),
                     trinket(oval(x - 2, 8, 7, 11), CYAN, 1.5))

    return at(-39), at(28)


def earpiece():
    return group(circle(-37, 9, 4.5, BLACK), line("M-38,12 q-7,4 -2,8 q-7,4 -1,8 q-6,4 0,9 v8", WHITE, 1.8))


def beard(colour, length=62):
    d = (f"M-34,6 C-26,28 -12,30 -2,27 Q14,20 30,26 C38,26 41,20 43,12 C50,40 36,{length} 14,{length} "
         f"C-14,{length} -42,44 -34,6 Z")
    return form(d, colour, depth=6, drop=0.6, edge=2)


def stubble():
    return path("M-40,10 C-26,30 -12,30 -2,27 Q14,20 30,26 Q42,26 50,10 V70 H-40 Z", "#2c2050", opacity=0.2)


def goatee(colour):
    return trinket("M5,46 Q13,49 22,45 L15,63 Z", colour, 1.4)


def moustache(colour, kind="brush"):
    d = {
        "brush": "M16,24 C2,18 -12,26 -14,38 C-2,38 10,36 16,31 C22,36 32,37 39,35 C38,24 26,19 16,24 Z",
        "horseshoe": "M16,24 C-6,20 -12,30 -11,54 L-3,54 C-4,30 28,28 28,52 L35,50 C38,28 30,22 16,24 Z",
        "curled": "M16,27 C6,22 -2,32 -12,26 C-16,24 -15,19 -15,17 C-24,30 -6,38 16,31 C30,36 46,28 41,17 "
        "C38,30 26,22 16,27 Z"
    }[kind]
    return trinket(d, colour, 1.1)


def freckles():
    spots = ((-16, 19), (-9, 22), (-3, 18), (-12, 25), (31, 19), (36, 22))
    return group(*(circle(x, y, 1.3, "#a8502c") for x, y in spots))


def beauty_spot():
    return circle(-6, 28, 1.9, INK)


def wrinkles():
    return line("M-8,-32 Q10,-37 28,-32 M-4,-39 Q10,-43 22,-39 M-14,16 Q-6,20 2,16", INK, 1.4, opacity=0.35)


def scar():
    return line("M-20,14 L-10,30 M-21,22 L-13,18 M-17,28 L-9,24", shadow(RED, 0.35), 2.2)


def shine():
    return path("M-26,-30 Q-20,-46 2,-46 Q-12,-40 -18,-27 Z", WHITE, opacity=0.6)


def double_chin():
    return line("M-8,46 Q12,56 32,45", INK, 1.8, opacity=0.45)
