"""The pictures and the tune of the language, loading and setup screens."""

import math

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_LIGHT, INK_DARK, WHITE
from kit.synth import MINOR_PENTATONIC
from kit.tunes import Tune, music

PLATE_SIZE, PLATE_RADIUS = 64, 12
TUNE = Tune(220.0, MINOR_PENTATONIC, 0.58, (0, -1, 1, 0),
            "5 . . . 7 . 6 . | 4 . . . . . 3 4 | 6 . . 8 7 . 6 . | 5 . . . . . . .")


def backdrop():
    width, height = 1920, 1080
    return svg.document(
        width, height, scenery.landscape(width, height, "jade", seed=7, moon_at=(0.7, 0.26)),
        scenery.pagoda(330, 790, 300), scenery.bamboo_grove(-20, 170, height, 1150, seed=3),
        scenery.bamboo_grove(1760, 1940, height, 1150, seed=8), scenery.blossom_branch(0, 150, 520, 12, seed=4),
        scenery.lantern(1560, 300, 74, cord=300), scenery.lantern(1670, 400, 58, cord=400),
        scenery.fireflies(200, 600, 1520, 360, seed=5), scenery.vignette(width, height, 0.7))


def scroll():
    """A hanging scroll. The avatar's card covers its moon, and the card's lines lie on the dark sky below it."""
    width, height, rod = 406, 748, 16
    left, top, inner_width, inner_height = 26, 26, width - 52, height - 52
    night = svg.linear((0, "#1d4a55"), (0.4, "#0e252d"), (0.62, "#0e252d"), (0.9, "#2c6f68"))
    painting = svg.group(
        svg.rect(0, 0, inner_width, inner_height, fill=night), scenery.stars(inner_width, 330, 50, seed=2),
        scenery.moon(inner_width * 0.55, 160, 62), scenery.cloud(150, 205, 300, "#9fd0c4", 0.3),
        scenery.blossom_branch(0, 70, 210, 18, seed=6),
        scenery.mountains(inner_width, 650, 170, "#1f5a55", "#4b9488", seed=3, peaks=4),
        scenery.mist(inner_width, 630, 70, "#9fd0c4", 0.3),
        scenery.mountains(inner_width, inner_height, 110, "#0d2a2b", "#17433f", seed=9, peaks=3),
        scenery.pagoda(255, inner_height - 6, 185), scenery.fireflies(20, 540, 310, 130, 9),
        clip_path=svg.clip(svg.rect(0, 0, inner_width, inner_height)))
    rods = [svg.rect(0, y + 2, width, rod - 4, 6, fill=frames.gold()) +
            svg.rect(12, y, width - 24, rod, 4, fill=frames.ground("lacquer")) for y in (0, height - rod)]
    return svg.document(width, height, svg.rect(16, 8, width - 32, height - 16, fill=frames.ground("parchment")),
                        svg.place(left, top, painting),
                        svg.rect(left, top, inner_width, inner_height, fill="none", stroke=GOLD, stroke_width=2), *rods)


def plate():
    """Pale, to be tinted; its green leaning turns the blue of a chosen button towards jade."""
    face = svg.rect(1, 1, PLATE_SIZE - 2, PLATE_SIZE - 2, PLATE_RADIUS, fill=svg.linear("#d8ffb8", "#98c088"))
    return svg.document(PLATE_SIZE, PLATE_SIZE, face, border=PLATE_RADIUS + 4)


def trim(radius):
    """The gold edge of a plate or a plain button."""
    edge = svg.rect(1.25, 1.25, PLATE_SIZE - 2.5, PLATE_SIZE - 2.5, radius, fill="none", stroke=frames.gold(),
                    stroke_width=2.5)
    return svg.document(PLATE_SIZE, PLATE_SIZE, edge, border=PLATE_RADIUS + 4)


def window_trim():
    size = 160
    return svg.document(size, size, svg.rect(2, 2, size - 4, size - 4, fill="none", stroke=frames.gold(), stroke_width=4),
                        frames.corners(12, 12, size - 24, size - 24, 36), border=56)


def loading_emblem():
    """A tile with a plum blossom on it."""
    tile = (svg.rect(-18, -22, 36, 48, 5, fill=palette.JADE_LIGHT) +
            svg.rect(-18, -26, 36, 47, 5, fill=frames.ground("ivory")))
    return frames.medallion(200, svg.group(tile, filter=svg.shadow(1, dy=1)),
                            scenery.blossom(0, -2.5, 13, palette.LACQUER), tone="deep jade")


def loading_ring():
    """Beads that grow towards the head of the ring."""
    count, radius, beads = 14, 124, []
    for index in range(count):
        share, angle = (index + 1) / count, 2 * math.pi * index / count
        x, y = 150 + radius * math.cos(angle), 150 + radius * math.sin(angle)
        beads += [svg.glow(x, y, 25 * share, GOLD_LIGHT, 0.6 * share),
                  svg.circle(x, y, 3 + 7 * share, fill=GOLD_LIGHT, stroke=INK_DARK, stroke_opacity=0.4, opacity=share)]
    return svg.document(300, 300, *beads)


def generate(out):
    pictures = {
        "Backdrop": backdrop(),
        "Scroll": scroll(),
        "Plate": plate(),
        "PlateTrim": trim(PLATE_RADIUS),
        "ButtonTrim": trim(0),
        "WindowTrim": window_trim(),
        "RoundButton": frames.medallion(96, tone="lacquer"),
        "Checkmark": svg.document(48, 48, svg.stroke("M6 26L19 39L42 9", WHITE, 9)),
        "LoadingEmblem": loading_emblem(),
        "LoadingRing": loading_ring(),
    }
    for name, picture in pictures.items():
        out.svg(f"Entry/{name}", picture)
    out.sound("Entry/Music", music(TUNE))
