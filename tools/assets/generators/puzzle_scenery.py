"""The ten places of the puzzle's story: each as a stage background and as a framed card for the level list."""

import math
import random

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_LIGHT, INK_DARK, IVORY, LACQUER_DARK
from kit.scenery import LAMPLIGHT, Mood

WIDTH, HEIGHT, SHORE = 1920, 1080, 778
MORNING = Mood(("#1d4a55", "#5c9488", "#e9d59c"), "#5f9484", "#0e332e", "#cfdcb4", "#fff4d2", 0)
SPRING = Mood(("#2b2c55", "#8a5f86", "#f3b7a4"), "#8d6f90", "#231c38", "#efc0b8", "#fff0dc", 20)
LAGOON = Mood(("#0a2a44", "#1c6a86", "#8fd0c4"), "#3c8a96", "#08262f", "#a6dcd0", "#fbf6dc", 20)
FOG = Mood(("#26363f", "#5d7780", "#bccbc4"), "#7c9496", "#16282c", "#d3ddd4", "#f4f4e6", 0)
WINTER = Mood(("#0a1430", "#27406e", "#7f9cc6"), "#a9bfdd", "#2b4068", "#d5e2f4", "#f4f8ff", 140)


def bank(x, y, width, colour):
    """A low rocky shore whose top is at (x, y)."""
    return svg.place(x, y, svg.path("M-50 9Q-44 2-34 1Q-10-2 30 0Q42 1 50 9Q0 13-50 9Z", fill=colour),
                     scale=width / 100)


def hall(x, base, width, colour=INK_DARK, storeys=1):
    """A pillared house with lit paper screens."""
    wall = palette.mix(colour, LACQUER_DARK, 0.6)
    shapes = [svg.rect(-46, -4, 92, 4, fill=colour)]
    for storey in range(storeys):
        screens = [svg.rect(-30 + 12.6 * i, -21, 9.6, 15, fill=LAMPLIGHT, opacity=0.8) for i in range(5)]
        shapes.append(svg.place(0, -4 - 39 * storey, svg.rect(-34, -28, 68, 28, fill=wall), *screens,
                                scenery.roof(0, -25, 108, colour), scale=0.74 ** storey))
    return svg.glow(x, base - width * 0.2, width * 0.9, LAMPLIGHT, 0.2) + svg.place(x, base, *shapes, scale=width / 100)


def bridge(x, y, width):
    posts = "".join(f"M{at} {-22 + at * at / 114:.1f}v-6" for at in range(-48, 49, 8))
    arch = svg.path("M-52 0Q0-46 52 0H36Q0-34-36 0Z", fill="#4a1412") + svg.stroke(posts + "M-52-4Q0-51 52-4",
                                                                                   "#b0382a", 1.1)
    return svg.place(x, y, arch, svg.group(arch, transform="scale(1 -0.6)", opacity=0.25), scale=width / 104)


def lily(x, y, size):
    petals = [svg.place(0, -3, svg.path("M0 0Q-9-12 0-25Q9-12 0 0", fill=colour), rotate=turn)
              for turn, colour in ((-62, "#d9739a"), (62, "#d9739a"), (-30, "#eb9ab8"), (30, "#eb9ab8"),
                                   (0, "#f8cbdb"))]
    pads = svg.ellipse(0, 0, 42, 9, fill="#14543f") + svg.ellipse(62, 9, 28, 6, fill="#0f4635")
    return svg.place(x, y, pads, *petals, scale=size / 100)


def turtle(x, y, width):
    plates = svg.stroke("M-30 0L-22-14H-8L0 0L8-14H22L30 0M-22-14L-26-20M-8-14L0-27L8-14M22-14L26-20", "#3f8f7c", 0.8)
    head = svg.path("M-40 0Q-50-4-52-13Q-58-20-67-15Q-71-10-62-8Q-58-4-58 0Z", fill="#14463f")
    return svg.place(x, y, head, svg.circle(-61, -14, 1, fill=GOLD_LIGHT),
                     svg.path("M-44 0C-34-37 34-37 46 0Z", fill="#0d3534"),
                     plates, scale=width / 100)


