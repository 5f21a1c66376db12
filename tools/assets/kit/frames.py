"""Gold-edged panels, buttons and medallions.

`panel`, `button` and `medallion` return whole documents, the first two nine-sliced; the others return fragments.
"""

from kit import palette, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, WHITE

# The top and bottom colour of each ground.
GROUNDS = {
    "ink": ("#1a323b", INK_DARK),
    "jade": (palette.JADE, palette.JADE_DARK),
    "deep jade": (palette.JADE_DARK, "#091c1c"),
    "lacquer": ("#bd3024", palette.LACQUER_DARK),
    "gold": (GOLD_LIGHT, "#bd8a2e"),
    "ivory": (palette.IVORY, palette.IVORY_DARK),
    "parchment": (palette.PARCHMENT, "#dcc795"),
    "amethyst": ("#7446b8", "#341c5e"),
}


def gold():
    """The paint of every gold edge."""
    return svg.linear((0, GOLD_LIGHT), (0.35, GOLD), (0.7, palette.mix(GOLD, GOLD_DARK, 0.55)), (1, GOLD))


def ground(tone):
    """The paint of a ground; `tone` is a name in GROUNDS or a (top, bottom) pair of colours."""
    return svg.linear(*GROUNDS.get(tone, tone))


def plate(x, y, width, height, tone="ink", radius=18, edge=4, opacity=1):
    """A ground inside a gold edge, with a dark line on either side of the gold."""

    def inset(by, **attributes):
        return svg.rect(x + by, y + by, width - 2 * by, height - 2 * by, max(radius - by, 1), **attributes)

    return (inset(2, fill=ground(tone), opacity=opacity) +
            inset(edge / 2 + 1, fill="none", stroke=INK_DARK, stroke_width=edge + 2, opacity=0.7) +
            inset(edge / 2 + 1, fill="none", stroke=gold(), stroke_width=edge))


def corner(size=40, colour=GOLD):
    """A key-fret ornament for the top left corner, filling `size` from the origin."""
    fret = svg.stroke("M0 40V22H16V0H0V16H22V0H40M6 34V28H22V22H28V6H34", colour, 2)
    return svg.place(0, 0, fret, svg.circle(8, 8, 2.6, fill=colour), scale=size / 40)


def corners(x, y, width, height, size=40, colour=GOLD):
    """`corner` in all four corners of a box, joined by a hairline."""
    top = svg.mirrored(svg.place(x, y, corner(size, colour)), x=x + width / 2)
    lines = (f"M{x + size} {y}H{x + width - size}M{x + size} {y + height}H{x + width - size}"
             f"M{x} {y + size}V{y + height - size}M{x + width} {y + size}V{y + height - size}")
    return (top + svg.group(top, transform=f"matrix(1 0 0 -1 0 {2 * y + height})") +
            svg.stroke(lines, colour, 1.2, opacity=0.6))


def divider(x, y, width, colour=GOLD):
    """A rule centred on (x, y) that fades at both ends, with a diamond in the middle."""
    fade = svg.linear((0, colour), (1, colour, 0), end=(1, 0))
    return svg.place(x, y, svg.mirrored(svg.rect(14, -1, width / 2 - 14, 2, fill=fade)),
                     svg.star(0, 0, 9, 4.5, 4, fill=colour))


def disc(x, y, radius, tone="jade", edge=5):
    """A round plate with a soft highlight."""
    return (plate(x - radius, y - radius, 2 * radius, 2 * radius, tone, radius, edge) +
            svg.glow(x, y - radius * 0.35, radius * 0.7, WHITE, 0.2, 0.75))


def panel(width=256, height=256, tone="ink", radius=20, ornaments=True, opacity=1):
    """A window. Its nine-slice border is 56 with ornaments, else the radius and 4."""
    body = plate(0, 0, width, height, tone, radius, opacity=opacity)
    if not ornaments:
        return svg.document(width, height, body, border=radius + 4)
    colour = GOLD_DARK if tone in ("gold", "ivory", "parchment") else GOLD
    return svg.document(width, height, body, corners(15, 15, width - 30, height - 30, 32, colour), border=56)


def button_face(x, y, width, height, tone="lacquer", radius=18, pressed=False):
    """A glossy plate standing on a dark lip; pressed, it sinks onto the lip and loses its gloss."""
    lip, sink = 4, 3 if pressed else 0
    top, bottom = GROUNDS.get(tone, tone)
    gloss = svg.linear((0, WHITE, 0.05 if pressed else 0.26), (1, WHITE, 0.02))
    return (svg.rect(x + 1, y + lip, width - 2, height - lip, radius, fill=palette.darken(GOLD_DARK, 0.6)) +
            plate(x, y + sink, width, height - lip, (bottom, top) if pressed else (top, bottom), radius, 3) +
            svg.rect(x + 7, y + sink + 7, width - 14, (height - lip - 14) * 0.48, max(radius - 7, 2), fill=gloss))


def button(width=240, height=80, tone="lacquer", radius=18, pressed=False):
    return svg.document(width, height, button_face(0, 0, width, height, tone, radius, pressed),
                        border=min(radius + 6, height // 2 - 1))


def medallion(size, *emblem, tone="jade"):
    """A round button `size` wide; the emblem is drawn about the origin, within -32..32."""
    face = svg.group(disc(0, 0, 46, tone, 4), filter=svg.shadow(1.2, dy=1.5))
    return svg.document(size, size, face, *emblem, view=(-50, -50, 100, 100))
