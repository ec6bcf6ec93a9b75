"""Every head, by its build and number."""

from dataclasses import dataclass

from svgkit import CYAN, GOLD, GREEN, PINK, RED, group, line, path, shadow

from . import hair
from .drawing import BLACK, SHADE, SILVER, WHITE, cut_out, moved
from .faces import EXPRESSIONS, HEAD_EDGE, Features, cheeks, ear, expression_of, jaw, skull

# From the units of a face to stage pixels around the top of the neck.
SCALE = 0.26
ORIGIN = (0.3, -12.6)

BLONDE, PLATINUM, GINGER, AUBURN = "#ffd257", "#fff0c4", "#f5782a", "#b3372e"
BROWN, DARK, RAVEN, GREY = "#8a4f2c", "#4f2f2a", "#383a66", "#c5c3d6"
BLUE_EYES, GREEN_EYES, HAZEL_EYES = "#2f8fe0", "#2fa866", "#a8702a"
CRIMSON, ROSE, PLUM, CORAL = "#e01840", "#f0508a", "#9a2470", "#f2604c"


@dataclass(frozen=True)
class Head:
    features: Features
    style: hair.Style
    colour: str
    # Painted on the skin; worn over everything; under the nose.
    marks: tuple = ()
    worn: tuple = ()
    moustache: str = ""
    beard: str = ""

    def long_hair(self, edge=HEAD_EDGE):
        flow = line(
            "M-48,10 Q-56,44 -48,80 M-36,30 Q-42,56 -36,84 M44,20 Q48,50 42,76 M-58,-56 Q-74,-30 -62,10",
            shadow(self.colour, 0.5), 2)
        return hair.locks(self.style.long, shadow(self.colour, 0.12), edge, flow)

    def front(self, expression, edge=HEAD_EDGE):
        style = self.style
        fringe_shadow = style.fringe and path(moved(style.fringe, 1, 6), SHADE, opacity=0.2)
        combed = hair.combing(style.strands, self.colour)
        return group(hair.locks(style.top, self.colour, edge, combed),
                     skull(self.features, edge, cheeks(self.features), *self.marks,
                           fringe_shadow), self.beard, ear(-37, edge),
                     expression_of(self.features, expression, shadow(self.colour, 0.6), self.moustache),
                     style.fringe and hair.locks([style.fringe], self.colour, edge * 0.75, combed),
                     *(thing[0] if isinstance(thing, tuple) else thing for thing in self.worn))

    def back(self):
        style = self.style
        hanging = [moved(d, -8, 0, 0.8) for d in style.long]
        masses = [*style.top, *([style.nape] if style.nape else []), *hanging]
        combed = hair.combing("M-6,-50 Q-34,-20 -28,70 M4,-48 Q-8,-10 -8,80 M14,-46 Q26,-26 14,60",
                              self.colour)
        return group(_beard_from_behind(self.beard),
                     skull(self.features, HEAD_EDGE, *(() if style.nape else (hair.shine(),))),
                     ear(27 if style.nape else 37, HEAD_EDGE),
                     hair.locks(masses, self.colour, HEAD_EDGE * 0.85, combed),
                     *(thing[1] for thing in self.worn if isinstance(thing, tuple)))


def _beard_from_behind(beard):
    """From behind, a beard only shows past the jaw."""
    return beard and group(beard, transform="translate(3 -4)")


def woman(style, colour, lips, iris, eye_shadow, opening=11, smirk=False, **more):
    features = Features(iris=iris, lips=lips, eye_shadow=eye_shadow, opening=opening, brow=2.6, smirk=smirk)
    return Head(features, hair.WOMEN[style], colour, **more)


def man(style, colour, nose, width=0, chin=51, opening=12, iris=DARK, brow=5.5, smirk=False, **more):
    features = Features(jaw(width, chin), iris, opening, brow, nose, smirk=smirk)
    return Head(features, hair.MEN[style], colour, **more)


def doruv(style, *worn):
    return woman(style, "#e8283f", "#c8102e", GREEN_EYES, GOLD, 8.5, True, marks=(hair.beauty_spot(),),
                 worn=(hair.drop_earring(CYAN), *worn))


WOMEN = {
    1: woman("waves", BLONDE, CRIMSON, BLUE_EYES, "#7ab8ff", 10),
    2: woman("straight", RAVEN, CRIMSON, GREEN_EYES, "#b06ad8", 9),
    3: woman("ponytail", GINGER, CORAL, GREEN_EYES, "#e89a5a", marks=(hair.freckles(),),
             worn=(hair.hair_tie(CYAN), hair.hoops())),
    4: woman("afro", DARK, PLUM, HAZEL_EYES, GOLD, 10, worn=(hair.headband(GOLD), hair.hoops())),
    5: woman("bob", "#ff6fb8", PLUM, BLUE_EYES, CYAN, 10, True),
    6: woman("sleek", BROWN, ROSE, HAZEL_EYES, "#d88a6a", 10, worn=(hair.flower(PINK),)),
    7: woman("pixie", PLATINUM, CRIMSON, BLUE_EYES, "#8a6ad8", 9, True, worn=(hair.drop_earring(PINK),)),
    8: woman("curls", AUBURN, CRIMSON, GREEN_EYES, "#5ac8a0", 10, marks=(hair.beauty_spot(),)),
    9: woman("bun", BROWN, ROSE, BLUE_EYES, "#d88ab0",
             worn=(hair.glasses(CRIMSON), hair.drop_earring(WHITE))),
    10: woman("victory_rolls", RAVEN, CRIMSON, BLUE_EYES, "#d8a08a", 9, True, worn=(hair.flower(RED),)),
    11: woman("plait", BLONDE, CORAL, GREEN_EYES, "#e8a87a", marks=(hair.freckles(),)),
    12: woman("side_bob", "#3f8cf0", PLUM, HAZEL_EYES, PINK, 9, worn=(hair.hoops(SILVER),)),
    13: woman("beehive", "#9a58e0", ROSE, GREEN_EYES, CYAN, 8.5, worn=(hair.hoops(PINK),)),
    14: woman("locs", DARK, CORAL, HAZEL_EYES, "#f0a040", 10, worn=(hair.headband(GREEN), hair.hoops())),
    15: woman("buns", "#3fd6b0", PLUM, HAZEL_EYES, "#b06ad8", 9, True),
    16: woman("flip", "#d98a3c", ROSE, BLUE_EYES, "#7ab8ff", 10, worn=(hair.headband(WHITE),)),
    17: doruv("diva", hair.tiara()),
    18: doruv("diva_tail", hair.plume(WHITE)),
    19: doruv("diva", hair.shades(frame=WHITE, lift=-46)),
}

