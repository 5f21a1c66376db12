"""The two theme kits: the hub's windows, buttons and icons, and the duel's popups."""

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, WHITE

SPRITES = "Mahjong/Sprites/"
LACQUER_WOOD = ("#7d1c17", "#43100f")
WINDOW_GROUND = ("#15403c", "#0b1f24")
BUTTON_LACQUER = ("#9e1c16", "#5a0f0e")


def sheet(name, width, height, *body):
    """A picture whose only sprite is called `name`."""
    return svg.document(width, height, *body, sprites={name: (0, 0, width, height)})


def ring(x, y, width, height, band, radius, band_y=None):
    """A lacquered band between two gold edges, clear in the middle."""
    band_y = band_y or band
    inner = (x + band, y + band_y, width - 2 * band, height - 2 * band_y)
    inner_radius = max(radius - band, 8)
    hole = svg.define("mask", svg.rect(x, y, width, height, fill=WHITE), svg.rect(*inner, inner_radius, fill="#000"))
    return (svg.group(frames.plate(x, y, width, height, LACQUER_WOOD, radius, 4), mask=hole) +
            svg.rect(*inner, inner_radius, fill="none", stroke=INK_DARK, stroke_width=7, opacity=0.6) +
            svg.rect(*inner, inner_radius, fill="none", stroke=frames.gold(), stroke_width=3))


def window(width, height, *decor, band=20, inset=13):
    """A dark window in a lacquered frame, with faint mountains along its foot."""
    inside = svg.clip(svg.rect(band, band, width - 2 * band, height - 2 * band, 8))
    haze = "#2c7568"
    ground = svg.group(
        svg.rect(0, 0, width, height, fill=svg.linear(*WINDOW_GROUND)),
        svg.glow(width / 2, 0, width * 0.6, palette.JADE_LIGHT, 0.16, 0.6),
        svg.group(scenery.mountains(width, height, height * 0.36, haze, WINDOW_GROUND[1], 4, 9, 0.75), opacity=0.2),
        svg.group(scenery.mountains(width, height, height * 0.2, INK_DARK, WINDOW_GROUND[1], 9, 7, 0.8), opacity=0.5),
        scenery.vignette(width, height, 0.5), clip_path=inside)
    margin = band + inset
    return (ground + ring(0, 0, width, height, band, 28) +
            frames.corners(margin, margin, width - 2 * margin, height - 2 * margin, 36) + "".join(decor))


def main_button():
    width, height = 464, 160
    face = svg.place(0, 0, frames.button_face(0, 0, width / 2, height / 2, BUTTON_LACQUER, 17), scale=2)
    inlay = svg.rect(15, 15, width - 30, height - 38, 21, fill="none", stroke=GOLD, stroke_width=1.6, opacity=0.45)
    stud = svg.star(15, height / 2 - 4, 9, 4.5, 4, fill=GOLD_LIGHT)
    return sheet("BtnMainStandart_0", width, height, face, inlay, svg.mirrored(stud, x=width / 2))


def avatar_card():
    size = 400
    clasp = svg.place(27, 27, svg.circle(0, 0, 21, fill=frames.gold(), stroke=INK_DARK, stroke_width=2),
                      svg.circle(0, 0, 14, fill=frames.ground("jade")), svg.glow(-3, -5, 9, WHITE, 0.7))
    edge = clasp + frames.divider(size / 2, 27, 250)
    sides = [svg.group(edge, transform=f"rotate({turn} {size / 2} {size / 2})") for turn in range(0, 360, 90)]
    return sheet("AvatarCard_0", size, size, ring(6, 6, size - 12, size - 12, 43, 34), *sides)


def main_frame():
    """Its opening is a little smaller than the dark plate that the friends and chat panels lay under it."""
    width, height, x, y, band, band_y = 1494, 1024, 104, 48, 60, 63
    clasp = svg.place(x + 31, y + 32, frames.disc(0, 0, 22, "jade", 4))
    top = svg.mirrored(clasp, x=width / 2) + frames.divider(width / 2, y + 32, 900)
    side = svg.place(x + 31, height / 2, frames.divider(0, 0, 560), rotate=90)
    return sheet("RamkaMain_0", width, height, ring(x, y, width - 2 * x, height - 2 * y, band, 38, band_y), top,
                 svg.place(0, height - 2 * y - 64, svg.mirrored(clasp, x=width / 2)), svg.mirrored(side, x=width / 2))


