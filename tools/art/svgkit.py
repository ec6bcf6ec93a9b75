"""The palette and the SVG primitives that every art generator shares."""

import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

INK = "#140a24"
NIGHT = "#1f1238"
PANEL = "#33205c"
VELVET = "#8c1d54"
PAPER = "#fff4e6"
PINK = "#ff3d9a"
CYAN = "#35e0e8"
GOLD = "#ffc93c"
GREEN = "#4fd67a"
RED = "#ff5a4f"


def num(value):
    """A coordinate, as short as it can be written."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shadow(colour, share=0.3):
    """Shadows lean to violet rather than to black, so that every material sits in the same night."""
    return mix(colour, "#2a0f4a", share)


def highlight(colour, share=0.35):
    return mix(colour, PAPER, share)


def tag(name, *children, **attributes):
    """An element. `stroke_width=2` becomes `stroke-width="2"`; an attribute that is None is left out."""
    written = "".join(
        f' {key.replace("_", "-")}="{num(value) if isinstance(value, (int, float)) else value}"'
        for key, value in attributes.items() if value is not None)
    body = "\n".join(child for child in children if child)
    return f"<{name}{written}>\n{body}\n</{name}>" if body else f"<{name}{written}/>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def inked(width=2):
    """The attributes of the ink outline: `path(d, PINK, **inked())`."""
    return {"stroke": INK, "stroke_width": width}


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour=INK, width=2, **attributes):
    return path(d, stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill, **attributes):
    return tag("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


_definitions = {}


def define(name, *children, **attributes):
    """Declares a gradient or a clip path and gives its `url(#...)`; `save` writes those that a picture uses."""
    key = tag(name, *children, **attributes)
    if key not in _definitions:
        identifier = f"d{len(_definitions)}"
        _definitions[key] = (identifier, tag(name, *children, id=identifier, **attributes))
    return f"url(#{_definitions[key][0]})"


def _stops(stops):
    return [tag("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if len(stop) > 2 else None)
            for stop in stops]


def linear(*stops, x1=0, y1=0, x2=0, y2=1, **attributes):
    """A gradient, top to bottom unless told otherwise. A stop is (offset, colour[, opacity])."""
    return define("linearGradient", *_stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, **attributes)


def radial(*stops, **attributes):
    return define("radialGradient", *_stops(stops), **attributes)


def clipped(outline, *children):
    """`children` as far as they lie inside the element `outline`."""
    return group(*children, clip_path=define("clipPath", outline))


def glow(x, y, rx, ry, colour, strength=0.6):
    fade = radial((0, colour, strength), (0.5, colour, strength * 0.35), (1, colour, 0))
    return ellipse(x, y, rx, ry, fade)


def contact_shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, radial((0, INK, 0.55), (0.65, INK, 0.35), (1, INK, 0)))


def neon(d, colour, width=3):
    """A lit tube along the path `d`."""
    halo = [line(d, colour, width * spread, opacity=0.1) for spread in (6, 4.2, 2.6)]
    return group(*halo, line(d, colour, width), line(d, highlight(colour, 0.8), width * 0.4))


_LEAF = re.compile(r"<(path|rect|circle|ellipse|polygon|polyline|line)\b([^<>]*?)\s*/>")


def _attribute(attributes, name):
    found = re.search(r'(?<![\w-])' + name + r'="([^"]*)"', attributes)
    return found.group(1) if found else None


def _paint_opacity(match):
    """A shape's `opacity` as the opacity of the one paint that it has. The renderer draws an element with
    `opacity` into a layer of its own, which on large pictures costs more than the rest of the picture."""
    kind, attributes = match.groups()
    opacity = _attribute(attributes, "opacity")
    fill, stroke = _attribute(attributes, "fill"), _attribute(attributes, "stroke")
    if opacity is None:
        return match.group(0)
    if fill == "none":
        paint = "stroke-opacity"
    elif stroke in (None, "none"):
        paint = "fill-opacity"
    else:
        return match.group(0)
    own = _attribute(attributes, paint)
    value = f"{float(opacity) * (float(own) if own is not None else 1):.3f}".rstrip("0").rstrip(".")
    attributes = re.sub(r'\sopacity="[^"]*"', "", " " + attributes)
    attributes = re.sub(r'\s' + paint + r'="[^"]*"', "", attributes)
    return f'<{kind} {attributes.strip()} {paint}="{value or 0}"/>'


def plain_opacities(document):
    return _LEAF.sub(_paint_opacity, document)


def save(name, box, *children):
    """Writes the picture `name`. `box` is (x, y, width, height) around its origin."""
    body = "\n".join(child for child in children if child)
    used = [entry for entry in _definitions.values() if f"url(#{entry[0]})" in body]
    used.sort(key=lambda entry: body.index(f"url(#{entry[0]})"))
    content = "\n".join([tag("defs", *(text for _, text in used)), body]) if used else body
    # Numbered within the file, so that a change to one picture leaves the others as they are.
    for index, (identifier, _) in enumerate(used):
        content = content.replace(f'id="{identifier}"', f'id="g{index}"')
        content = content.replace(f"url(#{identifier})", f"url(#g{index})")
    document = tag("svg", content, xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(num, box)),
                   width=box[2], height=box[3], stroke_linejoin="round", stroke_linecap="round")
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(plain_opacities(document) + "\n")
