"""The duel screen: its backdrop, the two mats, the fighters' banners and the parry window."""

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, WHITE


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
    return svg.document(size, size, frames.plate(0, 0, size, size, tone, 20, 3, opacity=0.9),
                        frames.corners(12, 12, size - 24, size - 24, 22, GOLD_DARK), border=40)


def banner():
    """A swallow-tailed flag hanging from the top edge. Only its height is sliced, so the tails keep their shape."""
    width, height, margin, hem, notch = 560, 260, 34, 210, 16

    def cloth(inset):
        left, right, low = margin + inset, width - margin - inset, hem - inset
        return f"M{left} -4V{low + notch - inset * 0.2}L{width / 2} {low}L{right} {low + notch - inset * 0.2}V-4"

    folds = svg.linear(*[(index / 8, WHITE if index % 2 else INK_DARK, 0.04 if index % 2 else 0.16)
                         for index in range(9)], end=(1, 0))
    tassel = svg.place(margin + 1, hem + notch, svg.circle(0, 3, 6, fill=frames.gold()),
                       svg.path("M-3 8H3L6 28H-6Z", fill=svg.linear(GOLD, GOLD_DARK)))
    return svg.document(
        width, height,
        svg.path(cloth(0), fill=svg.linear("#4a0d10", "#851a19", "#5e1213"), filter=svg.shadow(5, dy=5)),
        svg.path(cloth(0), fill=folds), svg.stroke(cloth(1), frames.gold(), 4),
        svg.stroke(cloth(11), GOLD, 1.2, opacity=0.7), svg.mirrored(tassel, x=width / 2),
        svg.rect(12, -6, width - 24, 15, 6, fill=frames.gold()), border=(0, 80, 0, 16))


def hp_bar():
    return svg.document(24, 48, frames.plate(0, 0, 24, 48, (INK_DARK, INK_DARK), 11, 2), border=11)


def hp_bar_fill():
    """Grey, to be tinted for each side, and inset to lie within the bar's edge."""
    glass = svg.linear((0, "#9a9a9a"), (0.35, WHITE), (1, "#808080"), end=(1, 0))
    return svg.document(24, 48, svg.rect(5, 5, 14, 38, 6, fill=glass), border=(0, 11, 0, 11))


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


def generate(out):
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
