"""The mahjong tiles: an ivory face on a jade back, lit from the upper left, and the motifs carved into it.

A tile is 110 x 150 units. Its face is the upper left 96 x 132; the side and the shadow fill the rest, where the next
tile of a row or column covers them. Motifs are drawn around the face's centre, within 38 x 54 units of it.
"""

import math

from kit import svg
from kit.svg import around, mirrored, stroke

RED, DEEP_RED, PINK, ORANGE = "#c62d22", "#841512", "#e8638c", "#ea7a1c"
GREEN, LEAF, BLUE, SKY = "#146b48", "#3f9e58", "#1b4596", "#3a9bd0"
GOLD, BRONZE, PURPLE, INK, BROWN, IVORY = "#e6ae2a", "#8a6420", "#7343bd", "#15222b", "#6b3f22", "#fbf6e6"


def fill(outline, colour, edge=None, width=1.6):
    return svg.path(outline, fill=colour, stroke=edge, stroke_width=edge and width)


def disc(x, y, radius, colour, edge=None, width=1.6):
    return svg.circle(x, y, radius, fill=colour, stroke=edge, stroke_width=edge and width)


def at(x, y, shape, turn=0, scale=1):
    return svg.place(x, y, shape, rotate=turn, scale=scale)


def brush(start, bend, end, widths, colour):
    """A brush stroke along a curve, as wide as `widths` at its start, middle and end."""
    left, right = [], []
    for i in range(13):
        t = i / 12
        weights = ((1 - t) ** 2, 2 * t * (1 - t), t * t)
        x, y = (sum(w * p[axis] for w, p in zip(weights, (start, bend, end))) for axis in (0, 1))
        dx, dy = ((1 - t) * (bend[axis] - start[axis]) + t * (end[axis] - bend[axis]) for axis in (0, 1))
        half = sum(w * width for w, width in zip(weights, widths)) / 2 / math.hypot(dx, dy)
        left.append(f"{x - dy * half:.1f} {y + dx * half:.1f}")
        right.append(f"{x + dy * half:.1f} {y - dx * half:.1f}")
    return fill("M" + "L".join(left + right[::-1]) + "Z", colour, colour, 2)


def wheel(x, y, radius, colour):
    rings = disc(0, 0, 10, colour) + disc(0, 0, 6.6, "none", IVORY, 1.5) + disc(0, 0, 2.4, IVORY)
    return at(x, y, rings, scale=radius / 10)


def cane(x, y, colour):
    joints = stroke("M-7 -21H7M-7 0H7M-7 21H7", colour, 5.5)
    return at(x, y, stroke("M0 -20V20", colour, 11) + joints + stroke("M0 -15V-6M0 6V15", IVORY, 2))


def great_wheel():
    return (disc(0, 0, 37, GREEN) + around(16, disc(0, -31.5, 2.6, IVORY)) + disc(0, 0, 26, IVORY)
            + around(8, fill("M0 -8Q9 -17 0 -24Q-9 -17 0 -8", RED)) + disc(0, 0, 7, GOLD, BRONZE))


def three_wheels():
    return wheel(-20, -36, 17, BLUE) + wheel(0, 0, 17, RED) + wheel(20, 36, 17, BLUE)


def four_wheels():
    return "".join(wheel(x, y, 17, BLUE) for x in (-19.5, 19.5) for y in (-27, 27))


def three_canes():
    return cane(0, -28, GREEN) + cane(-21, 28, GREEN) + cane(21, 28, GREEN)


def red_dragon():
    strokes = (((-31, -22), (-29, -4), (-25, 14), (9, 7, 4)), ((-29, -20), (0, -23), (31, -25), (4, 4, 7)),
               ((31, -25), (29, -8), (24, 9), (10, 8, 5)), ((-25, 9), (0, 7), (27, 6), (4, 5, 6)),
               ((-1, -52), (2, 0), (0, 55), (10, 13, 1)))
    return "".join(brush(*stroke, RED) for stroke in strokes)


