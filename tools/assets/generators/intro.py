"""The opening cinematic: its cards, and the night sky that scrolls behind them."""

import random

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, WHITE

CARD_WIDTH, CARD_HEIGHT = 1760, 620
MIDDLE = CARD_WIDTH / 2
SILVER = "#dbe6f0"


def lettering(x, y, words, size, spacing, fill=None):
    """Spaced capitals, in polished gold unless told otherwise."""
    polish = svg.linear((0, "#fff6cf"), (0.45, GOLD_LIGHT), (0.55, GOLD), (1, "#a2701f"), start=(0, y - size * 0.68),
                        end=(0, y), absolute=True)
    return svg.group(svg.text(x, y, words, size, letter_spacing=spacing, fill=fill or polish, stroke=fill or polish,
                              stroke_width=size / 90), filter=svg.shadow(size / 30, dy=size / 36, opacity=0.8))


def card(*body):
    return svg.document(CARD_WIDTH, CARD_HEIGHT, *body)


def moth():
    wing = {"fill": svg.linear((0, GOLD, 0.55), (1, GOLD_DARK, 0.12), end=(1, 1)), "stroke": GOLD_LIGHT,
            "stroke_width": 3, "stroke_linejoin": "round"}
    half = [svg.path("M9 4C50 0 112 14 120 48C124 82 84 84 72 104C64 120 72 142 60 156C50 130 44 112 30 90Z", **wing),
            svg.path("M9-22C50-74 130-102 186-92C182-44 150 6 112 18C70 20 36 10 9-2Z", **wing),
            svg.stroke("M14-14Q90-58 168-80M14-10Q70-22 150-30M14-6Q60 2 112 6M18 16Q50 50 62 100", GOLD, 1.5),
            svg.circle(112, -42, 17, fill=INK_DARK, stroke=GOLD_LIGHT, stroke_width=2.5),
            svg.circle(112, -42, 7, fill=palette.LACQUER_LIGHT),
            svg.circle(80, 48, 11, fill=INK_DARK, stroke=GOLD_LIGHT, stroke_width=2),
            svg.stroke("M4-44Q14-84 48-96", GOLD_LIGHT, 2.5), scenery.leaf(12, -68, 48, -40, GOLD_LIGHT)]
    body = svg.path("M0-50C18-46 15 20 0 78C-15 20-18-46 0-50Z", fill=frames.ground("gold"))
    return svg.mirrored(*half) + body


def company():
    return card(svg.glow(MIDDLE, 200, 400, GOLD, 0.26, 0.5), svg.place(MIDDLE, 180, moth(), scale=1.15),
                lettering(MIDDLE, 500, "BRENMOTH", 140, 22), lettering(MIDDLE, 578, "COMPANY", 44, 34, SILVER),
                svg.mirrored(frames.divider(MIDDLE + 390, 563, 250), x=MIDDLE))


def presents():
    return svg.document(1050, 240, lettering(525, 136, "PRESENTS", 76, 30, IVORY), frames.divider(525, 182, 620))


def constructors():
    compasses = (svg.circle(0, 0, 104, fill="none", stroke=GOLD, stroke_width=2, stroke_dasharray="2 9") +
                 svg.mirrored(svg.path("M2-56L14-60L62 78L56 74Z", fill=frames.ground("gold"))) +
                 svg.stroke("M-58 14Q0 52 58 14M0-74V-92", GOLD_LIGHT, 5) + frames.disc(0, -60, 18, "jade", 4))
    return card(svg.glow(MIDDLE, 190, 300, palette.JADE_LIGHT, 0.25, 0.6), svg.place(MIDDLE, 190, compasses, scale=1.2),
                lettering(MIDDLE, 440, "CONSTRUCTORS", 112, 18), frames.divider(MIDDLE, 486, 900),
                lettering(MIDDLE, 560, "THE TAVELORIN TEAM", 44, 14, SILVER))


def tile(x, y, turn, *face):
    return svg.place(x, y, svg.rect(-66, -82, 132, 180, 18, fill=frames.ground("jade")),
                     svg.rect(-66, -92, 132, 176, 18, fill=frames.ground("ivory"), stroke=WHITE, stroke_width=2),
                     svg.place(0, -4, *face), rotate=turn, filter=svg.shadow(7, dy=6, opacity=0.6))


