"""Landscape pieces for backgrounds. All return SVG fragments; the same seed always gives the same shape.

`landscape` is a complete backdrop: start from it and add lanterns, bamboo and buildings in front.
"""

import math
import random
from collections import namedtuple

from kit import palette, svg
from kit.palette import GOLD, GOLD_LIGHT, INK_DARK, mix

# `sky` runs from the zenith to the horizon; mountains shade from `far` to `near`; `light` is the moon's or sun's.
Mood = namedtuple("Mood", "sky far near haze light stars")
MOODS = {
    "night": Mood(("#07121c", "#0f2c3a", "#2a6468"), "#27595f", "#08191c", "#6fb0a6", "#fbf1cf", 150),
    "dusk": Mood(("#101c33", "#35405c", "#b0685a", "#f2b872"), "#7a6572", "#0c1e25", "#e6ac80", "#ffeab8", 60),
    "dawn": Mood(("#2f6470", "#86b3a6", "#f6dfae"), "#7ba79a", "#123d36", "#eef0d4", "#fff8e0", 0),
    "jade": Mood(("#081a1b", "#0f3d35", "#2f8068"), "#226852", "#071917", "#6dbf9f", "#f1f3cf", 70),
    "ember": Mood(("#14090f", "#4a1518", "#c2512c"), "#7d2f24", "#150a0d", "#e08850", "#ffd99a", 40),
    "amethyst": Mood(("#0b0d20", "#2a1f52", "#7a56a8"), "#533f86", "#0d0e20", "#ab8fd8", "#f5ecff", 170),
}
LAMPLIGHT = "#ffb850"


def sky(width, height, colours):
    return svg.rect(0, 0, width, height, fill=svg.linear(*colours))


def stars(width, height, count=120, seed=1):
    """They thin out and dim towards `height`."""
    rng = random.Random(seed)
    spots = [(rng.uniform(0, width), rng.random() ** 1.5, rng.random()) for _ in range(count)]
    return "".join(svg.circle(x, low * height, 0.7 + 1.4 * size ** 3, fill=palette.IVORY, opacity=0.85 * (1 - low))
                   for x, low, size in spots)


def moon(x, y, radius, colour="#fbf1cf"):
    seas = ((-0.3, -0.25, 0.42), (0.25, -0.4, 0.26), (0.3, 0.2, 0.4), (-0.2, 0.45, 0.24))
    return (svg.glow(x, y, radius * 5.5, colour, 0.3) + svg.glow(x, y, radius * 1.9, colour, 0.7) +
            svg.circle(x, y, radius, fill=colour) +
            "".join(svg.glow(x + dx * radius, y + dy * radius, size * radius * 1.25, palette.GOLD_DARK, 0.2)
                    for dx, dy, size in seas))


def cloud(x, y, width, colour, opacity=0.3, seed=1):
    """A long, thin bank of cloud centred on (x, y)."""
    rng = random.Random(seed)
    return "".join(svg.glow(x + rng.uniform(-0.3, 0.3) * width, y + rng.uniform(-0.04, 0.04) * width,
                            width * rng.uniform(0.25, 0.5), colour, opacity, rng.uniform(0.04, 0.09))
                   for _ in range(6))


def mist(width, y, height, colour, opacity=0.35, seed=1):
    """A band of drifting mist centred on `y`."""
    rng = random.Random(seed)
    return "".join(svg.glow(width * (index + rng.random()) / 7, y + rng.uniform(-0.25, 0.25) * height, width * 0.22,
                            colour, opacity * rng.uniform(0.5, 1), height / (width * 0.36)) for index in range(7))


