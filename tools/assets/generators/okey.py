"""Okey: the tiles, the felt table with its racks, the rivals, the lobby's pictures and the music."""

import random

from kit import animals, frames, scenery, svg
from kit.palette import (BLACK, GOLD, GOLD_LIGHT, INK_DARK, IVORY, IVORY_DARK, JADE, JADE_DARK, LACQUER, WHITE, darken,
                         lighten)
from kit.synth import MINOR_PENTATONIC
from kit.tunes import Tune, music

TILE_WIDTH, TILE_HEIGHT = 95, 130
WOOD_DARK, WOOD, WOOD_LIGHT = "#3d1f0e", "#7d4622", "#b9793e"

# Each colour has a mark of its own, so that tiles are told apart without seeing colour.
SUITS = {
    "Black": ("#1c2126", svg.circle(0, 0, 9.5)),
    "Red": ("#c4241d", svg.path("M0 11C-17-1-11-11-5-10Q-1-9 0-5Q1-9 5-10C11-11 17-1 0 11Z")),
    "Blue": ("#1662c4", svg.star(0, 0, 12.5, 8, 4)),
    "Yellow": ("#dc8a00", svg.star(0, 0.8, 13, 6)),
}

# By seat: species, whether female, robe, backdrop.
RIVALS = {1: ("fox", True, LACQUER, "dusk"), 2: ("bear", False, JADE, "ember"), 3: ("wolf", False, LACQUER, "night")}

TEA_HOUSE = Tune(277.18, MINOR_PENTATONIC, 0.46, (0, 0, -1, -2, 1, -1, -2, 0),
                 "3 . . 4 3 . 2 . | 3 . . 1 2 . . . | 4 . . 5 4 . 3 2 | 3 . . . . . . . |"
                 "6 . . 5 6 . 7 . | 6 5 4 . 2 . 4 . | 3 . . 2 1 2 1 . | 0 . . . . . . .")


def slab(top, bottom, side):
    """A blank tile: its shadow, its thickness and a bevelled face."""
    bevel = svg.linear((0, WHITE, 0.85), (0.5, WHITE, 0.15), (1, BLACK, 0.16), end=(0.35, 1))
    return (svg.rect(1, 4, 94, 126, 11, fill=BLACK, opacity=0.35) +
            svg.rect(1, 2, 92, 126, 10, fill=side, stroke=darken(side, 0.45), stroke_width=1) +
            svg.rect(1, 1, 92, 120, 10, fill=svg.linear(top, bottom)) +
            svg.rect(2.5, 2.5, 89, 117, 8.5, fill="none", stroke=bevel, stroke_width=3))


def blank_face():
    return slab("#fffaea", "#ece0c0", "#c4b184")


def engraved(shape, colour):
    return svg.place(0, 1.4, shape, fill=WHITE) + svg.group(shape, fill=svg.linear(darken(colour, 0.18), colour))


def rosette(colour, heart):
    petals = svg.around(8, svg.path("M0-7C-10-15-7-25 0-31C7-25 10-15 0-7Z"))
    return svg.group(petals, fill=colour) + svg.circle(0, 0, 5.5, fill=heart)


def face(suit, number):
    colour, mark = SUITS[suit]
    digits = svg.text(47, 63, str(number), 64, "Liberation Sans", font_weight="bold", letter_spacing=-2)
    dimple = svg.circle(0, 0, 18, fill=svg.linear(darken(IVORY_DARK, 0.08), "#fffdf4"))
    return blank_face() + engraved(digits, colour) + svg.place(47, 94, dimple, engraved(mark, colour))


def joker():
    marks = [svg.place(20 + 18 * index, 101, mark, scale=0.58, fill=colour)
             for index, (colour, mark) in enumerate(SUITS.values())]
    return (blank_face() + svg.circle(47, 48, 36, fill="none", stroke=GOLD, stroke_width=2.5) +
            svg.place(47, 48, rosette(JADE, LACQUER)) + "".join(marks))


def back():
    return (slab("#c23a2b", "#861a17", "#d9c9a0") +
            svg.rect(10, 10, 74, 102, 5, fill="none", stroke=GOLD, stroke_width=1.6) +
            svg.place(47, 61, rosette(frames.gold(), GOLD_LIGHT), scale=0.92) +
            "".join(svg.star(x, y, 5, 2, 4, fill=GOLD) for x in (20, 74) for y in (20, 102)))


