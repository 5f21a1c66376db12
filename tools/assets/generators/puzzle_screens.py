"""The puzzle's furniture: the mode menu, the stage intro's scroll, the tray and the result windows."""

from generators.mahjong_tiles import face_tile
from generators.puzzle_scenery import HEIGHT, MORNING, WIDTH, bank, card, hall, lily
from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY

MODE_CARD = (440, 540)


def tile(name, x, y, scale=1, rotate=0):
    """A tile centred on (x, y)."""
    return svg.place(x, y, svg.place(-52, -71, face_tile(name)), scale=scale, rotate=rotate)


def hand(x, y, names, scale=1):
    """Tiles fanned out around (x, y)."""
    middle = (len(names) - 1) / 2
    return "".join(tile(name, x + (i - middle) * 92 * scale, y + (i - middle) ** 2 * 10 * scale, scale,
                        (i - middle) * 12)
                   for i, name in enumerate(names))


def lobby():
    return svg.document(
        WIDTH, HEIGHT, scenery.landscape(WIDTH, HEIGHT, "night", 5, (0.8, 0.3)), bank(1640, 792, 640, INK_DARK),
        hall(1690, 796, 250), scenery.bamboo_grove(-30, 120, HEIGHT, 1200, 5, seed=6), lily(330, 910, 170),
        scenery.blossom_branch(1940, 300, 470, 176, seed=4), scenery.fireflies(60, 480, 1800, 480, 44),
        scenery.vignette(WIDTH, HEIGHT))


def story_card():
    view = scenery.landscape(900, 1000, MORNING, 3, (0.68, 0.2), 0.6) + scenery.bamboo_grove(40, 110, 1000, 1100, 3)
    tiles = svg.glow(450, 520, 420, GOLD_LIGHT, 0.5) + hand(450, 500, ("Bamboo", "RedDragon", "Lotus"), 2.05)
    return card(view + tiles, (450, 500), *MODE_CARD, 0.55)


def battle_card():
    view = scenery.landscape(900, 1000, "ember", 4, None, 0.6)
    spark = svg.glow(450, 400, 430, scenery.LAMPLIGHT, 0.8) + svg.star(450, 400, 330, 90, 12, fill=GOLD_LIGHT,
                                                                       opacity=0.75)
    return card(view + spark + tile("Koi", 300, 500, 2.3, -17) + tile("Wave", 610, 500, 2.3, 17), (450, 500),
                *MODE_CARD, 0.55)


def cloud():
    puffs = ((110, 190, 62), (190, 135, 76), (290, 110, 88), (385, 150, 70), (440, 200, 52), (215, 215, 66),
             (330, 212, 70))
    outline = [svg.circle(x, y, r + 4, fill=GOLD) for x, y, r in puffs]
    paint = svg.linear("#ffffff", IVORY, "#cfe0d6", start=(0, 20), end=(0, 290), absolute=True)
    curl = svg.stroke("M0 0A9 9 0 0 1 18 0A19 19 0 0 1-20 0A31 31 0 0 1 40-10", GOLD, 4)
    curls = [svg.place(x, y, curl, scale=r / 66, flip=x > 300) for x, y, r in puffs]
    return svg.document(540, 300, *outline, *(svg.circle(x, y, r, fill=paint) for x, y, r in puffs), *curls)


def scroll():
    wood = svg.linear(palette.LACQUER_DARK, palette.LACQUER_LIGHT, palette.LACQUER, "#3d0b0b", end=(1, 0))
    knob = svg.linear(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, end=(1, 0))
    roller = svg.rect(26, 96, 32, 634, 14, fill=knob) + svg.rect(16, 124, 52, 578, 8, fill=wood)
    hills = scenery.mountains(1140, 672, 190, "#b9a878", palette.PARCHMENT, 4, 9, 0.8)
    return svg.document(
        1300, 740, svg.rect(50, 140, 1200, 546, fill=frames.ground("jade"), filter=svg.shadow(10, dy=8)),
        svg.rect(88, 158, 1124, 510, fill=frames.ground("parchment"), stroke=GOLD, stroke_width=3),
        svg.group(svg.place(80, 0, hills), opacity=0.45, clip_path=svg.clip(svg.rect(90, 160, 1120, 506))),
        frames.corners(106, 176, 1088, 474, 40, GOLD_DARK), frames.divider(650, 408, 620, GOLD_DARK),
        svg.mirrored(roller, x=650), hand(650, 112, ("Bamboo", "RedDragon", "Lotus"), 0.95))


def tray():
    """Its four hollows lie where the tray puts its tiles: 122 apart around the middle."""
    hollow = svg.linear("#04100e", "#0f3d35")
    slots = [svg.rect(280 + 122 * (i - 1.5) - 57, 19, 112, 150, 13, fill=hollow, stroke=GOLD_DARK, stroke_width=2) +
             svg.star(279 + 122 * (i - 1.5), 94, 15, 6, 4, fill=palette.JADE, opacity=0.7) for i in range(4)]
    studs = svg.mirrored(svg.star(22, 95, 10, 4.5, 4, fill=GOLD), x=280)
    return svg.document(560, 190, frames.plate(0, 0, 560, 190, ("#8f1f1b", "#4d0e0e"), 26, 5), *slots, studs)


def result_window(tone, *crest):
    return svg.document(960, 800, svg.group(frames.plate(30, 190, 900, 580, tone, 30, 6), filter=svg.shadow(10, dy=8)),
                        frames.corners(54, 214, 852, 532, 44), frames.divider(480, 420, 600), *crest)


def win_window():
    rays = svg.star(480, 160, 158, 80, 16, fill=svg.radial((0.3, GOLD_LIGHT, 0.95), (1, GOLD, 0.25)))
    blossoms = svg.mirrored(scenery.blossom(290, 200, 30), scenery.blossom(236, 190, 21, rotate=30),
                            scenery.blossom(196, 198, 14), x=480)
    return result_window("deep jade", svg.glow(480, 185, 330, GOLD_LIGHT, 0.6, 0.56), rays, blossoms,
                         hand(480, 168, ("Sun", "Sun"), 1.25))


def lose_window():
    return result_window(("#3a1618", INK_DARK), tile("Moon", 322, 200, 1, -19), tile("Wave", 428, 180, 1, -4),
                         tile("Leaf", 534, 192, 1, 9), tile("Teapot", 646, 206, 1, 27))


def generate(out):
    out.svg("Mahjong/Backgrounds/Lobby", lobby())
    pictures = {
        "StoryCard": story_card(), "BattleCard": battle_card(), "Cloud": cloud(), "Scroll": scroll(), "Tray": tray(),
        "WinWindow": win_window(), "LoseWindow": lose_window(),
        "Plate": frames.panel(128, 128, "ink", 22, ornaments=False, opacity=0.82),
        "Divider": svg.document(700, 24, frames.divider(350, 12, 700)),
        "Seal": svg.document(72, 72, frames.disc(36, 36, 35, "lacquer", 3)),
        "RedButton": frames.button(240, 96, "lacquer", 24), "JadeButton": frames.button(240, 96, "jade", 24),
    }
    for name, picture in pictures.items():
        out.svg(f"Mahjong/Puzzle/{name}", picture)
