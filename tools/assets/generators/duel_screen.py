"""The duel screen: its backdrop, the two mats, the fighters' banners, the parry window and its music."""

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, WHITE
from kit.synth import MINOR_PENTATONIC, knock, mix, normalise
from kit.tunes import STEPS_PER_BAR, Tune, music

TUNE = Tune(220.0, MINOR_PENTATONIC, 0.3, (0, 0, -1, -2, 0, 1, -1, 0),
            "5 . 5 4 5 . 7 . | 6 5 4 . 3 . . . | 4 . 4 3 4 . 6 . | 5 4 3 . 2 . 3 4 |"
            "5 . 7 . 8 . 7 8 | 9 . 8 7 6 . . . | 7 6 4 . 6 4 3 4 | 5 . . . . . . .")


def backdrop():
    """The boards hide both flanks, so the picture's interest stands in the strip between them."""
    width, height = 1920, 1080
    island = svg.ellipse(960, 872, 150, 20, fill=scenery.MOODS["dusk"].near)
    return svg.document(
        width, height,
        scenery.landscape(width, height, "dusk", seed=4, moon_at=None, shore=0.76, valley=0.7),
        svg.glow(960, 700, 420, "#ffd9a0", 0.5), svg.circle(960, 640, 104, fill="#ffe7b4", opacity=0.9),
        island, scenery.pagoda(960, 866, 330),
        scenery.mist(width, 880, 60, scenery.MOODS["dusk"].haze, 0.3, seed=3),
        scenery.bamboo_grove(-10, 70, height, 1150, 4, seed=2),
        scenery.bamboo_grove(1850, 1930, height, 1150, 4, seed=7),
        scenery.fireflies(820, 760, 280, 300, 14), scenery.vignette(width, height, 0.6))


def mat(tone):
    """The table under a board, dark enough for the tiles' jade backs to stand out."""
    size = 256
    return svg.document(size, size, frames.plate(0, 0, size, size, tone, 26, 4, opacity=0.9),
                        frames.corners(14, 14, size - 28, size - 28, 28, GOLD_DARK), border=48)


def banner():
    """A swallow-tailed flag hanging from the top edge. Only its height is sliced, so the tails keep their shape.

    Unless the window is wide, a card overhangs its board's outer edge: the empty margins keep the flag on the screen.
    """
    width, height, margin, hem, notch = 700, 300, 84, 236, 20

    def cloth(inset):
        left, right, low = margin + inset, width - margin - inset, hem - inset
        return f"M{left} -4V{low + notch - inset * 0.2}L{width / 2} {low}L{right} {low + notch - inset * 0.2}V-4"

    folds = svg.linear(*[(index / 8, WHITE if index % 2 else INK_DARK, 0.04 if index % 2 else 0.16)
                         for index in range(9)], end=(1, 0))
    tassel = svg.place(margin + 1, hem + notch, svg.circle(0, 4, 8, fill=frames.gold()),
                       svg.path("M-4 11H4L8 36H-8Z", fill=svg.linear(GOLD, GOLD_DARK)))
    rod = svg.rect(margin - 14, -8, width - 2 * margin + 28, 20, 8, fill=frames.gold())
    return svg.document(
        width, height,
        svg.path(cloth(0), fill=svg.linear("#4a0d10", "#851a19", "#5e1213"), filter=svg.shadow(6, dy=6)),
        svg.path(cloth(0), fill=folds), svg.stroke(cloth(1), frames.gold(), 5),
        svg.stroke(cloth(13), GOLD, 1.6, opacity=0.7), frames.divider(width / 2, hem - 36, 300),
        svg.mirrored(tassel, x=width / 2), rod, border=(0, 116, 0, 20))


def hp_bar():
    return svg.document(32, 64, frames.plate(0, 0, 32, 64, (INK_DARK, INK_DARK), 15, 3), border=15)