def gear():
    teeth = svg.around(8, svg.path("M-6.5-19L-4.5-30H4.5L6.5-19Z"))
    wheel = svg.path("M-22 0A22 22 0 1 0 22 0A22 22 0 1 0-22 0ZM-10 0A10 10 0 1 1 10 0A10 10 0 1 1-10 0Z")
    return svg.group(svg.group(teeth, fill=GOLD), svg.group(wheel, fill=frames.ground("gold")),
                     svg.circle(0, 0, 14.5, fill="none", stroke=GOLD_DARK, stroke_width=1.4),
                     filter=svg.shadow(1.2, dy=1.5))


def settings_window():
    width, height = 1100, 740
    rule = svg.rect(width / 2 + 60, 99, 330, 2, fill=svg.linear((0, GOLD), (1, GOLD, 0), end=(1, 0)))
    heading = svg.place(width / 2, 100, gear(), scale=1.25), svg.mirrored(rule, x=width / 2)
    # A slim frame, because the Close button comes within 23 of the edge.
    return sheet("Window_1", width, height, window(width, height, *heading, band=11, inset=7))


def coin():
    marks = svg.around(4, svg.path("M0-37Q7-29 0-21Q-7-29 0-37Z", fill=GOLD_DARK))
    return svg.document(
        128, 128, svg.circle(0, 2, 47, fill=palette.darken(GOLD_DARK, 0.35)),
        svg.circle(0, -1, 47, fill=svg.linear("#fff2b8", GOLD, "#a87622", end=(0.6, 1))),
        svg.circle(0, -1, 40, fill=svg.linear("#d9a23a", "#fadd86", end=(0.6, 1)), stroke=GOLD_DARK, stroke_width=1.5),
        svg.place(0, -1, marks, svg.rect(-15, -15, 30, 30, 3, fill="#ffeeb0", stroke=GOLD_DARK, stroke_width=1.5),
                  svg.rect(-10, -10, 20, 20, 1, fill="#4a3210")),
        svg.star(-27, -30, 13, 2.6, 4, fill=WHITE), view=(-50, -50, 100, 100))


def amethyst():
    tip, girdle, table = (0, 46), [(x, -12) for x in (-46, -20, 20, 46)], [(-27, -38), (0, -38), (27, -38)]
    facets = [((girdle[0], table[0], girdle[1]), 0.3), ((table[0], table[1], girdle[1]), 0.6),
              ((girdle[1], table[1], girdle[2]), 0.4), ((table[1], table[2], girdle[2]), 0.2),
              ((girdle[2], table[2], girdle[3]), -0.1), ((girdle[0], girdle[1], tip), -0.05),
              ((girdle[1], girdle[2], tip), 0.14), ((girdle[2], girdle[3], tip), -0.35)]

    def shade(light):
        return palette.lighten(palette.AMETHYST, light) if light > 0 else palette.darken(palette.AMETHYST, -light)

    rim = svg.stroke(svg.outline([girdle[0], table[0], table[2], girdle[3], tip]) + "Z", "#2e1656", 5)
    return svg.document(128, 128, rim, *(svg.polygon(points, fill=shade(light)) for points, light in facets),
                        svg.star(-22, -27, 15, 2.8, 4, fill=WHITE), view=(-50, -50, 100, 100))


def russian_flag():
    return "".join(svg.rect(0, 40 * row, 180, 41, fill=fill) for row, fill in enumerate((WHITE, "#1c4aa8", "#d52b1e")))


def british_flag():
    saltire, cross = "M0 0L180 120M180 0L0 120", "M90 0V120M0 60H180"
    lines = ((saltire, WHITE, 22), (saltire, "#c8202e", 8), (cross, WHITE, 36), (cross, "#c8202e", 21))
    return svg.rect(0, 0, 180, 120, fill="#16306f") + "".join(svg.stroke(*line) for line in lines)


def turkish_flag():
    red = "#dc1420"
    return (svg.rect(0, 0, 180, 120, fill=red) + svg.circle(68, 60, 30, fill=WHITE) +
            svg.circle(75.5, 60, 24, fill=red) + svg.place(106, 60, svg.star(0, 0, 15, 5.8, fill=WHITE), rotate=-90))


