"""The three bodies, and how an outfit is put on one.

Each part is drawn around its joint, limbs hanging straight down. The lengths are those of the game's
skeleton (src/widgets/figure/skeleton.cpp).
"""

from dataclasses import dataclass

from svgkit import INK, group, line, path, shadow

from .drawing import (BLACK, SHADE, SKIN, WHITE, band, cut_out, form, ink, moved, oval, patch, seam, through,
                      trinket, written)
from .heads import ORIGIN, SCALE


@dataclass(frozen=True)
class Limb:
    length: float
    # From the joint to the end: (share of the length, width behind, width ahead).
    profile: tuple

    def draw(self, paint, closed_top=False, closed_end=True):
        """An end without ink melts into the part that it overlaps, so that a joint shows no seam."""
        behind = [(-back, share * self.length) for share, back, _ in self.profile]
        ahead = [(front, share * self.length) for share, _, front in reversed(self.profile)]
        top, end = ahead[-1][0], ahead[0][0]
        bulge = self.length + end * (1.33 if closed_end else 0.4)
        down, up = f"M{written(behind[0])} {through(behind)}", through(ahead)
        sides = f"{down} C{-end},{bulge} {end},{bulge} {written(ahead[0])} {up}"
        shape = f"{sides} C{top},{-top * 1.33} {-top},{-top * 1.33} {written(behind[0])} Z"
        outline = shape if closed_top else sides if closed_end else f"{down} M{written(ahead[0])} {up}"
        endless = f"{down} L{-end},99 L{end},99 L{written(ahead[0])} {up} L{top},-99 L{-top},-99 Z"
        return form(shape, SKIN, *paint, outline=outline, caster=endless, depth=(top + end) * 0.24)


@dataclass(frozen=True)
class Body:
    upper_arm: Limb
    forearm: Limb
    thigh: Limb
    shin: Limb
    hand_size: float
    hip_width: float
    # From the front and from behind.
    chest: tuple
    hips: str
    # Shade under the chin, and the lines of the body.
    anatomy: tuple


@dataclass(frozen=True)
class Outfit:
    """What is painted on each part. `over` and `over_back` lie on the chest and may stick out of it."""
    chest: tuple
    back: tuple
    hips: str
    shoe: tuple
    over: tuple = ()
    over_back: tuple = ()
    hips_back: str = None
    upper_arm: tuple = ()
    forearm: tuple = ()
    thigh: tuple = ()
    shin: tuple = ()
    # Another outline for the chest: a paunch, a jacket.
    cut: str = None
    hat: str = None
    wings: str = None


_WOMAN_LEFT = ("L-2.7,-30 L-2.7,-25.8 C-3,-23.6 -6,-23.2 -8.4,-22.5 C-10,-21 -9,-16 -8,-12 "
               "C-7,-8 -5.4,-4 -5.5,0")
_WOMAN_NECK = "C6,-23.2 3.2,-23.6 2.9,-25.8 L2.9,-30 "
WOMAN = Body(Limb(17, ((0, 3, 3), (0.25, 3.1, 3), (0.7, 2.5, 2.4), (1, 2.2, 2.2))),
             Limb(15, ((0, 2.2, 2.2), (0.25, 2.6, 2.4), (0.75, 1.7, 1.7), (1, 1.5, 1.5))),
             Limb(27, ((0, 5.9, 5.9), (0.2, 6, 5.9), (0.62, 4.5, 4.8), (1, 3.1, 3.1))),
             Limb(26, ((0, 3.1, 3.1), (0.3, 4.2, 2.9), (0.72, 2.2, 2), (1, 1.7, 1.7))), 0.8, 11,
             ("M5.7,0 C5.6,-3 6.4,-5.5 7.2,-8 C12,-8.6 12.8,-14.5 9.2,-17.6 C8.6,-19 9.2,-21.6 8,-22.5 " +
              _WOMAN_NECK + _WOMAN_LEFT,
              "M5.7,0 C5.6,-4 7.4,-8 8.4,-12 C9.4,-16 10,-21 8,-22.5 " + _WOMAN_NECK + _WOMAN_LEFT),
             "M-11,0.5 C-11,-6 -6,-8.5 -5.5,-13 Q0,-17 5.7,-13 C6.2,-8.5 11,-6 11,0.5",
             (group(path(oval(1.5, -27.5, 5, 4), SHADE, opacity=0.25),
                    seam("M-4,-21 L-.5,-20.3 M3,-20.3 L6,-21", 0.45, 0.3)),
              seam("M-1,-19 Q-1.6,-10 -.5,-2 M-6,-18 Q-4,-15 -5.5,-13 M4,-18 Q2.4,-15 4,-13", 0.5, 0.25)))

