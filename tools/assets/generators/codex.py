"""The lore archive: a lamplit library, and the plates that its screen tints."""

import random

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, INK_DARK, WHITE
from kit.synth import MINOR_PENTATONIC
from kit.tunes import Tune, music

WIDTH, HEIGHT = 1920, 1080
BINDINGS = (palette.LACQUER, palette.JADE, "#27476b", GOLD_DARK, palette.LACQUER_DARK, palette.JADE_DARK)
READING = Tune(220.0, MINOR_PENTATONIC, 0.6, (0, -2, -1, 0, 1, -1, -2, 0),
               "5 . . . 4 . 3 . | 3 . . 1 . . . . | 2 . 4 . 6 . . 4 | 5 . . . . . . . |"
               "6 . . 7 . . 6 . | 4 . . . 2 . 4 . | 3 . . 2 1 . . . | 0 . . . . . . .")


def books(rng, x, floor, width):
    shapes, end = [], x + width
    while x < end - 30:
        thick, tall = rng.uniform(16, 30), rng.uniform(92, 138)
        shapes += [svg.rect(x, floor - tall, thick, tall, 2, fill=rng.choice(BINDINGS)),
                   svg.rect(x + 4, floor - tall + 14, thick - 8, 34, fill=palette.PARCHMENT, opacity=0.7),
                   svg.rect(x, floor - 18, thick, 3, fill=GOLD)]
        x += thick + 2
    return "".join(shapes)


def scrolls(rng, x, floor, width):
    end = (svg.circle(0, 0, 19, fill=palette.IVORY_DARK) + svg.circle(0, 0, 12, fill="none", stroke=GOLD_DARK) +
           svg.circle(0, 0, 6, fill=palette.LACQUER_DARK))
    return "".join(svg.place(x + 24 + 20 * row + 40 * column, floor - 19 - 34 * row, end)
                   for row in range(rng.choice((2, 3))) for column in range(int(width // 40) - row))


def library():
    rng, bay, storey = random.Random(2), 240, 180
    shelves = [rng.choice((books, books, scrolls))(rng, x + 14, y - 8, bay - 28)
               for x in range(0, WIDTH, bay) for y in range(storey, HEIGHT + 1, storey)]
    timber = ("".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH + 1, bay)) +
              "".join(f"M0 {y}H{WIDTH}" for y in range(0, HEIGHT + 1, storey)))
    return svg.document(WIDTH, HEIGHT, svg.rect(0, 0, WIDTH, HEIGHT, fill="#1a110c"), *shelves,
                        svg.stroke(timber, "#2e1a10", 20), svg.stroke(timber, "#6b4022", 12),
                        svg.glow(WIDTH * 0.65, HEIGHT, 1100, scenery.LAMPLIGHT, 0.4, 0.7))


def page():
    """White where the paper's own colour is to show, with bamboo brushed faintly down one side."""
    width, height = 1100, 480
    paper = svg.rect(0, 0, width, height, 14)
    grove = svg.group(scenery.bamboo_grove(1040, 1100, height, 560, 3, palette.JADE, 4), opacity=0.13)
    return svg.document(width, height, svg.group(
        svg.rect(0, 0, width, height, fill=svg.radial((0.5, WHITE), (1, "#e2d2b0"), radius=0.75)), grove,
        clip_path=svg.clip(paper)), frames.corners(12, 12, width - 24, height - 24, 26, GOLD_DARK))


def generate(out):
    out.sound("Codex/Music", music(READING))
    out.svg("Codex/Library", library())
    out.svg("Codex/Page", page())
    out.svg("Codex/Glow", svg.document(8, 128, svg.rect(0, 0, 8, 128, fill=svg.linear((0, WHITE, 0), (0.6, WHITE)))))
    out.svg("Codex/Plate", svg.document(64, 64, svg.rect(0, 0, 64, 64, 12, fill=svg.linear(WHITE, "#c8c8c8")),
                                        border=14))
    out.svg("Codex/Edge", svg.document(64, 64, svg.rect(1, 1, 62, 62, 11, fill="none", stroke=frames.gold(),
                                                        stroke_width=2), border=14))
    out.svg("Codex/Frame", svg.document(160, 160, frames.plate(0, 0, 160, 160, (INK_DARK, INK_DARK), 12, 3, opacity=0),
                                        frames.corners(12, 12, 136, 136, 30), border=50))
