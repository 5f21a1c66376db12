"""The heaps of gold and amethyst that furnish the vault, the bank and the shop."""

from kit import frames, svg
from kit.palette import AMETHYST, GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, WHITE, darken, lighten


def crystal(x, y, height, lean):
    """A six-sided point growing from (x, y)."""
    faces = (("M-11 0L-17-72L0-100L-7-68L-5 0Z", 0.45), ("M-5 0L-7-68L0-100L8-68L5 0Z", 0.15),
             ("M5 0L8-68L0-100L17-72L11 0Z", 0))
    return svg.place(x, y, *(svg.path(data, fill=svg.linear(lighten(AMETHYST, light), darken(AMETHYST, 0.7 - light)),
                                      stroke=lighten(AMETHYST, 0.6), stroke_width=0.5) for data, light in faces),
                     scale=height / 100, rotate=lean)


def cluster(x, y, height):
    points = ((-0.16, 0.74, -24), (0.16, 0.8, 21), (0, 1, -3), (-0.22, 0.46, -50), (0.22, 0.5, 48), (0.04, 0.4, 10))
    return (svg.glow(x, y - height * 0.42, height * 0.62, AMETHYST, 0.75) +
            "".join(crystal(x + shift * height, y, share * height, lean) for shift, share, lean in points) +
            svg.star(x - height * 0.14, y - height * 0.8, height * 0.07, height * 0.012, 4, fill=WHITE))


def coin_stack(x, y, count):
    rim = svg.linear(GOLD, GOLD_LIGHT, GOLD_DARK, end=(1, 0))
    coin = (svg.path("M-24-7V0A24 8 0 0 0 24 0V-7Z", fill=rim, stroke=darken(GOLD_DARK, 0.3)) +
            svg.ellipse(0, -7, 24, 8, fill=GOLD_LIGHT) + svg.rect(-6, -9, 12, 4, fill=GOLD_DARK))
    return "".join(svg.place(x + (index * 7 % 5) - 2, y - index * 8, coin) for index in range(count))


def coins(x, y):
    stacks = ((-26, -8, 11), (26, -6, 8), (-62, 0, 5), (0, 4, 6), (56, 6, 3))
    return (svg.glow(x, y - 44, 100, GOLD, 0.4, 0.8) +
            "".join(coin_stack(x + dx, y + dy, count) for dx, dy, count in stacks))


def chest(x, y):
    bands = svg.mirrored(svg.rect(46, -121, 14, 120, 3, fill=frames.gold()))
    return svg.place(x, y, frames.plate(-90, -76, 180, 78, "lacquer", 8),
                     svg.path("M-90-72Q-92-122-56-122H56Q92-122 90-72Z", fill=frames.ground("lacquer"),
                              stroke=frames.gold(), stroke_width=4),
                     bands, frames.disc(0, -70, 21, "gold", 3), svg.circle(0, -73, 5, fill=INK_DARK),
                     svg.stroke("M0-72V-61", INK_DARK, 4))


def still_life(*things):
    return svg.document(620, 200, svg.glow(310, 178, 310, "#000000", 0.8, 0.07), *things)


def generate(out):
    arrows = [svg.stroke(f"M{x} 92l22 24l-22 24", GOLD_LIGHT, 7, opacity=opacity)
              for x, opacity in ((270, 0.3), (298, 0.6), (326, 1))]
    out.svg("Hub/Treasure/Vault", still_life(coins(140, 166), cluster(476, 176, 130), chest(310, 178)))
    out.svg("Hub/Treasure/Bank", still_life(cluster(160, 176, 150), *arrows, coins(466, 166)))
    out.svg("Hub/Treasure/Crystals", svg.document(400, 400, svg.glow(200, 326, 180, "#000000", 0.8, 0.12),
                                                  cluster(200, 322, 280)))