def junk(x, y, size):
    sail = (svg.path("M0-8V-78Q26-70 34-14Z", fill="#8f2f22") +
            svg.stroke("M0-2V-84M0-64L18-66M0-50L26-52M0-36L30-39M0-22L33-26", INK_DARK, 1.2))
    hull = svg.path("M-56-14Q-40 2-26 4H34Q48 0 54-20L30-14L26-8H-30Z", fill=INK_DARK)
    return svg.place(x, y, svg.place(-2, -4, sail), svg.place(-34, -5, sail, scale=0.66), hull,
                     svg.glow(44, -12, 16, LAMPLIGHT, 0.9), scale=size / 100)


def crane(x, y, size):
    wings = svg.path("M-6 0Q-4-24 22-38Q14-18 14 0Q22 10 20 26Q2 16-6 0", fill=IVORY)
    body = svg.path("M-44-7Q-24-6-12-3Q8-6 26 3Q4 8-12 2Q-26-3-44-7", fill=IVORY)
    return svg.place(x, y, svg.stroke("M22 3L50 9M-43-7L-54-7", INK_DARK, 1.2), wings, body,
                     svg.circle(-41, -7, 2, fill=palette.LACQUER_LIGHT), scale=size / 100)


def rampart(base, colour):
    merlons = [svg.rect(x, base - 84, 22, 18, fill=colour) + svg.rect(x - 1, base - 88, 24, 6, 3, fill="#dce8f8")
               for x in range(0, WIDTH, 40)]
    towers = [svg.polygon([(x - 105, base), (x - 88, base - 150), (x + 88, base - 150), (x + 105, base)], fill=colour) +
              hall(x, base - 148, 200, colour, 2) for x in (330, 1500)]
    return svg.rect(0, base - 70, WIDTH, 70, fill=colour) + "".join(merlons + towers)


def flakes(count, colour, seed):
    rng = random.Random(seed)
    return "".join(svg.circle(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(1.2, 4), fill=colour,
                              opacity=rng.uniform(0.25, 0.7)) for _ in range(count))


def garland(left, right, y, sag, count):
    """A string of lanterns hung between two points of the same height."""
    shares = [(index + 0.5) / count for index in range(count)]
    cord = svg.stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", "#2a1c12", 2)
    return cord + "".join(scenery.lantern(left + (right - left) * t, y + 4 * sag * t * (1 - t) + 42, 52, 42)
                          for t in shares)


def dragon(x, y, colour):
    """Its head is at (x, y) and its body winds away to the left."""
    spine = [(-9 * i, 20 + 66 * math.sin(i / 11) * min(1, i / 14) + i * 0.5, 27 * (1 - (i / 106) ** 2))
             for i in range(104)]
    fins = [svg.polygon([(px - r * 0.7, py), (px - r * 0.9, py - r * 1.75), (px + r * 0.7, py)], fill=GOLD, opacity=0.7)
            for px, py, r in spine[3::3]]
    claws = [svg.place(*spine[at][:2], svg.stroke("M0 0L-18 44L14 66M14 66L34 60M14 66L32 76M14 66L16 86", colour, 9))
             for at in (14, 66)]
    scales = [svg.circle(px, py, r, fill=colour, stroke=GOLD, stroke_opacity=0.3) for px, py, r in reversed(spine)]
    head = svg.path("M-20-6L-52-26L-14-18Q14-30 36-10L76-4Q88-16 94 0Q94 14 80 16L38 22L76 38Q60 52 22 44L-6 66L-4 44"
                    "L-42 52L-22 30Z", fill=colour, stroke=GOLD, stroke_opacity=0.5, stroke_width=1.5)
    horns = svg.stroke("M10-20Q-8-56-52-66M-14-49L-14-72M82 8Q130 0 128-30T160-62M78 14Q120 34 108 62T132 104", GOLD,
                       3.5)
    return svg.place(x, y, *fins, *claws, *scales, horns, head, svg.path("M22-6L42 1L26 5Z", fill=GOLD_LIGHT))


def groves(colour, seed):
    return (scenery.bamboo_grove(-20, 190, HEIGHT, 1200, 6, colour, seed) +
            scenery.bamboo_grove(1760, 1940, HEIGHT, 1200, 5, colour, seed + 9))