def logo():
    stalk = "".join(svg.rect(-7, top, 14, 38, 5, fill=palette.JADE) for top in (-60, -19, 22))
    leaves = [scenery.leaf(0, y, 52, angle, palette.JADE_LIGHT) for y, angle in ((-20, -35), (20, -150), (20, -20))]
    rings = [svg.circle(0, 0, radius, fill=fill) for radius, fill in
             ((46, "#1f4f8a"), (37, IVORY), (31, palette.JADE), (21, IVORY), (13, palette.LACQUER))]
    return card(svg.glow(MIDDLE, 330, 860, GOLD, 0.24, 0.33), svg.glow(MIDDLE, 170, 330, scenery.LAMPLIGHT, 0.3, 0.5),
                tile(MIDDLE - 128, 186, -17, *leaves, stalk), tile(MIDDLE + 128, 186, 17, *rings),
                tile(MIDDLE, 156, 0, scenery.blossom(0, 0, 50, "#e2574a")),
                lettering(MIDDLE, 510, "TAVELORIN", 236, 14), frames.divider(MIDDLE, 552, 1400))


def slogan():
    return svg.document(1180, 210, lettering(590, 180, "Every tile has a story", 68, 5, IVORY))


def made_for():
    sprig = [scenery.leaf(34 + 24 * step, 96 - step ** 2 * 4.4, 58, -angle - step * 13, colour)
             for step in range(6) for angle, colour in ((62, GOLD), (4, GOLD_LIGHT))]
    return card(svg.glow(MIDDLE, 190, 320, GOLD, 0.22, 0.58),
                svg.place(MIDDLE, 190, svg.mirrored(*sprig), frames.disc(0, -14, 88, "lacquer", 6),
                          lettering(0, 26, "C", 124, 0)),
                lettering(MIDDLE, 400, "MADE FOR", 48, 26, SILVER), lettering(MIDDLE, 540, "CORVETH", 150, 24))


def curled_cloud(x, y, scale, flip):
    lines = ("M-150 30H70C112 30 116-22 80-24C58-24 56 4 76 4M62-24C62-76-18-82-24-34C-26-8 14-4 14-28"
             "M-22-46C-58-66-92-36-78-8M-78-8C-104-12-112 12-128 14H-190M-90 48H130M-20 64H60")
    return svg.place(x, y, svg.stroke(lines, GOLD, 1.8), scale=scale, flip=flip, opacity=0.26)


def sky():
    """Drawn three times, a period apart, so that the top edge continues the bottom one."""
    size, rng = 1600, random.Random(7)
    veils = [svg.glow(rng.uniform(0, size), size * index / 12, rng.uniform(380, 620), colour, 0.3, 0.55)
             for index, colour in enumerate((palette.JADE, "#1c4660", palette.JADE_DARK, "#33285e") * 3)]
    stars = [svg.circle(rng.uniform(0, size), rng.uniform(0, size), 0.5 + rng.random() ** 4 * 1.3, fill=IVORY,
                        opacity=rng.uniform(0.2, 0.8)) for _ in range(520)]
    sides = [(size / 2 + (-1) ** index * rng.uniform(500, 620), size * (index + 0.3) / 8) for index in range(8)]
    clouds = [curled_cloud(x, y, rng.uniform(0.6, 0.9), x > size / 2) for x, y in sides]
    lanterns = [svg.group(scenery.lantern(size - x + rng.uniform(-50, 50), y + 40, rng.uniform(16, 34)), opacity=0.8)
                for x, y in sides]
    period = "".join(veils + stars + clouds + lanterns) + scenery.fireflies(0, 0, size, size, 26, seed=3)
    return svg.document(size, size, svg.rect(0, 0, size, size, fill="#060d12"),
                        *(svg.place(0, shift, period) for shift in (-size, 0, size)))


def generate(out):
    pictures = {"BrenmothCompany": company, "Presents": presents, "Constructors": constructors, "TavelorinLogo": logo,
                "Slogan": slogan, "MadeForCorveth": made_for, "BGINTRO": sky}
    for name, draw in pictures.items():
        out.svg("IntroSprites/" + name, draw())
