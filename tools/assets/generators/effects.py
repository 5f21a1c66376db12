"""What the decorative effects drop, drift and scroll."""

from kit import palette, scenery, svg
from kit.palette import WHITE


def petal(colour):
    shape = "M0 26C-20 10-20-14-7-26L0-18L7-26C20-14 20 10 0 26Z"
    return svg.document(64, 64, svg.path(shape, fill=svg.linear(palette.lighten(colour, 0.6), colour)),
                        view=(-32, -32, 64, 64))


def leaf(colour):
    return svg.document(96, 96, scenery.leaf(8, 84, 112, -45, colour),
                        svg.stroke("M8 84Q44 44 84 10", palette.darken(colour, 0.3), 1.4))


def ember():
    return svg.document(64, 64, svg.glow(32, 32, 32, palette.LACQUER_LIGHT, 0.9),
                        svg.glow(32, 32, 13, palette.GOLD_LIGHT, 1))


def high_clouds():
    """Repeats sideways."""
    width, height = 1024, 256
    banks = "".join(scenery.cloud(x, y, size, WHITE, 0.5, seed)
                    for seed, (x, y, size) in enumerate(((150, 70, 330), (520, 170, 420), (860, 100, 280))))
    return svg.document(width, height, *(svg.place(shift, 0, banks) for shift in (-width, 0, width)))


def generate(out):
    pictures = {"PetalPink": petal("#ee9aa4"), "PetalWhite": petal("#f6d2cf"), "LeafJade": leaf(palette.JADE_LIGHT),
                "LeafGold": leaf("#a9b05a"), "Ember": ember(), "HighClouds": high_clouds()}
    for name, picture in pictures.items():
        out.svg("Effects/" + name, picture)
