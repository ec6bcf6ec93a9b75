"""Large drawings cut into pieces that each hold only what reaches into them.

Painting any part of a picture goes through every outline in it, wherever the outline lies, so a picture the
size of the club costs as much for one tile as for a row of them. Cut into pieces, each tile goes through
only the outlines near it. Each piece keeps the whole of every shape that reaches into it, clipped by its
own edges, so the pieces laid edge to edge show the drawing as it was."""

import math
import re
import xml.etree.ElementTree as ElementTree

from svgkit import save

_NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_COMMAND = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_FUNCTION = re.compile(r"(\w+)\(([^)]*)\)")
# Beyond its outline, a shape's stroke and the soft edge of its paint reach at most this far.
_REACH = 4
_SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}


def _times(first, second):
    """The transform that applies `second`, then `first`."""
    a, b, c, d, e, f = first
    g, h, i, j, k, m = second
    return (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * m + e, b * k + d * m + f)


def _transform(text):
    matrix = (1, 0, 0, 1, 0, 0)
    for name, arguments in _FUNCTION.findall(text or ""):
        values = [float(value) for value in _NUMBER.findall(arguments)]
        if name == "translate":
            step = (1, 0, 0, 1, values[0], values[1] if len(values) > 1 else 0)
        elif name == "scale":
            step = (values[0], 0, 0, values[1] if len(values) > 1 else values[0], 0, 0)
        elif name == "matrix":
            step = tuple(values)
        else:
            raise ValueError(f"cannot cut a drawing with the transform {name}")
        matrix = _times(matrix, step)
    return matrix


def _path_points(d):
    """Every point that a path's outline passes through or bends towards; arcs are taken at their widest."""
    tokens = _COMMAND.findall(d)
    points, x, y, start, index, command = [], 0.0, 0.0, (0.0, 0.0), 0, "M"
    while index < len(tokens):
        if tokens[index].isalpha():
            command = tokens[index]
            index += 1
            if command in "zZ":
                x, y = start
                continue
        relative = command.islower()
        kind = command.upper()
        counts = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
        values = [float(value) for value in tokens[index:index + counts[kind]]]
        index += counts[kind]
        base = (x, y) if relative else (0.0, 0.0)
        if kind == "H":
            x = values[0] + (x if relative else 0)
        elif kind == "V":
            y = values[0] + (y if relative else 0)
        elif kind == "A":
            radius = max(abs(values[0]), abs(values[1]))
            points += [(x - 2 * radius, y - 2 * radius), (x + 2 * radius, y + 2 * radius)]
            x, y = values[5] + base[0], values[6] + base[1]
        else:
            pairs = [(values[i] + base[0], values[i + 1] + base[1]) for i in range(0, len(values), 2)]
            points += pairs[:-1]
            x, y = pairs[-1]
        points.append((x, y))
        if kind == "M":
            start = (x, y)
            command = "l" if relative else "L"
    return points


def _own_points(element):
    number = lambda name: float(element.get(name, 0))
    kind = element.tag
    if kind == "rect":
        x, y = number("x"), number("y")
        return [(x, y), (x + number("width"), y + number("height"))]
    if kind in ("circle", "ellipse"):
        rx = number("r") if kind == "circle" else number("rx")
        ry = number("r") if kind == "circle" else number("ry")
        return [(number("cx") - rx, number("cy") - ry), (number("cx") + rx, number("cy") + ry)]
    if kind == "line":
        return [(number("x1"), number("y1")), (number("x2"), number("y2"))]
    if kind in ("polygon", "polyline"):
        values = [float(value) for value in _NUMBER.findall(element.get("points", ""))]
        return list(zip(values[::2], values[1::2]))
    return _path_points(element.get("d", ""))


def _extent(points, matrix, stroke):
    """The box, in the drawing's coordinates, that the corners of the points' own box land in, widened by
    what the stroke and the soft edge reach."""
    if not points:
        return None
    xs, ys = [x for x, _ in points], [y for _, y in points]
    a, b, c, d, e, f = matrix
    corners = [(a * x + c * y + e, b * x + d * y + f) for x in (min(xs), max(xs)) for y in (min(ys), max(ys))]
    reach = stroke * math.hypot(a + c, b + d) / 2 + _REACH
    return (min(x for x, _ in corners) - reach, min(y for _, y in corners) - reach,
            max(x for x, _ in corners) + reach, max(y for _, y in corners) + reach)


def _meets(extent, piece):
    return extent is not None and extent[0] < piece[2] and extent[2] > piece[0] and extent[1] < piece[3] \
        and extent[3] > piece[1]


def _subpaths(d):
    """A path's outlines, where each starts afresh with an absolute move; otherwise the path whole."""
    if "m" in d:
        return [d]
    return [part for part in re.split(r"(?=M)", d) if part.strip()]


def _kept(element, piece, matrix, stroke):
    """A copy of `element` with only what reaches into `piece`, or None if nothing does."""
    matrix = _times(matrix, _transform(element.get("transform")))
    stroke = float(element.get("stroke-width", stroke))
    copy = ElementTree.Element(element.tag, element.attrib)
    if element.tag == "path":
        outlines = [part for part in _subpaths(element.get("d", ""))
                    if _meets(_extent(_path_points(part), matrix, stroke), piece)]
        if not outlines:
            return None
        copy.set("d", "".join(outlines))
        return copy
    if element.tag in _SHAPES:
        return copy if _meets(_extent(_own_points(element), matrix, stroke), piece) else None
    children = [kept for child in element if (kept := _kept(child, piece, matrix, stroke)) is not None]
    if not children:
        return None
    copy.extend(children)
    return copy


def save_cut(name, box, columns, rows, *children):
    """Writes the drawing in `box` as `columns` x `rows` pictures, `name`_1 onwards, row by row."""
    x, y, width, height = box
    drawing = ElementTree.fromstring("<g>" + "\n".join(child for child in children if child) + "</g>")
    number = 0
    for row in range(rows):
        for column in range(columns):
            left, top = x + width * column / columns, y + height * row / rows
            piece = (left, top, x + width * (column + 1) / columns, y + height * (row + 1) / rows)
            kept = _kept(drawing, piece, (1, 0, 0, 1, 0, 0), 1)
            if kept is None:
                continue
            number += 1
            body = "\n".join(ElementTree.tostring(child, encoding="unicode") for child in kept)
            save(f"{name}_{number}", (left, top, piece[2] - left, piece[3] - top), body)
