"""The two arcade games. Ships, shots and blocks are drawn in greys, because the games tint them."""

import random

from kit import frames, scenery, svg
from kit.palette import AMETHYST, BLACK, INK_DARK, WHITE
from kit.synth import MAJOR_PENTATONIC, MINOR_PENTATONIC
from kit.tunes import Tune, music

STEEL, SHADE, PIT = "#b4b4b4", "#666666", "#161616"

PURSUIT = Tune(220.0, MINOR_PENTATONIC, 0.24, (0, 0, -1, -1, 1, 1, -2, -1),
               "5 . 3 5 . 3 6 5 | 3 . 2 3 . . 0 2 | 4 . 2 4 . 2 5 4 | 2 . 1 2 . . . . |"
               "6 . 3 6 . 3 7 6 | 8 . 7 6 . . 5 6 | 7 . 5 3 . 5 7 . | 6 . 4 2 . 3 4 .")
STACKING = Tune(293.66, MAJOR_PENTATONIC, 0.28, (0, -1, -4, -2, 0, -1, -2, 0),
                "0 2 3 . 3 4 3 . | 4 5 4 . 2 . . . | 1 2 4 . 4 3 1 . | 3 . 1 . -2 . . . |"
                "0 2 3 . 5 6 5 . | 7 6 4 . 5 . 4 . | 3 4 3 1 2 . 1 . | 0 . 3 . 0 . . .")


def world_sprite(body):
    """A picture drawn about the origin, within -100..100."""
    return svg.document(160, 160, body, view=(-100, -100, 200, 200))


def ship():
    wing = svg.path("M10-26L58 22L64-8L74 48L46 40L16 52Z", fill=svg.linear(WHITE, SHADE), stroke=PIT, stroke_width=2.5)
    stripe = svg.stroke("M22 6L50 30", PIT, 4, opacity=0.6)
    hull = svg.path("M0-68C14-46 23-8 21 40L11 54H-11L-21 40C-23-8-14-46 0-68Z", stroke=PIT, stroke_width=2.5,
                    fill=svg.linear(STEEL, WHITE, STEEL, end=(1, 0)))
    return svg.group(svg.glow(0, 0, 100, WHITE, 0.3), svg.path("M-11 52Q0 112 11 52Z", fill=WHITE, opacity=0.85),
                     svg.mirrored(wing, stripe), hull, svg.ellipse(0, -10, 9, 19, fill=PIT),
                     svg.ellipse(-2.5, -17, 2.5, 7, fill=WHITE))


def enemy():
    """An eye in a ring of claws: it looks the same from whichever side it comes."""
    claw = svg.path("M-19-36Q-20-64 14-80Q4-58 19-36Z", fill=svg.linear(WHITE, SHADE), stroke=PIT, stroke_width=2)
    return svg.group(svg.glow(0, 0, 100, WHITE, 0.6), svg.around(6, claw),
                     svg.circle(0, 0, 44, fill=svg.radial(WHITE, STEEL, SHADE, centre=(0.4, 0.3), radius=0.8),
                                stroke=PIT, stroke_width=2.5),
                     svg.circle(0, 0, 29, fill=PIT), svg.circle(0, 0, 19, fill=WHITE),
                     svg.ellipse(0, 0, 6, 17, fill=PIT))


def bullet():
    return svg.group(svg.glow(0, 0, 100, WHITE, 0.9),
                     svg.path("M0-70C52-52 34 0 0 90C-34 0-52-52 0-70Z", fill=WHITE))


def burst():
    return svg.group(svg.glow(0, 0, 100, WHITE, 1), svg.star(0, 0, 92, 16, 8, fill=WHITE, opacity=0.85),
                     svg.circle(0, 0, 58, fill="none", stroke=WHITE, stroke_width=7, filter=svg.blur(2.5)))