def tile_picture(body):
    return svg.document(114, 156, body, view=(0, 0, TILE_WIDTH, TILE_HEIGHT))


def plank(x, y, width, height, top=WOOD_LIGHT, bottom=WOOD, radius=6, seed=1):
    """A board whose grain runs along its width."""
    rng, grain = random.Random(seed), []
    for _ in range(int(width * height / 2200) + 4):
        length, sway = rng.uniform(150, 700), rng.uniform(-5, 5)
        start = f"M{x + rng.uniform(-150, width):.0f} {y + rng.uniform(0, height):.0f}"
        grain.append(svg.stroke(f"{start}q{length / 4:.0f} {sway:.1f} {length / 2:.0f} 0t{length / 2:.0f} 0",
                                rng.choice((WOOD_DARK, WOOD_DARK, GOLD_LIGHT)), rng.uniform(0.7, 2.2),
                                opacity=rng.uniform(0.06, 0.2)))
    return (svg.rect(x, y, width, height, radius, fill=svg.linear(top, bottom)) +
            svg.group(*grain, clip_path=svg.clip(svg.rect(x, y, width, height, radius))))


def end_caps(width, height):
    cap = (svg.rect(0, 0, 26, height, 9, fill=svg.linear(WOOD, WOOD_DARK), stroke=INK_DARK, stroke_width=1.5) +
           "".join(svg.circle(13, height * share, 4.5, fill=frames.gold()) for share in (0.22, 0.78)))
    return svg.mirrored(cap, x=width / 2)


def rack(width, rows):
    """A rack seen from its player's side. The first row of tiles starts 18 below its top, the next 136 lower."""
    height = 42 + 136 * rows
    shade = svg.linear((0, BLACK, 0.45), (0.3, BLACK, 0.05), (1, BLACK, 0.22))
    shelves = [plank(20, 14 + 136 * row, width - 40, 134, darken(WOOD, 0.1), WOOD, 0, seed=row) +
               svg.rect(20, 14 + 136 * row, width - 40, 134, fill=shade) for row in range(rows)]
    ledges = [plank(20, 144 + 136 * row, width - 40, 11, lighten(WOOD_LIGHT, 0.2), WOOD_LIGHT, 2) for row in range(rows)]
    return plank(4, 2, width - 8, height - 4, radius=12) + "".join(shelves + ledges) + end_caps(width, height)


def rival_rack(width=460, height=84):
    """A rack seen from behind, with the tops of its tiles showing."""
    tops = [svg.rect(35 + 28 * n, 1, 26, 30, 4, fill=svg.linear(IVORY, "#b9a577")) for n in range(14)]
    board = plank(4, 0, width - 8, height - 20, seed=5) + end_caps(width, height - 20)
    return svg.document(width, height, *tops, svg.place(0, 18, board))


def felt(width=1920, height=1080):
    weave = svg.define("pattern", svg.path("M0 0h3v3H0zM3 3h3v3H3z", fill=BLACK, opacity=0.045), width=6, height=6,
                       patternUnits="userSpaceOnUse")
    cloth = svg.radial((0, "#23826a"), (0.55, "#165c4b"), (1, "#0a2b26"), centre=(0.5, 0.4), radius=0.72)
    return svg.document(width, height, svg.rect(0, 0, width, height, fill=cloth),
                        svg.rect(0, 0, width, height, fill=weave), scenery.vignette(width, height, 0.45))


def medallion():
    """The pattern woven into the middle of the felt."""
    rings = [svg.circle(0, 0, radius, fill="none", stroke=GOLD, stroke_width=line)
             for radius, line in ((196, 3), (187, 1), (150, 1))]
    stars = svg.around(24, svg.star(0, -169, 11, 4.5, 4, fill=GOLD))
    heart = svg.place(0, 0, rosette(GOLD, GOLD), scale=4.5, opacity=0.35)
    return svg.document(400, 400, svg.place(200, 200, *rings, stars, heart, opacity=0.17))


def pile_frame():
    return svg.document(96, 96, svg.rect(3, 3, 90, 90, 16, fill=INK_DARK, opacity=0.42),
                        svg.rect(3, 3, 90, 90, 16, fill="none", stroke=GOLD, stroke_width=2.5, opacity=0.7), border=24)


