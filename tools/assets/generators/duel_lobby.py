"""The duel lobby's terrace, the stand of the chosen character and the pieces of the character cards."""

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, LACQUER, LACQUER_DARK, LACQUER_LIGHT, WHITE

WIDTH, HEIGHT, TERRACE = 1920, 1080, 630
WOOD = svg.linear("#2c0a0c", LACQUER_DARK, LACQUER, LACQUER_DARK, "#2c0a0c", end=(1, 0))


def floor():
    """Flagstones whose joints run to a point above the middle of the picture."""
    joints = [f"M{WIDTH / 2 + n * 120} {TERRACE}L{WIDTH / 2 + n * 330} {HEIGHT}" for n in range(-9, 10)]
    joints += [f"M0 {TERRACE + 9 * n * n + 14 * n}H{WIDTH}" for n in range(1, 6)]
    return (svg.rect(0, TERRACE, WIDTH, HEIGHT - TERRACE, fill=svg.linear("#3a3039", "#1b1c26", INK_DARK))
            + svg.stroke("".join(joints), INK_DARK, 2, opacity=0.45)
            + svg.glow(WIDTH / 2, TERRACE + 60, 700, "#f0a868", 0.26, 0.24))


def balustrade():
    top = TERRACE - 74
    rails = "".join(svg.rect(0, top + drop, WIDTH, thickness, fill=svg.linear(LACQUER_DARK, "#2c0a0c"))
                    for drop, thickness in ((0, 12), (26, 6), (64, 12)))
    bars = "".join(svg.rect(x - 2, top + 30, 4, 36, fill="#3c0e10") for x in range(0, WIDTH, 30))
    posts = "".join(svg.rect(x - 10, top - 14, 20, 92, 3, fill=WOOD) + svg.circle(x, top - 21, 10, fill=frames.gold())
                    for x in range(60, WIDTH, 180))
    return bars + rails + posts


def brazier(x, base):
    fire = svg.path("M-34-96C-52-130-18-140-20-176C0-160 2-150 6-140C14-150 16-160 14-170C44-140 46-116 32-96Z",
                    fill=svg.linear(LACQUER_LIGHT, "#ffb347", "#fff0b8"))
    bowl = svg.path("M-60-100H60Q56-58 16-52L24-12H42V0H-42V-12H-24L-16-52Q-56-58-60-100Z",
                    fill=svg.linear("#2a1c0c", GOLD_DARK, "#2a1c0c", end=(1, 0)))
    return svg.place(x, base, svg.glow(0, 0, 190, "#ffb347", 0.25, 0.25), svg.glow(0, -130, 200, "#ffb347", 0.45),
                     fire, bowl, svg.rect(-64, -104, 128, 9, 4, fill=frames.gold()),
                     scenery.fireflies(-50, -290, 100, 120, 7))


def terrace():
    lanterns = scenery.lantern(590, 235, 70, 235) + scenery.lantern(490, 170, 52, 170)
    return svg.document(
        WIDTH, HEIGHT, scenery.landscape(WIDTH, HEIGHT, "dusk", seed=7, moon_at=None, shore=0.5),
        scenery.pagoda(330, 548, 230), balustrade(), floor(), svg.mirrored(brazier(490, 830), lanterns, x=WIDTH / 2),
        scenery.vignette(WIDTH, HEIGHT, 0.65))


def gallery():
    """Behind the character window. It is stretched to the screen, so it holds nothing round."""
    width, height = 1440, 720
    ranges = (scenery.mountains(width, base, rise, colour, INK_DARK, seed=base, valley=0.5)
              for base, rise, colour in ((724, 560, "#14333a"), (730, 300, "#0f262c")))
    return svg.document(width, height, scenery.sky(width, height, (INK_DARK, palette.INK, INK_DARK)),
                        scenery.stars(width, 360, 70), *ranges, svg.glow(560, 340, 520, GOLD, 0.2, 0.7),
                        scenery.vignette(width, height))