def starfield(width, height):
    rng = random.Random(9)
    clouds = ((380, 300, 720, AMETHYST, 0.26), (1560, 820, 760, "#1b5a8c", 0.3), (1180, 180, 480, "#a8236f", 0.13))
    stars = [svg.circle(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.5, 1.7), fill=WHITE,
                        opacity=rng.uniform(0.15, 0.75)) for _ in range(520)]
    return svg.group(*(svg.glow(*cloud, 0.62) for cloud in clouds), *stars)


def tinted(body, red, green, blue):
    matrix = svg.element("feColorMatrix", values=f"{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0  0 0 0 1 0")
    return svg.group(body, filter=svg.define("filter", matrix, color_interpolation_filters="sRGB"))


def title_scene(width=1920, height=1080):
    """The ship firing into a swarm, with the middle left free for the title."""
    swarm = ((1620, 700, 1.7, (0.68, 0.2, 1)), (1400, 830, 0.9, (1, 0.35, 0.8)), (1730, 430, 0.8, (0.3, 1, 0.55)),
             (1540, 260, 0.5, (1, 0.25, 0.25)), (300, 300, 0.55, (1, 0.9, 0.25)))
    enemies = [svg.place(x, y, tinted(enemy(), *tint), scale=size, rotate=x) for x, y, size, tint in swarm]
    shots = [svg.place(0, -130 - 105 * n, svg.group(bullet(), transform="scale(0.09 0.3)")) for n in range(4)]
    wake = svg.path("M-14 50L0 330L14 50Z", fill=svg.linear((0, WHITE, 0.7), (1, WHITE, 0)))
    fighter = svg.place(340, 740, tinted(wake + ship() + "".join(shots), 0.35, 0.85, 1), scale=1.9, rotate=94)
    return svg.document(width, height, svg.rect(0, 0, width, height, fill="#070516"), starfield(width, height),
                        svg.glow(width / 2, 400, 700, AMETHYST, 0.3, 0.45), *enemies, fighter)


def neon_button():
    return svg.document(120, 76, svg.rect(2, 2, 116, 72, 16, fill=svg.linear("#3894f2", "#1c3f94"), stroke="#a8e4ff",
                                          stroke_width=3),
                        svg.rect(8, 8, 104, 26, 11, fill=svg.linear((0, WHITE, 0.28), (1, WHITE, 0.03))), border=24)


def block():
    facet = "M0 0H48L41 7H7Z"
    facets = [svg.group(svg.path(facet, fill=colour), transform=f"rotate({90 * side} 24 24)")
              for side, colour in enumerate((WHITE, "#a6a6a6", "#808080", "#e6e6e6"))]
    return svg.document(48, 48, svg.group(svg.rect(0, 0, 48, 48, fill=svg.linear("#ededed", "#c4c4c4")), *facets,
                                          clip_path=svg.clip(svg.rect(0, 0, 48, 48, 5))))


def blocks_backdrop(width=1920, height=1080):
    return svg.document(width, height, scenery.landscape(width, height, "night", 4, (0.12, 0.26)),
                        scenery.bamboo_grove(1700, 1920, height, 1150, 4, INK_DARK, 3),
                        svg.rect(0, 0, width, height, fill=BLACK, opacity=0.2), scenery.vignette(width, height))


def generate(out):
    for name, picture in (("Ship", ship), ("Enemy", enemy), ("Bullet", bullet), ("Burst", burst)):
        out.svg(f"Shooter/{name}", world_sprite(picture()))
    out.svg("Shooter/Starfield", svg.document(1920, 1080, starfield(1920, 1080)))
    out.svg("Shooter/Title", title_scene())
    out.svg("Shooter/Button", neon_button())
    out.sound("Shooter/Music", music(PURSUIT))

    out.svg("Blocks/Cell", block())
    out.svg("Blocks/Backdrop", blocks_backdrop())
    out.svg("Blocks/Well", frames.panel(96, 96, "ink", 12, ornaments=False))
    out.svg("Blocks/Panel", frames.panel(tone="ink", opacity=0.92))
    out.svg("Blocks/Button", frames.button(tone="jade"))
    out.sound("Blocks/Music", music(STACKING))