def _peak(rng, x, base, half_width, height, colour, haze):
    """One weathered limestone tower, lit from the left, its foot lost in haze."""
    lean, waves = rng.uniform(-0.25, 0.25), [(rng.uniform(0, 7), 4 * 1.9 ** n, 0.055 * 0.55 ** n) for n in range(5)]

    def slope(t):
        rise = (1 - t * t) ** 2 * 0.55 + 0.45 * math.exp(-abs(t * 2.5) ** 2.6)
        rough = sum(size * math.sin(phase + t * rate) for phase, rate, size in waves)
        return x + (t + lean * rise * 0.4) * half_width, base - height * rise * (1 + rough)

    def paint(top, opacity):
        return svg.linear((0, top, opacity), (1, top, 0), start=(0, base - height), end=(0, base), absolute=True)

    edge = [slope(step / 45 - 1) for step in range(91)]
    body = svg.linear((0, colour), (0.45, mix(colour, haze, 0.07)), (1, mix(colour, haze, 0.36)))
    shapes = [svg.polygon(edge, fill=body)]
    for first, last, tint, opacity in ((12, 44, haze, 0.2), (14, 32, haze, 0.13), (78, 54, INK_DARK, 0.2)):
        face = edge[first:last:1 if first < last else -1]
        spine_x, top = face[-1]
        for step in range(1, 15):
            spine_x += rng.uniform(-0.055, 0.045) * half_width
            face.append((spine_x, top + (base - top) * step / 14))
        shapes.append(svg.polygon(face, fill=paint(tint, opacity)))
    return "".join(shapes)


def mountains(width, base, height, colour, haze, seed=1, peaks=9, valley=0.0):
    """A range standing on the line `base`. `valley` (0..1) lowers its middle to keep the centre of a screen quiet."""
    rng = random.Random(seed)
    shapes = []
    for index in rng.sample(range(peaks + 1), peaks + 1):
        x = width * (index + rng.uniform(-0.35, 0.35)) / peaks
        tall = height * rng.uniform(0.55, 1) * (1 - valley * math.exp(-((x / width - 0.5) * 3.4) ** 2))
        shapes.append(_peak(rng, x, base, width / peaks * rng.uniform(0.85, 1.25), tall, colour, haze))
    return "".join(shapes)


def water(width, top, bottom, shallow, deep, light=None, light_x=0, reflected="", seed=1):
    """A lake. `reflected` is drawn upside down in it; `light` lays a glittering path under `light_x`."""
    rng = random.Random(seed)
    depth = bottom - top
    shapes = [svg.rect(0, top, width, depth, fill=shallow),
              svg.group(reflected, transform=f"matrix(1 0 0 -0.6 0 {top * 1.6:g})", opacity=0.7),
              svg.rect(0, top, width, depth, fill=svg.linear((0, shallow, 0.3), (1, deep, 0.95)))]
    for _ in range(90):
        near = rng.random()
        shapes.append(svg.ellipse(rng.uniform(0, width), top + depth * near ** 1.5, 20 + 90 * near * rng.random(),
                                  0.6 + near, fill=palette.lighten(shallow, 0.3), opacity=0.13))
    for _ in range(70 if light else 0):
        near = rng.random()
        shapes.append(svg.ellipse(light_x + rng.gauss(0, 16 + 50 * near), top + depth * near ** 1.4,
                                  rng.uniform(8, 26 + 50 * near), 0.8 + 1.4 * near, fill=light,
                                  opacity=0.5 - 0.42 * near))
    return svg.group(*shapes, clip_path=svg.clip(svg.rect(0, top, width, depth)))


def leaf(x, y, length, angle, colour):
    return svg.place(x, y, svg.path("M0 0C20-13 60-11 100 3C60 9 22 11 0 0Z", fill=colour), scale=length / 100,
                     rotate=angle)


def bamboo(x, base, height, colour=palette.JADE_DARK, thickness=18, lean=0.0, seed=1):
    """One stalk with sprays of leaves; `lean` is in degrees, clockwise."""
    rng = random.Random(seed)
    lit, joint, half = mix(colour, palette.JADE_LIGHT, 0.3), thickness * 6.5, thickness / 2
    wood = svg.linear(colour, lit, colour, palette.darken(colour, 0.35), end=(1, 0))
    shapes = []
    for index in range(math.ceil(height / joint)):
        y = -joint * (index + 1)
        shapes += [svg.rect(-half, y, thickness, joint - 1, 3, fill=wood),
                   svg.rect(-half - 2, y - 2, thickness + 4, 4, 2, fill=lit)]
        if -y > height * 0.3 and rng.random() < 0.8:
            reach = thickness * rng.uniform(3, 6)
            spray = [leaf(reach * along, -reach * 0.45 * along ** 0.5, thickness * rng.uniform(3.6, 6),
                          angle + rng.uniform(-12, 12), mix(colour, lit, rng.random()))
                     for along, angle in ((0.45, 62), (0.7, -22), (1, 4), (1, 38), (1, 76))]
            twig = svg.stroke(f"M0 0Q{reach * 0.2:.1f} {-reach * 0.35:.1f} {reach:.1f} {-reach * 0.45:.1f}", colour, 2)
            shapes.append(svg.place(0, y, twig, *spray, flip=(index + seed) % 2 == 1))
    return svg.place(x, base, *shapes, rotate=lean)