def halo():
    """The light around whatever is to act next."""
    ring = {"fill": "none", "stroke": GOLD_LIGHT}
    return svg.document(128, 128, svg.rect(19, 19, 90, 90, 16, stroke_width=12, filter=svg.blur(6), **ring),
                        svg.rect(19, 19, 90, 90, 16, stroke_width=4, **ring), border=48)


def tea_glass():
    """A tulip glass of tea on its saucer, standing on the origin."""
    glass = "M-38-150C-36-112-22-100-24-80C-26-62-42-50-34-20Q-30-6 0-6Q30-6 34-20C42-50 26-62 24-80C22-100 36-112 38-150Z"
    steam = [svg.stroke(f"M{x}-162c-16-22 16-34 0-58s8-30 4-40", WHITE, 5, opacity=0.22, filter=svg.blur(2))
             for x in (-12, 12)]
    return (svg.ellipse(0, -2, 74, 15, fill=IVORY, stroke=GOLD, stroke_width=3) +
            svg.ellipse(0, -4, 48, 8, fill=LACQUER) + svg.path(glass, fill=WHITE, opacity=0.3) +
            svg.rect(-45, -128, 90, 118, fill=svg.linear("#e0661f", "#7a160c"), clip_path=svg.clip(svg.path(glass))) +
            svg.stroke("M-27-138C-24-110-14-100-16-78C-18-60-30-48-25-26", WHITE, 4, opacity=0.45) +
            svg.ellipse(0, -150, 38, 5, fill="none", stroke=GOLD_LIGHT, stroke_width=2.5) + "".join(steam))


def showpiece():
    """The lobby's still life: a run and a set on a rack, and tea."""
    hand = [face("Red", 5), face("Red", 6), joker(), face("Red", 8), "", face("Black", 13), face("Blue", 13),
            face("Yellow", 13)]
    tiles = [svg.place(40 + 99 * index, 18, tile) for index, tile in enumerate(hand)]
    return svg.document(1080, 300, svg.glow(540, 272, 540, BLACK, 0.8, 0.05),
                        svg.place(20, 96, rack(868, 1), *tiles), svg.place(990, 268, tea_glass()))


def lobby(width=1920, height=1080):
    """A terrace above the lake at dusk, with the edge of the table in front."""
    lanterns = [scenery.lantern(x, y, size, y) for x, y, size in ((150, 250, 96), (320, 190, 66), (1560, 200, 70))]
    cloth = svg.radial((0, JADE), (1, darken(JADE_DARK, 0.4)), centre=(0.5, 0.1), radius=0.9)
    return svg.document(width, height, scenery.landscape(width, height, "dusk", 8, (0.84, 0.33), 0.5), *lanterns,
                        plank(0, 560, width, 34, radius=0), svg.rect(0, 594, width, height - 594, fill=cloth),
                        svg.rect(0, 594, width, 30, fill=svg.linear((0, BLACK, 0.5), (1, BLACK, 0))),
                        scenery.vignette(width, height))


def generate(out):
    for suit in SUITS:
        for number in range(1, 14):
            out.svg(f"Okey/Tiles/{suit}{number}", tile_picture(face(suit, number)))
    out.svg("Okey/Tiles/Joker", tile_picture(joker()))
    out.svg("Okey/Tiles/Back", tile_picture(back()))

    out.svg("Okey/Felt", felt())
    out.svg("Okey/Medallion", medallion())
    out.svg("Okey/Rack", svg.document(1690, 314, rack(1690, 2)))
    out.svg("Okey/RivalRack", rival_rack())
    for seat, (species, female, robe, mood) in RIVALS.items():
        out.svg(f"Okey/Rival{seat}", animals.portrait(160, species, female, None, robe, mood))
    out.svg("Okey/PileFrame", pile_frame())
    out.svg("Okey/Halo", halo())
    out.svg("Okey/Plate", frames.panel(96, 96, "ink", 16, ornaments=False))
    out.svg("Okey/Window", frames.panel(tone="deep jade"))
    out.svg("Okey/RedButton", frames.button(tone="lacquer"))
    out.svg("Okey/DarkButton", frames.button(tone="ink"))

    out.svg("Okey/Lobby", lobby())
    out.svg("Okey/Showpiece", showpiece())
    out.sound("Okey/Music", music(TEA_HOUSE))