def dais():
    """A moon gate over a round platform; the character stands 570 from the top."""
    bands = ((272, "#2c0a0c", 34), (272, svg.linear(LACQUER, LACQUER_DARK), 26), (257, GOLD, 3), (287, GOLD, 3))
    ring = "".join(svg.circle(0, -250, radius, fill="none", stroke=paint, stroke_width=width)
                   for radius, paint, width in bands)
    studs = "".join(svg.place(0, -250, svg.star(0, -272, 8, 4, 4, fill=GOLD_LIGHT), rotate=15 * n) for n in range(24))
    side = svg.path("M-250 0V30A250 46 0 0 0 250 30V0Z", fill=WOOD, stroke=GOLD_DARK, stroke_width=3)
    top = (svg.ellipse(0, 0, 250, 46, fill=svg.linear(palette.JADE_DARK, palette.JADE), stroke=GOLD, stroke_width=4)
           + svg.ellipse(0, 0, 206, 35, fill="none", stroke=GOLD, stroke_width=1.5, opacity=0.6))
    halo = svg.radial((0, "#ffe2a0", 0.5), (0.6, "#3a2340", 0.5), (1, INK_DARK, 0.75))
    return svg.document(640, 680, svg.place(
        320, 570, svg.circle(0, -250, 260, fill=halo),
        ring, studs, svg.glow(0, 50, 320, INK_DARK, 0.9, 0.18), side, top, svg.glow(0, 0, 150, INK_DARK, 0.8, 0.2)))


def top_bar():
    """The lobby cuts the plaque out at (10, 3), 1432 by 343."""
    tassel = svg.path("M150 60L20 172L150 284Z", fill=frames.gold()) + svg.circle(98, 172, 16, fill=LACQUER)
    return svg.document(1452, 349, svg.mirrored(tassel, x=726), frames.plate(130, 30, 1192, 286, "lacquer", 70, 14),
                        frames.corners(180, 72, 1092, 202, 60, GOLD_LIGHT))


def card_frame():
    """Lies over the card's tinted ground: a halo behind the figure, a shade behind the texts and the gold edge."""
    shade = svg.linear((0, INK_DARK, 0.7), (0.17, INK_DARK, 0), (0.7, INK_DARK, 0), (0.78, INK_DARK, 0.7))
    return svg.document(300, 450, svg.glow(150, 190, 150, GOLD_LIGHT, 0.4), svg.glow(150, 316, 90, INK_DARK, 0.9, 0.2),
                        svg.rect(2, 2, 296, 446, 20, fill=shade, stroke=frames.gold(), stroke_width=4),
                        frames.corners(12, 12, 276, 426, 22), frames.divider(150, 338, 220))


def edge():
    """Lies over a tinted "Ground" of any size."""
    gloss = svg.linear((0, WHITE, 0.14), (0.4, WHITE, 0.02), (1, INK_DARK, 0.2))
    return svg.document(64, 64, svg.rect(2, 2, 60, 60, 20, fill=gloss, stroke=frames.gold(), stroke_width=4), border=24)


def generate(out):
    tick = svg.stroke("M-20 2L-6 17L21-15", IVORY, 10)
    lock = svg.stroke("M-12-4V-12A12 12 0 0 1 12-12V-4", IVORY, 6) + svg.rect(-20, -5, 40, 30, 5, fill=IVORY)
    pictures = {
        "Terrace": terrace(),
        "Gallery": gallery(),
        "Dais": dais(),
        "TopBar": top_bar(),
        "Panel": frames.panel(),
        "Edge": edge(),
        "Ground": svg.document(64, 64, svg.rect(2, 2, 60, 60, 20, fill=WHITE), border=24),
        "CardFrame": card_frame(),
        "SelectedSeal": frames.medallion(64, tick),
        "LockedSeal": frames.medallion(64, lock, tone="lacquer"),
    }
    for name, picture in pictures.items():
        out.svg(f"Mahjong/Sprites/BattleLobbyUI/{name}", picture)