_MAN_TOP = ("C13,-22 14,-28 11,-29.4 L4.4,-31.6 L4,-37 L-4.2,-37 L-4.6,-31.6 L-11.5,-29.4 "
            "C-14,-28 -13,-20 -11.6,-13 ")
SHIRT = f"M10.8,3 C11,-4 12.4,-9 12.6,-15 {_MAN_TOP} C-11,-8 -10.6,-3 -10.8,3 Q0,6 10.8,3 Z"
PAUNCH = f"M12,4 C19,0 18,-10 13.4,-17 {_MAN_TOP} C-13,-8 -14,0 -11.4,3.4 Q0,8 12,4 Z"
JACKET = f"M13,11 C12,0 11.6,-6 12.6,-15 {_MAN_TOP} C-10.4,-6 -12,2 -13,11 Q-4,14 1,11 L3.4,6 L6,12 Z"
MAN = Body(Limb(18, ((0, 4, 4), (0.3, 4.2, 4.1), (1, 3.3, 3.3))),
           Limb(16, ((0, 3.3, 3.3), (0.3, 3.6, 3.4), (1, 2.5, 2.5))),
           Limb(25, ((0, 5.6, 5.6), (0.35, 5.3, 5.5), (1, 4.1, 4.1))),
           Limb(24, ((0, 4.1, 4.1), (0.35, 4.4, 3.8), (1, 3.2, 3.2))), 1.05, 11.2, (SHIRT, SHIRT),
           "M-11.2,1 L-10.2,-12 L10.2,-12 L11.2,1", (path(oval(1.5, -33, 7, 4.4), SHADE, opacity=0.25), ""))

_BARREL = (
    "M14.4,3 C16,-6 21,-16 22.4,-26 C24,-34 23,-41 19,-42.4 L9,-46 L8,-50 L-8,-50 L-9,-46 L-19.5,-42.4 "
    "C-24,-41 -23,-32 -21,-24 C-19,-14 -15,-6 -14.4,3 Q0,6.5 14.4,3 Z")
BOUNCER = Body(Limb(21, ((0, 7.4, 7.4), (0.2, 8, 7.8), (0.6, 7, 7.8), (1, 5.4, 5.4))),
               Limb(19, ((0, 5.4, 5.4), (0.3, 6.6, 6.2), (1, 3.9, 3.9))),
               Limb(24, ((0, 7.4, 7.4), (0.35, 7.2, 7.4), (1, 5.3, 5.3))),
               Limb(22, ((0, 5.3, 5.3), (0.35, 6, 5), (1, 4.2, 4.2))), 1.55, 15.4, (_BARREL, _BARREL),
               "M-15.4,1 L-13.6,-12 L13.6,-12 L15.4,1", (path(oval(2, -43, 11, 5), SHADE, opacity=0.25), ""))

# The outline from one side of the wrist to the other, and the lines between the fingers.
HANDS = {
    "relaxed": (
        "M-2.1,0 C-3.4,3 -3.4,6 -2.2,8.6 C-1,10.6 2,10.4 2,8.6 L1.8,5.6 C3,7.4 5,6.6 4.4,5 C4,3 3,1.6 2.1,0",
        "M-1.2,6.2 L-.6,9.4 M.4,6.2 L.8,9.2"),
    "open": ("M-2.1,0 C-3,2 -3.6,4 -5,7.4 C-5.2,9 -3.6,9 -2.9,7.2 L-2.8,10 C-2.4,11.2 -1.2,11 -1,9.6 "
             "C-.8,11.8 1,11.6 1,9.6 C1.6,11 3,10.6 2.9,9.2 L2.7,5 C5,6.8 6.8,5.4 5.6,4 C4,2.8 3,1.6 2.1,0",
             "M-2.9,7.2 L-2.4,5.8 M-1,9.6 L-.8,6.2 M1,9.6 L.9,6.2"),
    "fist": ("M-2.1,0 C-4,2 -4,5 -3,6.8 C-1,8 2,8 3.2,6.6 C4.8,4.6 4,2 2.1,0",
             "M-1.6,5.2 L-1.4,7.2 M.2,5.4 L.3,7.4 M3,4 Q1.4,3.4 1.8,6.6"),
    "pointing": ("M-2.1,0 C-4,2 -4,5 -3,6.6 C-2,7.6 0,7.6 .8,7 L1,11.4 C1.4,12.6 2.8,12.4 3,11.2 L3.2,5.6 "
                 "C4.8,4 4,2 2.1,0", "M-1.8,5 L-1.6,7 M-.2,5 L0,7.2"),
}