def hp_bar_fill():
    """Grey, to be tinted for each side, and inset to lie within the bar's edge."""
    glass = svg.linear((0, "#9a9a9a"), (0.35, WHITE), (1, "#808080"), end=(1, 0))
    return svg.document(32, 64, svg.rect(7, 7, 18, 50, 8, fill=glass), border=(0, 15, 0, 15))


def zone(*emblem):
    """A parry zone's button. It is pale, since the window tints it to show the choice and the outcome."""
    return svg.document(132, 132, svg.circle(0, 0, 47, fill=svg.linear(WHITE, palette.IVORY_DARK)),
                        svg.circle(0, 0, 47, fill="none", stroke=GOLD_DARK, stroke_width=4),
                        svg.group(*emblem, fill=INK_DARK), view=(-50, -50, 100, 100))


def helmet():
    return (svg.path("M-21 0C-21-16-10-23 0-23S21-16 21 0L31 24L15 29L12 6H-12L-15 29L-31 24Z"),
            svg.path("M0-38C7-32 6-26 3-21H-3C-6-26-7-32 0-38Z"), svg.rect(-3, 4, 6, 15, 3),
            svg.stroke("M-20-1H20", IVORY, 2.5))


def cuirass():
    return (svg.path("M-10-27Q0-17 10-27L26-22L35-5L21 0L17 12L22 30H-22L-17 12L-21 0L-35-5L-26-22Z"),
            svg.stroke("M-16 13H16M-8 17L-10 28M8 17L10 28", IVORY, 2.5),
            svg.circle(0, -4, 7, fill="none", stroke=IVORY, stroke_width=2.5))


def boots():
    return (svg.mirrored(svg.path("M3-30H22L19 10Q24 17 33 19Q35 24 32 28H3Q5 14 3-30Z"),
                         svg.stroke("M4-19H21M5 9H18", IVORY, 2.5)),)


def zone_column():
    width, height = 285, 428
    return svg.document(width, height, frames.plate(0, 44, width, height - 62, "deep jade", 24, 4),
                        frames.corners(16, 60, width - 32, height - 94, 30, GOLD_DARK))


def result_frame():
    """The gold edge laid over the result window's dark ground."""
    width, height = 930, 570
    return svg.document(width, height, frames.plate(0, 0, width, height, "ink", 22, 6),
                        svg.glow(width / 2, 125, 400, GOLD_LIGHT, 0.14, 0.28),
                        frames.corners(22, 22, width - 44, height - 44, 52), frames.divider(width / 2, 370, 600))


def war_music():
    """The tune over a drum, which marks each bar and hurries into the next."""
    steps = STEPS_PER_BAR * len(TUNE.bass)
    beats = [((bar + step) * TUNE.step, knock(pitch, 0.35), level) for bar in range(0, steps, STEPS_PER_BAR)
             for step, pitch, level in ((0, 82, 0.4), (3, 110, 0.2), (4, 82, 0.3), (6, 110, 0.16), (7, 110, 0.2))]
    return normalise(mix([(0, music(TUNE), 1), *beats], steps * TUNE.step), 0.55)


def generate(out):
    out.sound("Mahjong/Music/Duel", war_music())
    out.svg("Mahjong/Sprites/FlagPanelBattleProfileCard", banner())
    pictures = {
        "Backdrop": backdrop(),
        "PlayerMat": mat(("#10282a", "#081417")),
        "OpponentMat": mat(("#35151a", "#170a0e")),
        "HpBar": hp_bar(),
        "HpBarFill": hp_bar_fill(),
        "ParryWindow": frames.panel(),
        "ParryColumn": zone_column(),
        "ParryHead": zone(*helmet()),
        "ParryBody": zone(*cuirass()),
        "ParryLegs": zone(*boots()),
        "ResultFrame": result_frame(),
        "ResultButton": frames.button(252, 58, "gold", 14),
    }
    for name, picture in pictures.items():
        out.svg(f"Mahjong/Duel/{name}", picture)
