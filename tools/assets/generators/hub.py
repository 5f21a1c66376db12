"""The hub's front room: its terrace, its name, and the gates that lead to the games."""

from kit import frames, scenery, svg
from kit.palette import (AMETHYST, GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, IVORY_DARK, JADE, JADE_DARK,
                         JADE_LIGHT, LACQUER, LACQUER_DARK, LACQUER_LIGHT, WHITE, darken, lighten, mix)
from kit.synth import MAJOR_PENTATONIC
from kit.tunes import Tune, music

WIDTH, HEIGHT = 1920, 1080
GATE_WIDTH, GATE_HEIGHT = 300, 460
AZURE = "#3d8fd8"
MOON_X = 1420
TUNE = Tune(220.0, MAJOR_PENTATONIC, 0.46, (0, -2, -1, 0, 1, -2, -1, 0),
            "5 . 7 . 8 . 7 6 | 5 . . 4 5 . . . | 6 . 8 . 9 . 8 6 | 7 . . . . . . . |"
            "9 . 10 9 8 . 7 . | 8 . 6 . 5 . 4 . | 3 . 4 6 . . 7 6 | 5 . . . . . . .")


def terrace(top):
    """A paved floor behind a lacquered balustrade whose foot is at `top`."""
    wood = mix(LACQUER_DARK, INK_DARK, 0.45)
    rails = [svg.rect(0, top - rise, WIDTH, thickness, fill=svg.linear(mix(wood, "#f2b872", 0.3), wood, wood))
             for rise, thickness in ((92, 15), (60, 7), (16, 10))]
    frets = [svg.rect(x + 12, top - 46, 56, 22, fill="none", stroke=wood, stroke_width=5) +
             svg.stroke(f"M{x + 40} {top - 78}v30M{x + 40} {top - 22}v8M{x - 12} {top - 35}h24", wood, 5)
             for x in range(0, WIDTH + 1, 80)]
    posts = [svg.rect(x - 12, top - 112, 24, 114, 3, fill=wood) + svg.circle(x, top - 121, 11, fill=frames.gold())
             for x in range(0, WIDTH + 1, 240)]
    joints = "".join(f"M{x} {top}L{(x - WIDTH / 2) * 1.9 + WIDTH / 2} {HEIGHT}" for x in range(0, WIDTH + 1, 120))
    joints += "".join(f"M0 {top + depth}H{WIDTH}" for depth in (22, 54, 98, 156))
    return (svg.rect(0, top, WIDTH, HEIGHT - top, fill=svg.linear("#2b3438", "#0d171b")) +
            svg.stroke(joints, INK_DARK, 2, opacity=0.5) +
            svg.glow(WIDTH / 2, top + 50, 820, scenery.LAMPLIGHT, 0.3, 0.1) + "".join(frets + rails + posts))


def background():
    dusk, shore = scenery.MOODS["dusk"], 700
    ranges = "".join(
        scenery.mountains(WIDTH, shore + 1, tall, mix(dusk.far, dusk.near, depth), dusk.haze, seed, peaks, valley) +
        scenery.mist(WIDTH, shore - tall * 0.2, 120, dusk.haze, 0.28, seed)
        for tall, depth, seed, peaks, valley in ((520, 0, 3, 11, 0.3), (470, 0.35, 8, 9, 0.45), (340, 0.7, 5, 8, 0.6)))
    island = (svg.path("M1380 702Q1450 658 1520 656T1670 702Z", fill=dusk.near) +
              scenery.pagoda(1520, 662, 250, dusk.near))
    lanterns = [scenery.lantern(x, y, size, y) for x, y, size in ((440, 226, 74), (528, 168, 52))]
    return svg.document(
        WIDTH, HEIGHT, scenery.sky(WIDTH, shore, dusk.sky), scenery.stars(WIDTH, 380, 130),
        scenery.moon(MOON_X, 298, 74, dusk.light), scenery.cloud(MOON_X + 68, 342, 620, dusk.haze, 0.3),
        scenery.cloud(560, 290, 760, dusk.haze, 0.22, 4), ranges, island,
        scenery.water(WIDTH, shore, 900, mix(dusk.far, dusk.haze, 0.3), dusk.near, dusk.light, MOON_X,
                      ranges + island),
        scenery.mist(WIDTH, shore, 50, dusk.haze, 0.3), scenery.bamboo_grove(0, 190, 900, 980, 6, seed=3),
        terrace(880), *lanterns,
        scenery.blossom_branch(1940, 130, 560, 176, seed=1), scenery.vignette(WIDTH, HEIGHT, 0.6))