def hand(shape, size):
    outline, fingers = (moved(d, sx=size, sy=size) for d in HANDS[shape])
    return group(form(f"{outline} Q0,{-3 * size} {-2.1 * size},0 Z", SKIN, depth=1.1 * size, edge=0.95),
                 seam(fingers, 0.45 * size))


def heels(colour, boot=False):
    """Around an ankle 8 above the floor, from the front and from behind."""
    def shoe(toe):
        foot = (f"M-1.7,-2 C-2.4,0 -3.8,1.6 -3,3.6 C-1,4 .6,{toe - 1.4} 2.4,{toe} L8.2,{toe} "
                f"C9.4,{toe - 1.6} 6,{toe - 3} 4.6,{toe - 3.8} C3,2.6 2,1 1.7,-2 Z")
        upper = patch(f"M-5,0 Q0,2.4 2.6,{toe - 3} L6,{toe - 4} L12,{toe} L0,12 L-5,6 Z", colour)
        return group(trinket("M-3,3 L-2.2,8 L-1.5,8 L-.8,4 Z", shadow(colour), 0.8),
                     form(foot, colour if boot else SKIN, "" if boot else upper, depth=0.8, edge=1))

    return shoe(8.8), shoe(7)


def shoes(colour, sole=BLACK, size=1):
    """Around an ankle 5 above the floor."""
    def shoe(toe):
        d = moved(
            f"M-3.6,-2 C-4.8,1 -4.8,3 -4.2,4.6 L3,{toe} L10,{toe} C12.4,{toe - 3.6} 8,{toe - 6} 3.6,-.4 "
            "L3,-2 Z", sx=size, sy=size)
        tread = moved(f"M-5,4.4 L3,{toe - .2} L12,{toe - .2}", sx=size, sy=size)
        return form(
            d, colour, line(tread, sole, 2.4),
            line(moved(f"M5.4,{toe - 4.6} L8,{toe - 3.6}", sx=size, sy=size), WHITE, 0.9, opacity=0.55),
            depth=1)

    return shoe(6.6), shoe(3.8)


def seat(body, fill, *paint):
    """Trousers or tights at the hips: open below, where the legs go on in the same cloth."""
    width = body.hip_width
    return form(f"{body.hips} Q{width * .6},3 1,6 Q{-width * .6},3 {-width},1 Z", fill, *paint,
                outline=body.hips, caster=f"{body.hips} L{width},30 L{-width},30 Z", depth=2.6)


def all_over(fill):
    return path("M-40,-60 L40,-60 L40,60 L-40,60 Z", fill)


def sleeve(fill, length, cuff=None):
    """Cloth from above a limb's joint down to `length`."""
    return band(-14, length, fill), band(length - 2, length, cuff) if cuff else ""


def _chest(body, outfit, side, paint, over):
    outline = outfit.cut or body.chest[side]
    if outline.endswith("Z"):
        return group(form(outline, SKIN, body.anatomy[side], *paint, depth=3.6), *over)
    return group(
        form(f"{outline} Q0,5 5.7,0 Z", SKIN, body.anatomy[side], *paint, outline=outline,
             caster=f"{outline} L-5.5,20 L5.7,20 Z", depth=2.4), *over)


def save_body(build, body, outfits):
    for shape in HANDS:
        cut_out(f"{build}/hand_{shape}", hand(shape, body.hand_size))
    # Lies under the top of each arm, which has no ink of its own.
    joint = oval(0, 0, body.upper_arm.profile[0][1])
    cut_out(f"{build}/shoulder", group(ink(joint), path(joint, INK)))
    for number, outfit in outfits.items():
        parts = {
            "chest": _chest(body, outfit, 0, outfit.chest, outfit.over),
            "chest_back": _chest(body, outfit, 1, outfit.back, outfit.over_back),
            "hips": outfit.hips,
            "hips_back": outfit.hips_back or outfit.hips,
            "upper_arm": body.upper_arm.draw(outfit.upper_arm),
            "forearm": body.forearm.draw(outfit.forearm, closed_end=False),
            "thigh": body.thigh.draw(outfit.thigh, closed_top=True),
            "shin": body.shin.draw(outfit.shin, closed_end=False),
            "shoe": outfit.shoe[0],
            "shoe_back": outfit.shoe[1],
            "wings": outfit.wings,
        }
        for name, drawing in parts.items():
            if drawing:
                cut_out(f"{build}/clothes_{number}/{name}", drawing)
        if outfit.hat:
            cut_out(f"{build}/clothes_{number}/hat", outfit.hat, SCALE, ORIGIN)