def bamboo_grove(left, right, base, height, count=5, colour=palette.JADE_DARK, seed=1):
    """Stalks between `left` and `right`, thin and dark ones behind thick ones."""
    rng = random.Random(seed)
    return "".join(bamboo(rng.uniform(left, right), base + rng.uniform(0, 80), height,
                          palette.darken(colour, 0.45 * (1 - index / count)), 11 + 13 * index / count,
                          rng.uniform(-4, 4), seed + index) for index in range(count))


def blossom(x, y, radius, colour="#f3b6b8", rotate=0):
    petals = svg.around(5, svg.ellipse(0, -5.6, 3.9, 4.6, fill=colour))
    return svg.place(x, y, petals, svg.star(0, 0, 4.6, 1.6, fill=palette.LACQUER_LIGHT),
                     svg.circle(0, 0, 1.5, fill=GOLD_LIGHT), scale=radius / 10, rotate=rotate)


def blossom_branch(x, y, length, angle=0, colour="#f3b6b8", seed=1):
    """A flowering plum branch growing from (x, y); `angle` is in degrees, clockwise from the right."""
    rng = random.Random(seed)
    wood, flowers = [], []

    def grow(x, y, heading, step, girth):
        while girth > 1.6:
            turn = math.radians(heading + rng.uniform(-24, 24))
            end = x + step * math.cos(turn), y + step * math.sin(turn)
            wood.append(svg.stroke(svg.outline([(x, y), end]), "#1d1416", girth))
            (x, y), girth = end, girth * 0.76
            if girth > 3:
                grow(x, y, heading + rng.choice((-1, 1)) * rng.uniform(28, 55), step * 0.55, girth * 0.5)
            if girth < 7:
                flowers.append(blossom(x + rng.uniform(-9, 9), y + rng.uniform(-9, 9), rng.uniform(6, 14),
                                       palette.lighten(colour, rng.uniform(0, 0.55)), rng.uniform(0, 72)))

    grow(x, y, angle, length / 9, 17)
    return "".join(wood + flowers)


def lantern(x, y, size=80, cord=0, colour=palette.LACQUER_LIGHT):
    """A lit paper lantern `size` wide, centred on (x, y) and hanging from a cord `cord` long."""
    paper = svg.radial((0, "#ffe2a0"), (0.4, mix(colour, LAMPLIGHT, 0.4)), (0.8, colour),
                       (1, palette.darken(colour, 0.3)), centre=(0.5, 0.55), radius=0.56)
    cap = svg.linear(palette.GOLD_DARK, GOLD_LIGHT, palette.GOLD_DARK, end=(1, 0))
    ribs = [svg.ellipse(0, 0, rx, 42, fill="none", stroke=palette.darken(colour, 0.4), opacity=0.4)
            for rx in (11, 28, 42)]
    return (svg.stroke(f"M{x} {y}v{-cord}", "#2a1c12", max(1.5, size / 36)) +
            svg.glow(x, y, size * 1.9, LAMPLIGHT, 0.42) +
            svg.place(x, y, svg.ellipse(0, 0, 50, 42, fill=paper), *ribs, svg.rect(-19, -47, 38, 10, 3, fill=cap),
                      svg.rect(-19, 37, 38, 9, 3, fill=cap), svg.stroke("M0 46V60", GOLD, 2),
                      svg.path("M-3 60H3L8 98H-8Z", fill=svg.linear(colour, (1, colour, 0.35))),
                      svg.circle(0, 59, 4.5, fill=GOLD), scale=size / 100))