def wordmark():
    def name(**paint):
        return svg.text(384, 112, "TAVELORIN", 104, font_weight="bold", letter_spacing=9, **paint)

    return svg.document(760, 170, svg.group(name(fill=INK_DARK, stroke="#2a1608", stroke_width=7),
                                            name(fill=svg.linear("#fff6d6", GOLD_LIGHT, "#c08a2c")),
                                            frames.divider(380, 144, 620, GOLD_LIGHT), filter=svg.shadow(5)))


def tile(x, y, rotate, *face, back=JADE, scale=1):
    """An ivory tile, 76 by 100, with its face drawn about its centre."""
    return svg.place(x, y, svg.rect(-33, -43, 76, 101, 11, fill=back), svg.rect(-36, -47, 76, 100, 11, fill="#c9b98f"),
                     svg.rect(-38, -50, 75, 98, 11, fill=svg.linear(WHITE, IVORY, IVORY_DARK)), *face,
                     rotate=rotate, scale=scale, filter=svg.shadow(4, dy=5))


def mahjong():
    canes = [svg.stroke(f"M{x} {y - 14}v28", JADE, 6) +
             svg.stroke(f"M{x - 5} {y - 15}h10m0 15h-10m0 15h10", JADE_DARK, 3) for x in (-16, 8) for y in (-20, 20)]
    wheel = [svg.circle(0, 0, 26, fill="none", stroke="#2f4f94", stroke_width=6), scenery.blossom(0, 0, 18, LACQUER)]
    dragon = svg.stroke("M-22-16L-18 9M-22-15H22L18 8H-18M0-36V37", LACQUER, 8)
    return (scenery.landscape(GATE_WIDTH, GATE_HEIGHT, "dawn", 2, None, 0.6, 0.2) +
            scenery.bamboo(40, 420, 400, JADE, 9, 3, 2) + scenery.bamboo(262, 420, 400, JADE, 9, -3, 5) +
            svg.glow(150, 200, 150, WHITE, 0.7) + tile(88, 246, -19, *canes, scale=1.08) +
            tile(212, 246, 19, *wheel, scale=1.08) + tile(150, 212, 0, dragon, scale=1.35))


def okey():
    def seven(x, colour):
        return tile(x, 272, 0, svg.text(0, 8, "7", 52, "Liberation Sans", font_weight="bold", fill=colour),
                    svg.circle(0, 27, 6, fill=colour), back="#a8925c", scale=0.84)

    lattice = [svg.star(x + y % 100 / 2, y, 24, 17, 8, fill="none", stroke=GOLD, opacity=0.22)
               for x in range(0, GATE_WIDTH + 1, 50) for y in range(0, GATE_HEIGHT, 50)]
    wood = svg.linear("#c98d4c", "#7a4520")
    joker = tile(150, 142, 10, svg.star(0, 0, 30, 13, fill=frames.gold(), stroke=LACQUER, stroke_width=3),
                 back="#a8925c", scale=1.1)
    return (scenery.sky(GATE_WIDTH, GATE_HEIGHT, (LACQUER, "#3a0c10")) + "".join(lattice) +
            svg.glow(150, 160, 160, scenery.LAMPLIGHT, 0.75) + joker + svg.rect(26, 262, 248, 66, 8, fill="#5a3016") +
            seven(78, LACQUER) + seven(148, "#2f5fb4") + seven(218, INK_DARK) +
            svg.rect(22, 314, 256, 26, 6, fill=wood, filter=svg.shadow()))