BOUNCERS = {
    1: man("bald", DARK, "flat", 9, 55, 7, brow=7, marks=(hair.shine(), hair.stubble()),
           worn=(hair.shades(), hair.earpiece())),
    2: man("flat_top", BLONDE, "flat", 10, 57, 7, BLUE_EYES, 7, marks=(hair.scar(),),
           worn=(hair.earpiece(),)),
    3: man("knot", DARK, "bulb", 7, 53, 8, brow=8, beard=hair.beard(DARK, 70), worn=(hair.ear_ring(),)),
    4: man("mohawk", RED, "hook", 9, 55, 7, brow=7, moustache=hair.moustache(DARK, "horseshoe"),
           marks=(hair.stubble(),)),
    5: man("crop", RAVEN, "flat", 11, 55, 7, brow=8, smirk=True, beard=hair.goatee(RAVEN),
           worn=(hair.beanie(BLACK),)),
}

MEN = {
    1: man("side_part", BROWN, "hook", 1, 54, 9, marks=(hair.stubble(),)),
    2: man("horseshoe", GREY, "bulb", 5, 52, 10, marks=(hair.shine(), hair.wrinkles()),
           moustache=hair.moustache(GREY)),
    3: man("spikes", BLONDE, "long", 0, 56, 9, BLUE_EYES, smirk=True, marks=(hair.stubble(),)),
    4: man("afro", DARK, "flat", 0, 51, 10, moustache=hair.moustache(DARK, "horseshoe")),
    5: man("mullet", GINGER, "bulb", 1, 53, 9, GREEN_EYES, marks=(hair.stubble(),),
           worn=(hair.cap(RED, WHITE),)),
    6: man("bald", DARK, "flat", 3, 52, 10, marks=(hair.shine(),), beard=hair.beard(RAVEN, 58),
           worn=(hair.glasses(GOLD),)),
    7: man("side_part", RAVEN, "long", -6, 57, 11, marks=(hair.wrinkles(),), moustache=hair.moustache(RAVEN),
           worn=(hair.glasses(BLACK),)),
    8: man("knot", AUBURN, "button", 0, 51, 10, GREEN_EYES, beard=hair.beard(AUBURN, 72)),
    9: man("crop", BROWN, "hook", 2, 55, 8, marks=(hair.stubble(),), worn=(hair.brimmed("#e0b070", DARK,
                                                                                         76),)),
    10: man("mop", "#d9a24a", "bulb", 7, 54, 12, BLUE_EYES, marks=(hair.double_chin(), hair.stubble()),
            moustache=hair.moustache("#d9a24a")),
    11: man("crop", GREY, "hook", -5, 55, 8, marks=(hair.wrinkles(),), beard=hair.goatee(GREY),
            worn=(hair.brimmed("#6a6488", BLACK, 58),)),
    12: man("flat_top", RAVEN, "flat", 2, 53, 11, smirk=True, beard=hair.goatee(RAVEN)),
    15: man("quiff", RAVEN, "hook", -2, 57, 7.5, HAZEL_EYES, 6.5, True, beard=hair.goatee(RAVEN),
            moustache=hair.moustache(RAVEN, "curled"),
            worn=(line("M-28,-18 Q-36,-22 -42,-14 M-28,-10 Q-35,-14 -41,-7", GREY, 3), hair.ear_ring())),
    16: man("side_part", GREY, "bulb", 9, 55, 6.5, BLUE_EYES, 9, marks=(hair.double_chin(), hair.wrinkles())),
    17: man("crop", DARK, "bulb", 11, 57, 8, marks=(hair.double_chin(),), moustache=hair.moustache(RAVEN),
            worn=(hair.police_cap(),)),
    18: man("mop", DARK, "long", -2, 56, 8, marks=(hair.stubble(),), beard=hair.goatee(DARK)),
    19: man("spikes", GINGER, "bulb", -3, 53, 12, GREEN_EYES, marks=(hair.freckles(),),
            beard=hair.goatee(GINGER), worn=(hair.headband(CYAN),)),
    20: man("crop", RAVEN, "hook", 0, 52, 10, moustache=hair.moustache(RAVEN),
            worn=(hair.beanie("#3fae8a"),)),
    21: man("locs", BLONDE, "button", -2, 54, smirk=True, beard=hair.goatee(BROWN),
            worn=(hair.shades(PINK, CYAN, WHITE), hair.cap("#8a4ae0", GOLD, True), hair.headphones())),
}


def save_heads(build, heads):
    for number, head in heads.items():
        parts = {expression: head.front(expression) for expression in EXPRESSIONS}
        parts["back"] = head.back()
        if head.style.long:
            parts["long_hair"] = head.long_hair()
        for name, drawing in parts.items():
            cut_out(f"{build}/head_{number}/{name}", drawing, SCALE, ORIGIN)
