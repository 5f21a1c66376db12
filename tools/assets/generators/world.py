"""The shared world: two islands above the mist, what stands on them, the avatars, the overlay and the music.

A prop is drawn about its centre, UNIT pixels to a world unit, so its picture alone says how large it is in the game.
"""

import math
import random

from kit import frames, scenery, svg
from kit.palette import BLACK, GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, LACQUER, LACQUER_DARK, WHITE
from kit.palette import darken, lighten, mix
from kit.synth import MAJOR_PENTATONIC, MINOR_PENTATONIC
from kit.tunes import Tune, music

UNIT = 90
GROUND = (18.5 * UNIT, 10.5 * UNIT)
BLOSSOMS = ("#f3b6b8", IVORY, GOLD_LIGHT)
TUNES = {
    "Elysium": Tune(349.23, MAJOR_PENTATONIC, 0.5, (0, -2, -1, 0),
                    "0 . 2 3 . . 5 . | 4 . 3 . . . 2 . | 1 . 3 4 . 2 1 . | 0 . . . . . . ."),
    "Slums": Tune(220.0, MINOR_PENTATONIC, 0.5, (0, 1, -1, 0),
                  "3 . . 2 3 . 5 . | 4 . . 3 1 . . . | 2 . 4 . 2 1 . -1 | 0 . . . . . . ."),
}


def rgb(*channels):
    return "#" + bytes(round(channel * 255) for channel in channels).hex()