def east_wind():
    strokes = (((-24, -33), (0, -35), (24, -38), (5, 4, 7)), ((-22, -19), (-21, -5), (-18, 10), (7, 5, 3)),
               ((-21, -18), (0, -20), (23, -21), (3, 3, 5)), ((23, -21), (22, -6), (19, 8), (7, 6, 4)),
               ((-19, -6), (0, -7), (19, -8), (3, 3, 3)), ((-18, 7), (0, 6), (19, 5), (3, 3, 4)),
               ((-1, -52), (1, 0), (0, 52), (8, 6, 6)), ((-3, 9), (-14, 30), (-36, 41), (6, 7, 0)),
               ((3, 9), (16, 30), (35, 37), (2, 6, 9)))
    return "".join(brush(*stroke, INK) for stroke in strokes)


def lotus():
    def petal(turn, colour, scale=1):
        return at(0, 20, fill("M0 0C-19 -16 -14 -42 0 -58C14 -42 19 -16 0 0", colour, "#a82456"), turn, scale)

    pad = fill("M-35 29Q-20 18 0 20Q20 18 35 29Q24 42 3 39L0 30L-5 39Q-26 41 -35 29", GREEN)
    petals = mirrored(petal(66, PINK, 0.7) + petal(33, "#f28fae", 0.92)) + petal(0, "#f9bcd0", 1.08)
    return pad + petals + stroke("M-22 49Q-11 45 0 49T22 49", SKY, 3)


def blossom():
    petals = around(5, disc(0, -11, 9.5, RED, IVORY, 1))
    flower = petals + around(10, stroke("M0 0V-8", "#ffe9a8", 1.1)) + disc(0, 0, 3.6, GOLD)
    branch = (brush((-30, 52), (-18, 8), (22, -48), (9, 4, 1), BROWN) + brush((-20, 24), (6, 32), (30, 42), (4, 3, 1),
                                                                              BROWN))
    return (branch + at(12, -24, flower, 12, 1.15) + at(-14, 15, flower, -20, 1.05) + disc(28, 40, 6, RED)
            + disc(-22, -30, 5, RED) + disc(11, 37, 4, PINK))


def koi():
    fins = fill("M-13 -20Q-36 -20 -35 -2Q-22 -2 -12 -10M14 -24Q36 -30 38 -12Q26 -8 16 -13", "#f6b25e", "#b8500c", 1.2)
    tail = fill("M3 28Q-14 24 -30 36Q-16 39 -11 42Q-12 48 -8 56Q6 46 8 30", "#f6b25e", "#b8500c", 1.2)
    body = fill("M-3 -53C-22 -46 -19 -14 -6 2Q6 18 0 36C20 22 24 -4 19 -24Q14 -52 -3 -53", ORANGE, "#b8500c")
    patches = fill("M-13 -24Q2 -34 17 -26Q19 -12 8 -13Q-4 -8 -13 -24M2 6Q10 -2 18 2Q16 14 8 20Z", IVORY)
    return fins + tail + body + patches + disc(-9, -41, 2.3, INK) + disc(7, -43, 2.3, INK) + disc(-27, -42, 4, "none",
                                                                                                  SKY, 2)


def lantern():
    body = fill("M-14 -33C-44 -30 -44 22 -14 25H14C44 22 44 -30 14 -33Z", RED, DEEP_RED)
    ribs = mirrored(stroke("M5 -33C14 -20 14 12 5 25M11 -33C30 -22 30 14 11 25", GOLD, 1.6))
    caps = fill("M-15 -40H15V-32H-15ZM-15 24H15V31H-15Z", GOLD, BRONZE)
    return stroke("M0 -54V-40M0 31V40", BRONZE, 3) + body + ribs + caps + fill("M-3 38H3L7 55H-7Z", RED)


def fan():
    def blade(turn, colour):
        return at(0, 0, fill("M-3 -22L-8 -62Q0 -66 8 -62L3 -22Z", colour, "#44207f", 1) + stroke("M0 7V-22", BROWN,
                                                                                                 2.4), turn)

    blades = "".join(blade(-35 + 14 * i, (PURPLE, "#a17ae0")[i % 2]) for i in range(6))
    trim = stroke("M-34 -39A52 52 0 0 1 34 -39", GOLD, 3)
    return at(0, 24, blades + trim + disc(0, 0, 4, GOLD, BRONZE) + stroke("M0 5V16", RED,
                                                                          2) + fill("M-2 15H2L6 32H-6Z", RED), 0, 0.96)