def shooter():
    def foe(x, y, size, colour):
        return (svg.glow(x, y, size * 2.4, colour) +
                svg.star(x, y, size, size * 0.72, 11, fill=darken(colour, 0.45), stroke=colour, stroke_width=2.5) +
                svg.circle(x, y, size * 0.28, fill=lighten(colour, 0.7)))

    beam = "#7fe8ff"
    bolts = [svg.glow(0, y, 22, beam, 0.8, 1.6) + svg.stroke(f"M0 {y - 9}v18", WHITE, 4) for y in (-84, -128)]
    ship = svg.place(130, 258, *bolts, svg.glow(0, 62, 26, scenery.LAMPLIGHT, 1, 2),
                     svg.path("M-9 36L0 84L9 36Z", fill=svg.linear(WHITE, scenery.LAMPLIGHT)),
                     svg.mirrored(svg.path("M8-14L54 24L58 50L34 34L8 36Z", fill=frames.ground("lacquer"),
                                           stroke=GOLD_LIGHT, stroke_width=2, stroke_linejoin="round")),
                     svg.path("M0-58Q24-12 14 40H-14Q-24-12 0-58Z", fill=svg.linear(WHITE, "#8fa2b8", end=(1, 0))),
                     svg.ellipse(0, -8, 7, 17, fill=svg.linear(beam, AZURE)), rotate=16)
    return (scenery.sky(GATE_WIDTH, GATE_HEIGHT, scenery.MOODS["amethyst"].sky) +
            scenery.stars(GATE_WIDTH, GATE_HEIGHT, 110, 3) + svg.glow(80, 170, 150, AMETHYST) +
            svg.circle(270, 380, 110, fill=svg.radial("#d98ad0", "#2a1f52", centre=(0.2, 0.1), radius=0.6)) +
            foe(178, 88, 24, "#ff6a5a") + foe(84, 132, 17, "#ffc85a") + foe(240, 178, 18, "#ff7ad0") + ship)


def blocks():
    colours = {"r": LACQUER_LIGHT, "g": JADE_LIGHT, "y": GOLD, "v": AMETHYST, "b": AZURE}
    well = ("..vvv..", "...v...", ".......", "b.....y", "bg...yy", "bgg.ryb", "brrrrbb")
    size, shapes = 36, []
    for row, line in enumerate(well):
        for column, cell in enumerate(line):
            if cell in colours:
                x, y, colour = 24 + column * size, 100 + row * size, colours[cell]
                bevel = svg.linear(lighten(colour, 0.5), darken(colour, 0.4))
                shapes += [svg.rect(x, y, size - 2, size - 2, 5, fill=bevel),
                           svg.rect(x + 5, y + 5, size - 12, size - 12, 3, fill=colour)]
    return (scenery.landscape(GATE_WIDTH, GATE_HEIGHT, "night", 4, None, 0.75, 0.2) +
            svg.rect(96, 20, 106, 84, fill=svg.linear((0, AMETHYST, 0), (1, AMETHYST, 0.6))) +
            svg.glow(150, 130, 120, AMETHYST, 0.7) + svg.group(*shapes, filter=svg.shadow()))


def gate(picture, tone):
    """A pointed arch around `picture`, over an empty name plate."""
    arch = "M24 420V132Q24 92 62 78Q70 46 112 42Q138 38 150 20Q162 38 188 42Q230 46 238 78Q276 92 276 132V420Z"
    return svg.document(GATE_WIDTH, GATE_HEIGHT, svg.path(arch, filter=svg.shadow(7, dy=6, opacity=0.7)),
                        svg.group(picture, svg.stroke(arch, INK_DARK, 26, opacity=0.45, filter=svg.blur(7)),
                                  clip_path=svg.clip(svg.path(arch))),
                        svg.stroke(arch, "#2a1608", 12), svg.stroke(arch, frames.gold(), 7),
                        frames.disc(150, 22, 13, "lacquer", 3),
                        svg.group(frames.button_face(10, 352, 280, 88, tone, 20), filter=svg.shadow()))


