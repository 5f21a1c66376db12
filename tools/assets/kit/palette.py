"""The game's one palette. Every colour is a "#rrggbb" string."""

INK_DARK, INK = "#0b1418", "#12232a"
JADE_DARK, JADE, JADE_LIGHT = "#0f3d35", "#1b6b57", "#3fa787"
LACQUER_DARK, LACQUER, LACQUER_LIGHT = "#6e1414", "#a8231f", "#d4452f"
GOLD_DARK, GOLD, GOLD_LIGHT = "#8a6420", "#d4a543", "#f6dc8c"
IVORY, IVORY_DARK = "#f7f0dc", "#e4d8b8"
PARCHMENT = "#efe2c0"
AMETHYST = "#8d5bd4"
WHITE, BLACK = "#ffffff", "#000000"


def mix(start, end, amount):
    """The colour `amount` (0..1) of the way from `start` to `end`."""
    channels = zip(bytes.fromhex(start[1:]), bytes.fromhex(end[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def lighten(colour, amount):
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    return mix(colour, BLACK, amount)