def moon():
    star = fill("M0 -10L3 -3L10 0L3 3L0 10L-3 3L-10 0L-3 -3Z", GOLD, BRONZE, 1)
    return fill("M13 -44A42 42 0 1 0 34 30A39 39 0 0 1 13 -44", "#22337d") + at(22, -12, star, 0, 1.3) + at(31, -40,
                                                                                                            star, 0,
                                                                                                            0.6)


def sun():
    rays = around(12, fill("M-5 -24Q-6 -32 1 -39Q1 -31 5 -24Z", ORANGE))
    return rays + disc(0, 0, 21, "#f6c233", ORANGE,
                       2.5) + stroke("M0 0A3 3 0 0 1 6 1A7 7 0 0 1 -8 1A11 11 0 0 1 12 -5", RED, 2.6)


def mountain():
    peaks = fill("M2 36L21 -12L38 36Z", SKY) + fill("M-38 36L-7 -40L26 36Z", "#28506e")
    snow = fill("M-7 -40L-19 -11L-12 -16L-7 -7L-1 -17L6 -10Z", "#ffffff", "#28506e")
    return disc(23, -39, 10, RED) + peaks + snow + stroke("M-30 46H8M18 46H30", GREEN, 4)


def butterfly():
    upper = fill("M2 -4C8 -34 30 -48 37 -36C42 -20 30 0 2 2Z", "#129a9c", INK, 2)
    lower = fill("M2 3C22 0 36 12 30 26Q26 33 27 45Q20 36 14 34C6 28 3 16 2 3", "#5cc6c0", INK, 2)
    spots = disc(25, -25, 6, GOLD) + disc(14, -11, 3, IVORY) + disc(19, 18, 4.5, GOLD)
    return mirrored(upper + lower + spots + stroke("M1 -16Q3 -34 11 -43", INK, 1.6)) + stroke("M0 -15V20", INK, 6)


def leaf():
    half = fill("M0 -52C14 -36 36 -18 33 8Q28 32 0 36Z", LEAF, GREEN, 2)
    veins = stroke("M0 26L22 8M0 8L21 -11M0 -10L13 -25", "#d5efb9", 2)
    return at(0, 0, mirrored(half + veins) + stroke("M0 -40V36", "#d5efb9", 2.4) + stroke("M0 36Q0 46 -5 53", GREEN,
                                                                                          4), 14)


def coin():
    marks = around(4, stroke("M-5 -24H5M0 -28V-17M-5 -18H5", BRONZE, 2.4))
    face = disc(0, 0, 34, GOLD, BRONZE, 3) + marks + fill("M-10 -10H10V10H-10Z", IVORY, BRONZE, 3)
    return stroke("M0 -54V-36M0 36V44M0 44L-8 54M0 44L8 54", RED, 3.5) + face


def wave():
    crest = fill("M-37 36C-38 -10 -18 -42 10 -40C30 -38 38 -20 30 -8C26 -22 8 -22 5 -6C2 12 20 26 37 22V36Z", BLUE)
    foam = stroke("M-27 28C-28 -6 -12 -31 12 -31M-15 28C-18 6 -10 -14 0 -21M-2 29Q-7 20 -7 10", "#9fd8f4", 3)
    return crest + foam + disc(33, 2, 3, SKY) + disc(23, 5, 2.4, SKY) + stroke("M-34 46Q-23 40 -12 46T11 46T34 46",
                                                                               SKY, 4)


def teapot():
    handle = stroke("M-18 -8C-22 -52 26 -52 22 -8", BRONZE, 4.5) + fill("M-20 26Q-36 18 -39 -6L-33 -7Q-29 6 -20 6Z",
                                                                        BROWN)
    pot = fill("M-13 -12C-36 -4 -32 36 -12 40H16C38 36 42 -4 17 -12Z", "#96502a", BROWN)
    lid = fill("M-13 -12Q2 -26 17 -12Z", BROWN) + disc(2, -22, 4.5, GOLD)
    return handle + pot + lid + stroke("M-25 12Q2 22 30 12", GOLD, 3.5) + stroke("M-13 43H17", BROWN, 4)


