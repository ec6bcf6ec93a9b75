"""Faces and their expressions, drawn about 100 units high around the middle of the head, turned right."""

from dataclasses import dataclass

from svgkit import INK, circle, clipped, ellipse, group, line, path, radial, shadow

from .drawing import SHADE, SKIN, WHITE, form, ink, oval

HEAD_EDGE = 3.9
EXPRESSIONS = ("smile", "blink", "joy", "wink", "shocked", "angry", "sad", "dazed")
MOUTH_INSIDE = "#5a0f32"

HEART_FACE = ("M-40,-10 C-40,-38 -22,-52 2,-52 C28,-52 42,-34 41,-10 C40,-2 40,4 42,13 C42,28 29,44 19,49 "
              "C14,51 7,50 1,48 C-16,42 -31,33 -36,16 Z")

NOSES = {
    "button": "M17,10 C20,15 27,17 26,22 C25,27 17,27 13,25",
    "bulb": "M14,9 C20,12 32,13 31,22 C31,29 17,30 10,25",
    "hook": "M13,4 C17,12 34,14 32,26 C27,25 18,28 12,24",
    "long": "M14,4 C16,14 36,18 35,22 C33,26 19,27 13,24",
    "flat": "M15,6 C20,10 21,13 26,17 C32,24 23,27 17,26 C10,28 3,24 8,19",
}

# For each expression: the height of the upper lid, its slant towards the nose, and the same for the brow.
EYES = {
    "smile": (0, 0, 0, 0),
    "blink": (0, 0, -2, -2),
    "joy": (2, 0, -4, -2),
    "wink": (-1, 0, -3, 0),
    "shocked": (7, 0, -8, -4),
    "angry": (-1, 5, 2, 9),
    "sad": (0, -4, -1, -9),
    "dazed": (4, 0, -5, -6),
}


@dataclass(frozen=True)
class Features:
    outline: str = HEART_FACE
    iris: str = "#5a3420"
    # How far the eyes open: 7 is sleepy, 14 wide.
    opening: float = 11
    brow: float = 3
    nose: str = None
    # A face with lipstick also gets lashes, eye shadow and rouge.
    lips: str = None
    eye_shadow: str = "#b06ad8"
    smirk: bool = False


def jaw(width=0, chin=51):
    """A man's face; `width` is what the jaw has beyond the cheekbones."""
    return (f"M-39,-12 C-39,-40 -22,-52 2,-52 C26,-52 40,-38 40,-14 C40,-4 41,2 {41 + width * .6},14 "
            f"C{42 + width},34 {35 + width},{chin} 16,{chin} "
            f"C-4,{chin} {-33 - width},{chin - 3} {-37 - width * .4},16 Z")


def _closed_eye(features, happy):
    lid = "M-12,2 Q0,-8 10,3" if happy else "M-12,0 Q-1,9 10,3"
    if not features.lips:
        return line(lid, INK, 3.2)
    return group(
        path("M-12,0 C-8,-11 7,-11 10,3 Q-1,9 -12,0 Z", features.eye_shadow, opacity=0.7 * (not happy)),
        line(lid, INK, 3.8), line("M-11,1 L-17,-2 M-8,3 L-13,6", INK, 2.4))


def _open_eye(features, expression, glance):
    lift, slant = EYES[expression][:2]
    top = -features.opening - lift + (1 if features.lips else 0)
    lid = f"M-12,0 C-9,{top - slant} 7,{top + slant} 10.5,3"
    white = f"{lid} C7,11 -9,11 -12,0 Z"
    size = (6.6 if features.lips else 5.4) * (0.6 if expression == "shocked" else 1)
    if expression == "dazed":
        pupil = line("M0,1 C3,-1 3,5 -1,5 C-7,4 -6,-5 0,-5 C8,-5 8,6 4,8", INK, 2)
    else:
        pupil = group(circle(glance, 0.5, size, features.iris, stroke=INK, stroke_width=1.1),
                      circle(glance, 0.5, size * 0.55, INK), circle(glance - 2.4, -1.6, size * 0.3, WHITE))
    eyeball = group(path(white, WHITE), clipped(path(white), pupil, line(lid, SHADE, 7, opacity=0.18)))
    if not features.lips:
        return group(line(lid, SHADE, 9, opacity=0.16), eyeball, line(white, INK, 1.3), line(lid, INK, 3.2))
    made_up = f"M-15,-2 C-10,{min(top, -11) - 6} 8,{min(top, -11) - 4} 10.5,3 Z"
    return group(path(made_up, features.eye_shadow, opacity=0.75), eyeball, line(white, INK, 0.9),
                 line(lid, INK, 3.8), path(f"M-11,3 L-19,-6 L-7,{top * 0.45} Z", INK))