def roof(x, y, width, colour, trim=GOLD):
    """A tiled roof with upturned eaves, its lower edge centred on (x, y)."""
    eaves = "M-54-12Q-46 0-30 0H30Q46 0 54-12"
    return svg.place(x, y, svg.path(eaves + "Q30-6 17-24H-17Q-30-6-54-12Z", fill=colour),
                     svg.stroke(eaves, trim, 0.9, opacity=0.75), scale=width / 108)


def pagoda(x, base, height, colour=INK_DARK, tiers=5, lit=True):
    """A tower standing on (x, base), its windows lit or dark."""
    wall, window = mix(colour, palette.LACQUER_DARK, 0.45), LAMPLIGHT if lit else colour
    shapes, roofs, y = [svg.rect(-44, -6, 88, 6, fill=colour)], [], -6
    for tier in range(tiers):
        width = 62 * 0.87 ** tier
        shapes.append(svg.rect(-width / 2, y - 34, width, 34, fill=wall))
        shapes += [svg.rect(width * at - 3.5, y - 15, 7, 11, 2, fill=window, opacity=0.9) for at in (-0.27, 0, 0.27)]
        roofs.append(roof(0, y - 19, width * 1.3 + 28, colour))
        y -= 38 - tier
    spire = svg.path(f"M-9 {y + 4}Q-1 {y - 4} 0 {y - 32}Q1 {y - 4} 9 {y + 4}Z", fill=colour)
    halo = svg.glow(x, base - height * 0.4, height * 0.65, LAMPLIGHT, 0.2) if lit else ""
    return halo + svg.place(x, base, *shapes, *roofs, spire, svg.circle(0, y - 16, 2.6, fill=GOLD),
                            scale=height / (32 - y))


def fireflies(x, y, width, height, count=24, colour=GOLD_LIGHT, seed=1):
    rng = random.Random(seed)
    spots = [(x + rng.uniform(0, width), y + rng.uniform(0, height), rng.uniform(1, 2.4)) for _ in range(count)]
    return "".join(svg.glow(px, py, size * 7, colour, 0.45) + svg.circle(px, py, size, fill=colour, opacity=0.85)
                   for px, py, size in spots)


def vignette(width, height, opacity=0.55):
    return svg.rect(0, 0, width, height, fill=svg.radial((0.5, INK_DARK, 0), (1, INK_DARK, opacity), radius=0.75))


def landscape(width=1920, height=1080, mood="night", seed=1, moon_at=(0.7, 0.24), shore=0.72, valley=0.55):
    """Sky, moon, four misty ranges and a lake. `mood` is a name in MOODS or a Mood; `moon_at` (or None) and `shore`
    are shares of the picture."""
    tones, line = MOODS.get(mood, mood), height * shore
    heavens = [sky(width, line, tones.sky), stars(width, line * 0.7, tones.stars, seed)]
    if moon_at:
        heavens.append(moon(width * moon_at[0], height * moon_at[1], height * 0.07, tones.light))
    heavens += [cloud(width * x, line * y, width * 0.36, tones.haze, 0.22, seed + index)
                for index, (x, y) in enumerate(((0.2, 0.26), (0.76, 0.4), (0.48, 0.52)))]
    ranges = []
    for index, (tall, peaks) in enumerate(((0.56, 12), (0.52, 10), (0.44, 9), (0.3, 8))):
        depth = index / 3
        ranges += [mountains(width, line + 1, line * tall, mix(tones.far, tones.near, depth), tones.haze,
                             seed * 10 + index, peaks, min(1, valley * (0.7 + depth))),
                   mist(width, line - height * 0.035 * (3 - index), height * 0.11, tones.haze, 0.3, seed + index)]
    lake = water(width, line, height, mix(tones.far, tones.haze, 0.25), tones.near, moon_at and tones.light,
                 moon_at and width * moon_at[0], "".join(ranges), seed)
    return "".join(heavens + ranges) + lake + mist(width, line, height * 0.05, tones.haze, 0.35, seed)