def flag_button(name, flag):
    gloss = svg.rect(0, 0, 180, 120, fill=svg.linear((0, WHITE, 0.22), (0.45, WHITE, 0), (1, INK_DARK, 0.28)))
    return sheet(name + "_0", 196, 140, svg.rect(1, 6, 194, 134, 20, fill=palette.darken(GOLD_DARK, 0.6)),
                 svg.rect(1, 1, 194, 134, 20, fill=frames.gold(), stroke=INK_DARK, stroke_width=1.5),
                 svg.place(8, 8, flag, gloss, clip_path=svg.clip(svg.rect(0, 0, 180, 120, 14))),
                 svg.rect(8, 8, 180, 120, 14, fill="none", stroke=INK_DARK, stroke_width=1.5, opacity=0.7))


def chamfered(x, y, width, height, cut, inset=0, **attributes):
    left, top, right, bottom = x + inset, y + inset, x + width - inset, y + height - inset
    cut -= inset * 0.58
    return svg.polygon([(left + cut, top), (right - cut, top), (right, top + cut), (right, bottom - cut),
                        (right - cut, bottom), (left + cut, bottom), (left, bottom - cut), (left, top + cut)],
                       **attributes)


def duel_window():
    """Also sliced small, for cards whose texts come close to the corners, so the ornaments keep to the frame."""
    width, height = 640, 480
    box = (0, 0, width, height, 24)
    bracket = svg.mirrored(svg.stroke("M12 42V29L29 12H42", GOLD, 3), svg.star(18, 18, 9, 4, 4, fill=GOLD_LIGHT), x=320)
    return sheet("SettingsBattleWindow", width, height, chamfered(*box, fill=INK_DARK),
                 chamfered(*box, 1.5, fill=frames.gold()), chamfered(*box, 4.5, fill=svg.linear(*LACQUER_WOOD)),
                 chamfered(*box, 12, fill=svg.linear("#243139", "#10181d"), stroke=GOLD_DARK, stroke_width=1.5),
                 bracket, svg.group(bracket, transform=f"matrix(1 0 0 -1 0 {height})"))


def duel_button():
    """The popup kit cuts the button out of the top right of this sheet."""
    x, width, height = 67, 1431, 339
    box = (x, 0, width, height - 18, 74)
    gloss = svg.linear((0, WHITE, 0.24), (0.48, WHITE, 0.05), (0.5, WHITE, 0))
    stud = svg.star(x + 76, (height - 18) / 2, 30, 14, 4, fill=GOLD_LIGHT, opacity=0.85)
    return sheet("BattleLobbyButton", 1498, 712,
                 chamfered(x, 18, width, height - 18, 74, fill=palette.darken(GOLD_DARK, 0.6)),
                 chamfered(*box, fill=INK_DARK), chamfered(*box, 4, fill=frames.gold()),
                 chamfered(*box, 19, fill=svg.linear("#9c2c1a", "#4e110f"), stroke=INK_DARK, stroke_width=4),
                 chamfered(*box, 30, fill=gloss), svg.mirrored(stud, x=x + width / 2))


def generate(out):
    pictures = {
        "MainSettings/BtnMainStandart": main_button(),
        "MainSettings/AvatarCard": avatar_card(),
        "MainSettings/RamkaMain": main_frame(),
        "MainSettings/MainSettingsWindow": settings_window(),
        "MainSettings/SettingsButtonMain": frames.medallion(160, gear()),
        "WindowProfile": sheet("WindowProfile_0", 1513, 1024, window(1513, 1024, band=22)),
        "WindowStoreBank": sheet("WindowStoreBank_0", 1400, 860, window(1400, 860, band=16)),
        "Money/IxAltın": coin(),
        "Money/IxAmetist": amethyst(),
        "RuButton": flag_button("RuButton", russian_flag()),
        "EngButton": flag_button("EngButton", british_flag()),
        "TrButton": flag_button("TrButton", turkish_flag()),
        "BattleSettingsButton": frames.medallion(160, gear(), tone="lacquer"),
        "BattleLobbyUI/SettingsBattleWindow": duel_window(),
        "BattleLobbyUI/BattleLobbyButton": duel_button(),
    }
    for key, picture in pictures.items():
        out.svg(SPRITES + key, picture)