def places():
    """Name: (mood, where the moon is, what stands in front, the point that the level's card is centred on)."""
    return {
        "TeaGarden": (MORNING, (0.76, 0.36), [
            bank(330, 800, 760, "#0c2b27"), hall(370, 804, 330), scenery.bamboo_grove(-20, 110, HEIGHT, 1200, 4),
            scenery.blossom_branch(1940, 300, 560, 172, seed=4), lily(1560, 900, 150), lily(1730, 850, 100)],
            (400, 610)),
        "BambooBridge": ("jade", (0.72, 0.34), [
            bank(1100, 800, 260, "#071917"), bank(1760, 800, 420, "#071917"), bridge(1400, 812, 560),
            groves(palette.JADE_DARK, 3), scenery.fireflies(100, 500, 1720, 440, 40)], (1420, 580)),
        "PlumHill": (SPRING, (0.24, 0.42), [
            scenery.blossom_branch(-20, 330, 680, 4, seed=2), scenery.blossom_branch(1940, 280, 620, 176, seed=7),
            scenery.blossom_branch(1940, 900, 420, 205, seed=3), flakes(70, "#fbd0d6", 3)], (390, 480)),
        "TurtleLake": (LAGOON, (0.2, 0.36), [
            scenery.pagoda(1600, 742, 190, tiers=3), turtle(1590, 850, 420), lily(200, 900, 190), lily(420, 950, 130),
            lily(120, 830, 100)], (1540, 660)),
        "LanternTown": ("dusk", None, [
            bank(260, 790, 900, INK_DARK), bank(1680, 790, 900, INK_DARK), hall(110, 794, 250, storeys=2),
            hall(560, 794, 170),
            hall(350, 794, 220, storeys=2), hall(1420, 794, 190), hall(1830, 794, 240), scenery.pagoda(1620, 794, 380),
            garland(-30, 700, 270, 70, 6), garland(1220, 1950, 270, 70, 6)], (340, 560)),
        "JadePalace": ("jade", (0.17, 0.36), [
            bank(1500, 790, 1100, "#071917"), scenery.pagoda(1170, 794, 250), scenery.pagoda(1830, 794, 250),
            hall(1500, 794, 440, "#08231f", 2), scenery.lantern(150, 330, 90, 330), lily(260, 910, 160)], (1500, 590)),
        "MoonlitSea": ("night", (0.78, 0.38), [junk(1440, 850, 330), junk(330, 800, 130)], (1460, 610)),
        "MistyRidge": (FOG, (0.8, 0.36), [
            scenery.mountains(WIDTH, 1120, 720, "#1d3438", FOG.haze, 8, 7, 0.8),
            scenery.mist(WIDTH, 960, 260, FOG.haze, 0.5),
            crane(330, 380, 170), crane(500, 300, 110), crane(190, 270, 90)], (350, 480)),
        "SnowFortress": (WINTER, (0.86, 0.3), [rampart(830, "#141f3a"), flakes(260, "#ffffff", 5)], (1530, 560)),
        "DragonPeak": ("ember", (0.84, 0.36), [
            dragon(1560, 370, "#2a0a0c"), scenery.fireflies(0, 400, WIDTH, 560, 46, LAMPLIGHT)], (1480, 480)),
    }


def card(picture, centre, width, height, zoom):
    """The part of `picture` around `centre` in a gold frame, darkening towards the bottom, where a label goes."""
    view = svg.place(width / 2 - centre[0] * zoom, height / 2 - centre[1] * zoom, picture, scale=zoom)
    shade = svg.rect(0, 0, width, height, fill=svg.linear((0.6, INK_DARK, 0), (0.82, INK_DARK, 0.85),
                                                          (1, INK_DARK, 0.95)))
    window = svg.group(view, shade, clip_path=svg.clip(svg.rect(3, 3, width - 6, height - 6, 22)))
    return svg.document(width, height, window, frames.plate(0, 0, width, height, radius=24, edge=5, opacity=0))


def generate(out):
    for seed, (name, (mood, moon, front, focus)) in enumerate(places().items(), 11):
        picture = scenery.landscape(WIDTH, HEIGHT, mood, seed, moon, SHORE / HEIGHT) + "".join(front)
        calm = svg.glow(WIDTH / 2, 620, 1150, INK_DARK, 0.4, 0.5) + scenery.vignette(WIDTH, HEIGHT)
        out.svg(f"Mahjong/Backgrounds/{name}", svg.document(WIDTH, HEIGHT, picture, calm))
        out.svg(f"Mahjong/Levels/{name}", card(picture, (focus[0], focus[1] + 50), 300, 300, 0.46))
