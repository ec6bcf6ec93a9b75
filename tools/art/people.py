"""Draws the puppets (assets/art/people/) and the speakers' busts (assets/art/portraits/)."""

import shutil

from people_parts import bodies, costumes, heads, suits
from people_parts.portraits import save_portraits
from people_parts.props import save_props
from svgkit import ART

BUILDS = {
    "woman": (bodies.WOMAN, heads.WOMEN, costumes.OUTFITS),
    "bouncer": (bodies.BOUNCER, heads.BOUNCERS, suits.BOUNCERS),
    "man": (bodies.MAN, heads.MEN, suits.MEN),
}


def main():
    # The game draws a hat or wings wherever it finds the file, so none may be left over.
    shutil.rmtree(ART / "people", ignore_errors=True)
    for build, (body, faces, outfits) in BUILDS.items():
        bodies.save_body(build, body, outfits)
        heads.save_heads(build, faces)
    save_props()
    save_portraits()


if __name__ == "__main__":
    main()