def _eye(features, expression, near, brow_colour):
    closed = expression == "blink" or (expression == "wink" and not near)
    eye = _closed_eye(features, expression == "wink") if closed else _open_eye(
        features, expression, 1 if near else -0.5)
    lift, slant = EYES[expression][2:]
    if features.smirk and expression in ("smile", "wink"):
        lift, slant = (lift - 4, slant + 3) if near else (lift + 3, slant + 2)
    y = -17 + lift
    arch = y - 6 + abs(slant) * 0.45
    brow = path(
        f"M-14,{y + 2 - slant * .5} Q-5,{arch - features.brow} 10,{y + slant * .6 - features.brow * .5} "
        f"L10,{y + slant * .6 + features.brow * .4} Q-4,{arch + features.brow * .7} "
        f"-14,{y + 2 - slant * .5} Z", brow_colour, stroke=brow_colour, stroke_width=features.brow * 0.4)
    size = 0.98 if features.lips else 0.92
    place = f"translate(-6 4) scale({size})" if near else f"translate(28 4) scale({-0.76 * size:.2f} {size})"
    return group(eye, brow, transform=place)


def _open_mouth(d, features, teeth):
    inside = clipped(path(d), ellipse(1, 11, 8, 6, "#f0607a"), path(teeth, WHITE))
    lips = line(d, features.lips, 5) if features.lips else line(d, INK, 4)
    return group(lips, path(d, MOUTH_INSIDE), inside)


def _closed_mouth(features, curve):
    """`curve` is how far the corners are drawn up."""
    parting = f"M-12,{-curve} Q0,{curve * .9} 10,{-curve * .7}"
    if not features.lips:
        return group(line(f"M-15,{-curve} Q0,{curve * 1.5} 13,{-curve * .5}", INK, 2.8),
                     line("M-3,8 Q2,10 6,8", SHADE, 2.4, opacity=0.3))
    full = (f"M-11,{-curve} Q-4,-4 -1,-5 L2,-3.5 L4,-5 Q7,-4 10,{-curve * .7} C8,9 -6,10 -11,{-curve} Z")
    return group(path(full, features.lips), line(parting, shadow(features.lips, 0.75), 1.7),
                 ellipse(-1, 3.6, 3, 1.1, WHITE, opacity=0.6))


def _mouth(features, expression):
    if expression == "joy":
        mouth = _open_mouth("M-13,-4 Q0,0 12,-3 C10,13 -9,14 -13,-4 Z", features,
                            "M-14,-6 H14 V1 Q0,5 -14,0 Z")
    elif expression == "wink" or (features.smirk and not features.lips and expression in ("smile", "blink")):
        mouth = _open_mouth("M-15,-5 Q0,1 12,-2 C7,8 -10,8 -15,-5 Z", features, "M-16,-8 H16 V9 H-16 Z")
    elif expression == "shocked":
        mouth = _open_mouth(oval(1, 3, 6, 8), features, "M-9,-8 H9 V-2 H-9 Z")
    elif expression == "angry":
        mouth = group(_open_mouth("M-12,6 C-12,-6 9,-4 11,5 Q0,3 -12,6 Z", features, "M-14,-8 H14 V9 H-14 Z"),
                      line("M-5,-1 V4 M3,-1 V4", INK, 0.9, opacity=0.5))
    elif expression == "dazed":
        mouth = group(path("M0,2 C-1,14 10,14 9,1 Z", "#f0607a", stroke=INK, stroke_width=1.8),
                      line("M-13,3 Q-8,-3 -3,1 Q3,4 11,0", INK, 2.8))
    else:
        mouth = _closed_mouth(features, -3.5 if expression == "sad" else 3.4)
    return group(mouth, transform="translate(13 34)" if features.lips else "translate(12 36)")


def _nose(features):
    if not features.nose:
        return group(path("M15,8 Q17,16 21,20 Q19,24 14,23 Z", SHADE, opacity=0.14),
                     line("M19,17 Q23,21 16,23", shadow(SHADE), 1.8, opacity=0.8))
    d = NOSES[features.nose]
    return group(path(d, SKIN), path(d, "#ff5a4f", opacity=0.16), line(d, INK, 2.4))


def ear(x, edge):
    return group(ink(oval(x, 9, 7.5, 10), edge * 0.7), path(oval(x, 9, 7.5, 10), SKIN),
                 line(f"M{x + 2},4 Q{x - 4},5 {x},14", SHADE, 2.4, opacity=0.45))


def skull(features, edge, *paint):
    return form(features.outline, SKIN, *paint, depth=6, drop=0.5, edge=edge)


def cheeks(features):
    rouge = radial((0, "#ff4a78", 0.45 if features.lips else 0.2), (1, "#ff4a78", 0))
    return group(ellipse(-13, 21, 15, 10, rouge), ellipse(35, 20, 10, 9, rouge))


def expression_of(features, expression, brow_colour, moustache=""):
    return group(_eye(features, expression, True, brow_colour), _eye(features, expression,
                                                                     False, brow_colour),
                 _mouth(features, expression), moustache, _nose(features))