def picture(width, height, margin, *body):
    """A shape `width` by `height` about the origin, with `margin` pixels of room around it."""
    wide, high = 2 * math.ceil(width / 2 + margin), 2 * math.ceil(height / 2 + margin)
    return svg.document(wide, high, *body, view=(-wide // 2, -high // 2, wide, high))


def box(width, height, radius=0, dy=0, **attributes):
    return svg.rect(-width / 2, dy - height / 2, width, height, radius, **attributes)


def scatter(rng, width, height, count):
    return [(rng.uniform(-width, width) / 2, rng.uniform(-height, height) / 2) for _ in range(count)]


def steps(length, pitch):
    """Evenly spaced places along a line centred on the origin, about `pitch` apart."""
    count = round(length / pitch)
    return [length * ((index + 0.5) / count - 0.5) for index in range(count)]


def pebble(rng, x, y, radius, colour, squash=0.75):
    corners = [(x + radius * rng.uniform(0.85, 1.1) * math.cos(turn * math.tau / 7),
                y + radius * rng.uniform(0.85, 1.1) * math.sin(turn * math.tau / 7) * squash) for turn in range(7)]
    paint = svg.linear(lighten(colour, 0.25), colour, darken(colour, 0.18))
    return (svg.glow(x + radius * 0.15, y + radius * 0.45, radius * 1.7, INK_DARK, 0.5, squash) +
            svg.polygon(corners, fill=paint, stroke=darken(colour, 0.35), stroke_width=1.2, stroke_linejoin="round"))


def tuft(x, y, colour, scale=1):
    return svg.place(x, y, svg.stroke("M-3 0Q-4-5-8-8M0 0Q0-7 1-12M3 0Q5-5 9-7", colour, 1.8), scale=scale)


def crack(rng, x, y, colour, length=5):
    points, heading = [(x, y)], rng.uniform(0, math.tau)
    for _ in range(length):
        turn = heading + rng.uniform(-0.9, 0.9)
        points.append((points[-1][0] + 12 * math.cos(turn), points[-1][1] + 12 * math.sin(turn)))
    return svg.stroke(svg.outline(points), colour, 1.6)


def mottle(rng, width, height, colours, count, radius, opacity):
    return "".join(svg.glow(x, y, radius * rng.uniform(0.5, 1.4), rng.choice(colours), opacity, 0.65)
                   for x, y in scatter(rng, width, height, count))


# The islands


def horizon(sky, far, near, seed, town=False):
    """Peaks in a sea of cloud. Its corners fade into `sky`, the camera's own colour."""
    rng, haze, rows = random.Random(seed), lighten(sky, 0.3), []
    bank = svg.linear((0, haze, 0), (0.5, haze), (1, haze, 0))
    for row, base in enumerate((215, 330, 470, 610, 760, 880)):
        colour = mix(far, near, row / 5)
        rows.append(scenery.mountains(1800, base, 150 + row * 16, colour, haze, seed + row, peaks=17))
        rows += (scenery.pagoda(x + rng.uniform(-70, 70), base - 4, rng.uniform(70, 105), darken(colour, 0.2),
                                rng.randint(3, 5), town) for x in range(90 + row % 2 * 130, 1800, 230 if town else 620))
        rows += svg.rect(0, base - 52, 1800, 96, fill=bank), scenery.mist(1800, base, 90, haze, 0.5, seed + row)
    fade = svg.rect(0, 0, 1800, 880, fill=svg.radial((0.8, sky, 0), (1, sky), radius=0.7))
    return svg.document(1800, 880, *rows, fade)


def island(rng, top, rock, rail, *surface):
    """A terrace on a crag, fenced all round."""
    width, height = GROUND
    crag = []
    for x in sorted(steps(width - 30, 52), key=lambda _: rng.random()):
        depth, shade = rng.uniform(50, 104), darken(rock, rng.uniform(0, 0.25))
        face = [(-42, -20), (42, -20), (36, depth * 0.55), (rng.uniform(-14, 14), depth), (-36, depth * 0.6)]
        crag.append(svg.place(x * 0.985, height / 2, svg.polygon(face, fill=svg.linear(darken(shade, 0.45), shade)),
                              svg.polygon([(6, -20), *face[1:4]], fill=INK_DARK, opacity=0.2)))
    posts = [(x, side * (height / 2 - 9)) for x in steps(width + 56, 78) for side in (-1, 1)]
    posts += [(side * (width / 2 - 9), y) for y in steps(height - 92, 78) for side in (-1, 1)]
    posts = [(max(9 - width / 2, min(width / 2 - 9, x)), y) for x, y in posts]
    kerb = lighten(rock, 0.45)
    return picture(width, height, 108, *crag, box(width, height, 14, dy=12, fill=darken(kerb, 0.4)),
                   svg.group(box(width, height, fill=top), *surface,
                             box(width, height, fill=svg.radial((0.55, INK_DARK, 0), (1, INK_DARK, 0.3), radius=0.75)),
                             clip_path=svg.clip(box(width, height, 14))),
                   box(width - 26, height - 26, 8, dy=4, fill="none", stroke=INK_DARK, stroke_width=22, opacity=0.18),
                   box(width - 18, height - 18, 8, fill="none", stroke=kerb, stroke_width=18),
                   box(width - 18, height - 18, 4, dy=2, fill="none", stroke=darken(rail, 0.5), stroke_width=7),
                   box(width - 18, height - 18, 4, dy=-1, fill="none", stroke=rail, stroke_width=6),
                   *(svg.circle(x, y + 1, 8.5, fill=darken(rail, 0.35)) + svg.circle(x, y - 2, 5.5, fill=frames.gold())
                     for x, y in posts))


def meadow():
    rng, grass = random.Random(1), rgb(0.55, 0.78, 0.5)
    beds = [(x + rng.gauss(0, 30), y + rng.gauss(0, 18), colour)
            for x, y in scatter(rng, *GROUND, 26) for colour in [rng.choice(BLOSSOMS)] * rng.randint(3, 7)]
    return island(rng, grass, "#7f958a", LACQUER,
                  mottle(rng, *GROUND, ("#c5e08f", "#4e9f6c", "#6fb873"), 110, 190, 0.5),
                  *(tuft(x, y, rng.choice(("#5da266", "#6db16c", "#b4dd98")), rng.uniform(0.7, 1.2))
                    for x, y in scatter(rng, *GROUND, 520)),
                  *(svg.glow(x, y + 3, 13, "#2f7a4e", 0.6, 0.7) +
                    scenery.blossom(x, y, rng.uniform(4.5, 7), colour, rng.randrange(72)) for x, y, colour in beds))


def yard():
    rng, dust = random.Random(2), rgb(0.62, 0.54, 0.45)
    slabs = [svg.rect(x + row % 2 * 32, y, 60, 37, 5, stroke=darken(dust, 0.3), stroke_width=1.5,
                      fill=mix(dust, rng.choice((IVORY, "#5b5048")), rng.uniform(0.04, 0.22)), opacity=0.75)
             for row, y in enumerate(steps(GROUND[1] + 41, 41)) for x in steps(GROUND[0] + 128, 64)
             if math.sin(x / 190 + 1) * math.cos(y / 130) + rng.uniform(-0.5, 0.5) > -0.15]
    return island(rng, dust, "#6e6259", "#5a4030", *slabs,
                  mottle(rng, *GROUND, ("#c4ac86", "#5f4f44", "#7c7a52"), 90, 170, 0.45),
                  *(crack(rng, x, y, darken(dust, 0.38)) for x, y in scatter(rng, *GROUND, 46)),
                  *(tuft(x, y, "#6b6f3e") for x, y in scatter(rng, *GROUND, 70)),
                  *(pebble(rng, x, y, rng.uniform(3, 7), "#93897c") for x, y in scatter(rng, *GROUND, 90)))


# Elysium's props


def lily(rng, x, y):
    pad = svg.path("M0 0L16-6A17 17 0 1 0 16 6Z", fill="#3f9f62", stroke="#23744a", stroke_width=1.5)
    flower = scenery.blossom(x, y - 2, 10) if rng.random() < 0.5 else ""
    return svg.place(x, y, pad, rotate=rng.randrange(360), scale=rng.uniform(0.75, 1.2)) + flower


def koi(x, y, heading, colour):
    return svg.place(x, y, svg.path("M18 0Q10-8-4-5L-14-1L-24-7L-21 0L-24 7L-14 1L-4 5Q10 8 18 0Z", fill=colour),
                     svg.ellipse(5, 0, 6, 4, fill=IVORY), rotate=heading, opacity=0.85)


def stream(width, height, colour):
    """It wells up at the top, and at the bottom pours over the island's edge."""
    rng = random.Random(3)
    fall = svg.linear((0, lighten(colour, 0.55)), (0.5, lighten(colour, 0.7), 0.8), (1, WHITE, 0))
    brink = height / 2 - 36
    deep = svg.linear(lighten(colour, 0.25), colour, darken(colour, 0.14), colour, lighten(colour, 0.25), end=(1, 0))
    bed = f"M{-width / 2} {brink}V{60 - height / 2}q0-60 60-60h{width - 120}q60 0 60 60V{brink}Z"
    banks = [(side * width / 2, y + 4) for y in steps(height - 90, 27) for side in (-1, 1)]
    banks += [(width / 2 * math.cos(turn), 50 - height / 2 - 52 * math.sin(turn) ** 0.5)
              for turn in (math.pi * (index + 1) / 12 for index in range(11))]
    return picture(width, height, 110, svg.path(bed, fill=deep, opacity=0.95),
                   svg.rect(-width / 2, brink, width, 140, fill=fall),
                   *(svg.stroke(f"M{x:.0f} {brink + rng.uniform(-8, 12):.0f}v{rng.uniform(30, 90):.0f}", WHITE, 2.5,
                                opacity=0.6) for x in steps(width, 13)),
                   *(svg.stroke(f"M{x - 16:.0f} {y:.0f}q8 6 16 0t16 0", WHITE, 1.8, opacity=0.45)
                     for x, y in scatter(rng, width - 60, height - 90, 34)),
                   koi(-20, -190, 60, "#f0702c"), koi(30, 120, -110, "#d4452f"), koi(-24, 190, 40, GOLD),
                   *(lily(rng, *at) for at in ((-52, -320), (-22, -296), (54, -240), (50, 40), (-56, 90), (48, 270))),
                   *(pebble(rng, x + rng.uniform(-3, 3), y, rng.uniform(13, 19), "#aebbb0")
                     for x, y in sorted(banks, key=lambda spot: spot[1])))


def garden_path(width, height, colour):
    """Its left end is a jetty over the stream."""
    rng, jetty = random.Random(4), 112
    stones = [pebble(rng, x + jetty / 2 + row * 14, row * 23 + rng.uniform(-3, 3), rng.uniform(22, 27),
                     lighten(colour, rng.uniform(0.15, 0.4))) for row in (-1, 1) for x in steps(width - jetty - 50, 58)]
    planks = [svg.rect(x - 9, -height / 2, 18, height, 2, fill=darken("#b98650", rng.uniform(0, 0.18)),
                       stroke="#5e3d20", stroke_width=1.2) for x in steps(jetty, 19)]
    rails = [svg.rect(-jetty / 2 - 2, side * height / 2 - 4, jetty + 4, 8, 4, fill=LACQUER, stroke=LACQUER_DARK)
             for side in (-1, 1)]
    return picture(width, height, 20, box(width, height, 30, fill=colour, stroke=darken(colour, 0.2), stroke_width=3),
                   *stones, svg.place((jetty - width) / 2, 0, *planks, *rails, filter=svg.shadow(3, dy=5, opacity=0.4)))


def foliage(size, colour, flowers, trunk=True):
    rng, radius = random.Random(size), size / 2
    leaves = svg.radial(lighten(mix(colour, "#b8e070", 0.55), 0.05), colour, darken(colour, 0.25), centre=(0.38, 0.3),
                        radius=0.75)
    lobes = [(0.66 * radius * math.cos(turn * math.tau / 7), 0.6 * radius * math.sin(turn * math.tau / 7))
             for turn in range(7)]
    foot = radius * (1.5 if trunk else 0.7)
    stem = svg.path(f"M-4 0L-5 {foot - 6}L-11 {foot}H11L5 {foot - 6}L4 0Z", fill="#6b4426") if trunk else ""
    return picture(size, size, 44, svg.glow(3, foot, radius * 1.7, INK_DARK, 0.6, 0.45), stem,
                   *(svg.circle(x, y, radius * 0.55, fill=leaves) for x, y in sorted(lobes, key=lambda at: -at[1])),
                   svg.circle(0, -radius * 0.15, radius * 0.6, fill=leaves),
                   *(scenery.blossom(x, y, 4.2, flowers) for x, y in scatter(rng, size * 0.85, size * 0.8, 8)))


def boulder(size, colour):
    rng = random.Random(5)
    return picture(size, size, 24, pebble(rng, 0, 0, size / 2, colour, 0.9), pebble(rng, 19, 12, 7, colour),
                   tuft(-15, 16, "#3f8a52"))


# The Slums' props


def road(width, height, colour):
    rng = random.Random(6)
    setts = [svg.rect(x - 17 + row % 2 * 9 - 4, y - 11, 34, 22, 6, fill=lighten(colour, rng.uniform(0, 0.2)),
                      transform=f"rotate({rng.uniform(-4, 4):.1f} {x:.0f} {y:.0f})")
             for row, y in enumerate(steps(height, 24)) for x in steps(width - 12, 37) if rng.random() > 0.1]
    puddles = [svg.ellipse(x, y, 44, 16, fill=svg.linear("#a9b0aa", "#5d6f74"), stroke="#373634", stroke_width=3) +
               svg.stroke(f"M{x - 22} {y - 4}h20m8 0h6", WHITE, 2, opacity=0.5)
               for x, y in ((-470, 16), (-60, -22), (410, 22))]
    return picture(width, height, 16, box(width + 6, height + 6, 12, fill=darken(colour, 0.25)), *setts, *puddles,
                   mottle(rng, width - 160, height - 70, ("#9e8a73",), 16, 56, 0.55))


def rusty_sheets(width, height, colour):
    rng = random.Random(7)

    def sheet(x):
        paint, wide = darken(colour, rng.uniform(0, 0.2)), width / 3 + 4
        ribs = (svg.stroke(f"M{at:.0f} {6 - height / 2}V{height / 2 - 6}", darken(paint, 0.28), 4) +
                svg.stroke(f"M{at + 4:.0f} {6 - height / 2}V{height / 2 - 6}", lighten(paint, 0.2), 2)
                for at in steps(wide - 8, 14))
        return svg.place(x, rng.uniform(-5, 5), box(wide, height, 3, fill=paint), *ribs,
                         mottle(rng, wide - 50, height - 40, ("#4a2212", "#e0a060"), 7, 34, 0.6),
                         rotate=round(rng.uniform(-3, 3), 1), filter=svg.shadow(2, dy=2))

    return picture(width, height, 22, *map(sheet, steps(width, width / 3)))


def block(width, height, colour, *face):
    """Something that stands: a lit top, a front that carries `face`, and a shadow."""
    return picture(width, height, 24,
                   box(width, height, 4, fill=svg.linear(colour, darken(colour, 0.25)), filter=svg.shadow(5, 4, 7)),
                   svg.group(*face, box(width, 14, dy=7 - height / 2, fill=lighten(colour, 0.28)),
                             clip_path=svg.clip(box(width, height, 4))),
                   box(width, height, 4, fill="none", stroke=darken(colour, 0.55), stroke_width=2.5))


def container(width, height, colour):
    ribs = (svg.stroke(f"M{x:.0f} -18V32", darken(colour, 0.35), 4) for x in steps(width - 12, 13))
    return block(width, height, colour, *ribs, svg.star(0, 7, 24, 17, 4, fill=GOLD, stroke=GOLD_DARK, stroke_width=2),
                 svg.rect(-5, 2, 10, 10, fill=darken(colour, 0.5)))


def wall(width, height, colour):
    rng = random.Random(8)
    bricks = (svg.rect(x - 15 + row % 2 * 16, y, 30, 12, 2, stroke=darken(colour, 0.4),
                       fill=mix(colour, rng.choice((IVORY, BLACK)), rng.random() / 5))
              for row, y in enumerate(range(-20, 34, 14)) for x in steps(width + 64, 32))
    poster = svg.place(-56, 8, box(28, 36, fill="#e4d8b8"), svg.stroke("M-6-11V11M5-11V0", LACQUER, 2.5), rotate=-6)
    return block(width, height, colour, *bricks, poster, crack(rng, 50, -14, darken(colour, 0.6), 4))


def crate(width, height, colour):
    frame = "M-33-20H33V33H-33ZM-33-20L33 33M33-20L-33 33"
    seams = (svg.stroke(f"M{x:.0f}-40V40", darken(colour, 0.4), 1.5) for x in steps(width, 16))
    return block(width, height, colour, *seams,
                 svg.stroke(frame, darken(colour, 0.45), 11), svg.stroke(frame, lighten(colour, 0.12), 8))


def street_lamp(size, colour):
    return picture(size, size, 130, svg.glow(0, 24, 140, colour, 0.6, 0.8), svg.glow(26, 58, 26, INK_DARK, 0.7, 0.4),
                   svg.stroke("M26 58V-32H-4M26-16L12-32", "#3a281c", 5), scenery.lantern(0, 0, size, 16, colour))


# What both districts have

SHRINE_TRIANGLE = ((0, 0.7), (-0.62, -0.45), (0.62, -0.45))
AVATAR_TRIANGLE = ((0, 0.75), (-0.64, -0.48), (0.64, -0.48))
SQUARE = ((-0.5, 0.5), (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5))


def gem(corners, size, colour, edge, edge_width):
    """A cut stone lit from the upper left. The corners are in world units, with y up."""
    outer = [(x * size, -y * size) for x, y in corners]
    centre = [sum(axis) / len(outer) for axis in zip(*outer)]
    inner = [tuple(at + (middle - at) * 0.34 for at, middle in zip(point, centre)) for point in outer]
    shades = (0, 0.38, 0.22, 0.04)
    facets = (svg.polygon((outer[side], outer[(side + 1) % len(outer)], inner[(side + 1) % len(outer)], inner[side]),
                          fill=darken(colour, shades[side])) for side in range(len(outer)))
    return (svg.polygon(outer, fill=edge, stroke=edge, stroke_width=edge_width, stroke_linejoin="round",
                        filter=svg.shadow(3, dy=5, opacity=0.45)) + "".join(facets) +
            svg.polygon(inner, fill=svg.linear(lighten(colour, 0.3), darken(colour, 0.12))))


def shrine(colour):
    size = 1.05 * UNIT
    return picture(2 * size, 2 * size, 40, svg.glow(0, 0, 130, colour, 0.5),
                   svg.circle(0, 2, 76, fill=INK_DARK, fill_opacity=0.3, stroke=GOLD_LIGHT, stroke_width=2.5),
                   svg.circle(0, 2, 84, fill="none", stroke=IVORY, stroke_width=3, stroke_dasharray="3 9", opacity=0.8),
                   gem(SHRINE_TRIANGLE, size, colour, frames.gold(), 8), svg.star(-8, -16, 11, 2.4, 4, fill=WHITE))


def avatar(corners, eyes_y):
    """White, for the game to tint."""
    eye = svg.ellipse(12, eyes_y, 5, 7.5, fill=INK_DARK) + svg.circle(10.5, eyes_y - 3, 2, fill=WHITE)
    return picture(1.5 * UNIT, 1.5 * UNIT, 12, gem(corners, UNIT, WHITE, "#1c2428", 9), svg.mirrored(eye),
                   svg.stroke(f"M-6 {eyes_y + 11}q6 5 12 0", INK_DARK, 2.6))


def portal(size, colour):
    rng, radius = random.Random(9), size / 2
    ring = [(1.42 * radius * math.cos(turn * math.tau / 12), 1.42 * radius * math.sin(turn * math.tau / 12))
            for turn in range(12)]
    return picture(size, size, 84, svg.glow(0, 0, 120, colour, 0.85),
                   *(pebble(rng, x, y, 11, "#b9c4ba", 0.9) for x, y in ring),
                   svg.circle(0, 0, radius, fill=svg.radial(WHITE, colour, darken(colour, 0.15)), stroke=frames.gold(),
                              stroke_width=5), scenery.fireflies(-70, -80, 140, 140, 9, IVORY))


def banner():
    def fade(colour, opacity):
        return svg.linear((0, colour, 0), (0.2, colour, opacity), (0.8, colour, opacity), (1, colour, 0), end=(1, 0))

    return picture(1160, 108, 8, box(1160, 108, fill=fade(INK_DARK, 0.86)),
                   *(box(1160, 2, dy=y, fill=fade(GOLD, 1)) + svg.star(0, y, 8, 4, 4, fill=GOLD) for y in (-54, 54)))


def generate(out):
    def units(*sizes):
        return [size * UNIT for size in sizes]

    arrow = [(x * 0.52 * UNIT, -y * 0.52 * UNIT) for x, y in SHRINE_TRIANGLE]
    pictures = {
        "Elysium/Horizon": horizon(rgb(0.64, 0.84, 0.78), "#7fbcae", "#2f7f6e", 10),
        "Elysium/Ground": meadow(),
        "Elysium/WaterRibbon": stream(*units(2.2, 8.6), rgb(0.24, 0.7, 0.82)),
        "Elysium/SoftPath": garden_path(*units(12.5, 1.15), rgb(0.77, 0.69, 0.45)),
        "Elysium/TreeA": foliage(*units(0.65), rgb(0.07, 0.5, 0.18), BLOSSOMS[0]),
        "Elysium/TreeB": foliage(*units(0.75), rgb(0.08, 0.58, 0.22), BLOSSOMS[1]),
        "Elysium/StoneA": boulder(*units(0.38), rgb(0.72, 0.76, 0.73)),
        "Elysium/BushA": foliage(*units(0.45), rgb(0.09, 0.66, 0.25), BLOSSOMS[2], trunk=False),
        "Slums/Horizon": horizon(rgb(0.72, 0.66, 0.58), "#a08f80", "#75645c", 30, town=True),
        "Slums/Ground": yard(),
        "Slums/BrokenRoad": road(*units(16, 1.35), rgb(0.36, 0.35, 0.34)),
        "Slums/RustPatch": rusty_sheets(*units(3.4, 2), rgb(0.7, 0.34, 0.18)),
        "Slums/ContainerA": container(*units(1.8, 0.9), rgb(0.72, 0.28, 0.16)),
        "Slums/WallA": wall(*units(2.6, 0.75), rgb(0.52, 0.5, 0.47)),
        "Slums/CrateA": crate(*units(0.9, 0.9), rgb(0.66, 0.48, 0.28)),
        "Slums/LampGlow": street_lamp(*units(0.34), rgb(1, 0.83, 0.3)),
        "MaleTriangle": shrine(rgb(0.05, 0.55, 1)),
        "FemaleTriangle": shrine(rgb(1, 0.18, 0.62)),
        "PortalGlow": portal(*units(0.82), rgb(0.2, 1, 0.78)),
        "PortalArrow": picture(UNIT, UNIT, 0, svg.polygon(arrow, fill=rgb(0.02, 0.22, 0.16))),
        "AvatarSquare": avatar(SQUARE, -4),
        "AvatarTriangle": avatar(AVATAR_TRIANGLE, 8),
        "Banner": banner(),
        "ButtonPlate": svg.document(120, 58, svg.rect(2, 2, 116, 54, 15, fill=svg.linear(WHITE, "#999999")), border=22),
        "ButtonRim": svg.document(120, 58, frames.plate(0, 0, 120, 58, "jade", 17, 3, opacity=0.4), border=22),
    }
    for name, text in pictures.items():
        out.svg(f"World/{name}", text)
    for district, tune in TUNES.items():
        out.sound(f"World/{district}/Music", music(tune))
