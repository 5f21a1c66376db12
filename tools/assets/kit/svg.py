"""Small helpers that write SVG as strings.

Shapes take their attributes as keywords, with `_` for `-`: `circle(8, 8, 4, fill=GOLD, stroke_width=2)`.
Gradients, filters and clips return a "url(#...)" to use as an attribute; `document` adds the definitions that its
body refers to, so fragments from anywhere can be combined freely.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

_definitions = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """One element; attributes that are None are left out."""
    written = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a definition under a name made from its content and returns the reference to it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(markup, found):
    for name in re.findall(r"url\(#(\w+)\)", markup):
        if name in _definitions and name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(width, height, *body, border=None, sprites=None, view=None):
    """A whole picture. `border` is the nine-slice border: one number, or (left, bottom, right, top). `sprites` maps
    names to (x, y, w, h), y from the bottom. `view` is (x, y, w, h) when the body is drawn in other units."""
    if isinstance(border, (int, float)):
        border = (border,) * 4
    content = "".join(body)
    return element("svg", element("defs", *_used_definitions(content, {}).values()), content,
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=_numbers(view or (0, 0, width, height)), data_border=border and _numbers(border),
                   data_sprites=sprites and "; ".join(f"{name} {_numbers(box)}" for name, box in sprites.items()))


def _numbers(values):
    return " ".join(map(number, values))


def _stops(stops):
    """A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom by default; its ends are shares of the shape unless `absolute`."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def _filter(*primitives):
    return define("filter", *primitives, x="-50%", y="-50%", width="200%", height="200%",
                  color_interpolation_filters="sRGB")


def shadow(spread=4, dx=0, dy=3, opacity=0.5, colour="#000000"):
    """A drop shadow, for `filter=`."""
    # Spelt out, because older versions of rsvg-convert draw nothing for feDropShadow.
    return _filter(element("feGaussianBlur", stdDeviation=spread), element("feOffset", dx=dx, dy=dy, result="shape"),
                   element("feFlood", flood_color=colour, flood_opacity=opacity),
                   element("feComposite", in2="shape", operator="in"),
                   element("feComposite", operator="over", **{"in": "SourceGraphic"}))


def blur(spread):
    return _filter(element("feGaussianBlur", stdDeviation=spread))


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", *shapes)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Children drawn about their own origin, moved to (x, y)."""
    transform = f"translate({_numbers((x, y))}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children, x=0):
    """The children and their reflection in the vertical line at `x`."""
    return "".join(children) + place(2 * x, 0, *children, flip=True)


def around(times, *children, start=0):
    """The children repeated at even turns about the origin, the first time at `start` degrees."""
    return "".join(place(0, 0, *children, rotate=start + 360 * turn / times) for turn in range(times))


def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **attributes)


def path(data, **attributes):
    return element("path", d=data, **attributes)


def stroke(data, colour, width, **attributes):
    """An unfilled path with round ends."""
    return path(data, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def outline(points):
    """Path data through `points`; add "Z" to close it."""
    return "M" + "L".join(_numbers(point) for point in points)


def polygon(points, **attributes):
    return path(outline(points) + "Z", **attributes)


def star(x, y, outer, inner, points=5, **attributes):
    corners = ((inner if index % 2 else outer, math.pi * index / points) for index in range(points * 2))
    return polygon([(x + r * math.sin(angle), y - r * math.cos(angle)) for r, angle in corners], **attributes)


def text(x, y, content, size, font="EB Garamond", anchor="middle", **attributes):
    """`y` is the baseline."""
    return element("text", escape(content), x=x, y=y, font_size=size, font_family=font, text_anchor=anchor,
                   **attributes)


def glow(x, y, radius, colour, opacity=0.6, squash=1):
    """A soft pool of light, much cheaper than a blur. `squash` is its height over its width."""
    falloff = [(at, colour, opacity * share) for at, share in ((0, 1), (0.25, 0.62), (0.5, 0.27), (0.75, 0.07), (1, 0))]
    return ellipse(x, y, radius, radius * squash, fill=radial(*falloff))