def pagoda():
    def storey(y, scale):
        walls = fill("M-19 0H19V20H-19Z", RED) + fill("M-5 20V10Q0 3 5 10V20Z", GOLD)
        return at(0, y, walls + fill("M-38 -7Q-22 -2 -13 -14H13Q22 -2 38 -7Q34 4 22 4H-22Q-34 4 -38 -7", INK), 0, scale)

    return stroke("M0 -55V-36", BRONZE, 3) + storey(-31, 0.62) + storey(-6, 0.8) + storey(26, 1) + stroke("M-27 49H27",
                                                                                                          INK, 5)


def balance():
    dark = fill("M0 -35A35 35 0 0 1 0 35A17.5 17.5 0 0 1 0 0A17.5 17.5 0 0 0 0 -35", INK)
    return disc(0, 0, 35, "#ffffff", INK, 3) + dark + disc(0, -17.5, 5.5, INK) + disc(0, 17.5, 5.5, "#ffffff")


FACES = {
    "RedDragon": red_dragon, "Bamboo": three_canes, "FourWheels": four_wheels, "Lotus": lotus, "Sun": sun,
    "EastWind": east_wind, "Koi": koi, "Fan": fan, "Butterfly": butterfly, "Lantern": lantern, "Moon": moon,
    "Leaf": leaf, "Coin": coin, "Mountain": mountain, "Blossom": blossom, "GreatWheel": great_wheel, "Wave": wave,
    "Teapot": teapot, "Pagoda": pagoda, "Balance": balance, "ThreeWheels": three_wheels,
}


def slab(depth, **paint):
    """The tile's outline at a depth below its face, from 0 to 10."""
    return svg.rect(0.6 + depth * 0.8, 0.6 + depth * 1.1, 95, 131, 10, **paint)


def tile(motif, light, dark, upper_side, lower_side):
    """A whole tile, in its own units."""
    bevel = svg.linear((0, "#ffffff", 0.9), (0.55, "#ffffff", 0.15), (1, "#4a3410", 0.3), end=(0.8, 1))
    return svg.group(slab(13.5, opacity=0.6, filter=svg.blur(1.5)), slab(10, stroke=INK, stroke_width=1.2),
                     *(slab(depth, fill=upper_side if depth < 6 else lower_side) for depth in range(10, 0, -1)),
                     slab(0, fill=svg.linear(light, dark, end=(0.6, 1)), stroke="#4a3a1c", stroke_opacity=0.75),
                     svg.rect(3, 3, 90.2, 126.2, 8, fill="none", stroke=bevel, stroke_width=3), at(48, 66, motif),
                     stroke_linejoin="round")


def face_tile(name):
    return tile(FACES[name](), "#fffdf4", "#eee2c2", "#cbb98c", "#1b8064")


def back_motif():
    frame = stroke("M-31 -55H31Q31 -48 38 -48V48Q31 48 31 55H-31Q-31 48 -38 48V-48Q-31 -48 -31 -55", "#d4a543", 2)
    petals = around(8, fill("M0 -7Q9 -16 0 -26Q-9 -16 0 -7", "#0f3d35", "#f6dc8c", 1.5))
    return frame + petals + disc(0, 0, 4.5, "#f6dc8c") + around(2, fill("M0 -46L5 -39L0 -32L-5 -39Z", "#d4a543"))


def cast_shadow():
    """What a tile throws on the layer below, in its own units. It is drawn over the tile, so it leaves the tile out."""
    outside = svg.clip(svg.path("M104 14V132Q104 143 93 143H12V180H140V14Z"))
    return svg.document(140, 180, svg.group(svg.rect(20, 26, 95, 129, 12, opacity=0.5, filter=svg.blur(5)),
                                            clip_path=outside))


def generate(out):
    tiles = {name: face_tile(name) for name in FACES}
    tiles["Back"] = tile(back_motif(), "#2f9878", "#155a49", "#0f4a3d", "#d8c89e")
    for name, body in tiles.items():
        out.svg(f"Mahjong/Tiles/{name}", svg.document(220, 300, body, view=(0, 0, 110, 150)))
    out.svg("Mahjong/Sprites/TileShadow", cast_shadow())
    streak = svg.linear((0, "#ffffff", 0), (1, "#ffffff", 1), end=(1, 0))
    out.svg("Mahjong/Sprites/TileTrail", svg.document(128, 32, svg.path("M0 16L112 2Q140 16 112 30Z", fill=streak)))