def archive_scroll():
    """An open scroll with room for its caption right of the seal."""
    roller = (svg.rect(25, 4, 14, 116, 7, fill=frames.gold()) +
              svg.rect(18, 16, 28, 92, 6, fill=svg.linear(LACQUER_DARK, LACQUER_LIGHT, LACQUER_DARK, end=(1, 0))))
    seal = svg.place(100, 62, svg.rect(-25, -25, 50, 50, 7, fill=LACQUER),
                     svg.stroke("M0-10Q-8-16-17-13V12Q-8 9 0 15Q8 9 17 12V-13Q8-16 0-10V15", IVORY, 2.6), rotate=-5)
    return svg.document(420, 130, svg.group(
        svg.rect(32, 21, 356, 82, fill=svg.linear("#c9b07a", "#f4e9cb", "#efe2c0", "#c9b07a", end=(1, 0))),
        svg.stroke("M46 28H374M46 96H374", GOLD_DARK, 1.5), svg.mirrored(roller, x=210), seal, filter=svg.shadow()))


def profile_vista():
    """A long painting for the lower half of the profile window."""
    width, height = 1160, 270
    edge = (3, 3, width - 6, height - 6, 16)
    return svg.document(width, height, svg.group(
        scenery.landscape(width, height, "dusk", 7, None, 0.8),
        scenery.moon(880, 70, 32, scenery.MOODS["dusk"].light), scenery.pagoda(300, height - 3, 210, INK_DARK),
        scenery.bamboo_grove(0, 110, height, height + 40, 4, seed=2), scenery.blossom_branch(width + 10, 40, 260, 176),
        clip_path=svg.clip(svg.rect(*edge))), svg.rect(*edge, fill="none", stroke=frames.gold(), stroke_width=3))


def well(colour, opacity, edge_opacity):
    """A sunken ground with a hairline of gold."""
    return svg.document(64, 64, svg.rect(1, 1, 62, 62, 12, fill=colour, fill_opacity=opacity, stroke=GOLD,
                                         stroke_width=1.5, stroke_opacity=edge_opacity), border=16)


def button_face():
    """The inside of the standard button in greys, for the shop to colour."""
    return svg.document(464, 160, svg.rect(8, 8, 448, 136, 26, fill=svg.linear("#e0e0e0", "#8c8c8c")),
                        svg.rect(15, 15, 434, 58, 20, fill=svg.linear(WHITE, (1, WHITE, 0.25))), border=(48, 0, 48, 0))


def generate(out):
    out.svg("Hub/Background", background())
    out.sound("Hub/Music", music(TUNE))
    out.svg("Hub/ProfileVista", profile_vista())
    out.svg("Hub/Wordmark", wordmark())
    out.svg("Hub/ArchiveScroll", archive_scroll())
    out.svg("Hub/Purse", svg.document(120, 56, frames.plate(0, 0, 120, 56, "ink", 28, 2), border=(28, 0, 28, 0)))
    out.svg("Hub/ContentPanel", well(INK_DARK, 0.6, 0.3))
    out.svg("Hub/InputWell", well("#060c10", 1, 0.8))
    out.svg("Hub/LobbyPanel", frames.panel(opacity=0.9))
    out.svg("Hub/ButtonFace", button_face())
    for name, picture, tone in (("Mahjong", mahjong, "jade"), ("Okey", okey, "lacquer"),
                                ("Shooter", shooter, "amethyst"), ("Blocks", blocks, ("#2f5f94", "#14284a"))):
        out.svg(f"Hub/Gate{name}", gate(picture(), tone))
