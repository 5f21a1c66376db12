"""The seven-day reward calendar. Its labels are white, so every ground is dark."""

from kit import frames, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK, IVORY, JADE_LIGHT


def gift():
    """A wrapped box about the origin, 48 wide."""
    bow = svg.mirrored(svg.stroke("M0-13C4-28 22-26 15-16Q10-12 0-13", GOLD_LIGHT, 3.5))
    return svg.group(svg.rect(-20, -4, 40, 27, 3, fill=svg.linear("#b02a20", "#e0553a")),
                     svg.rect(-24, -13, 48, 12, 3, fill="#ec6244"), svg.rect(-4.5, -13, 9, 36, fill=frames.gold()), bow,
                     filter=svg.shadow(1.5, dy=1.5))


def padlock():
    return (svg.stroke("M-10-2V-10A10 10 0 0 1 10-10V-2", IVORY, 5) + svg.rect(-17, -4, 34, 26, 5, fill=frames.gold()) +
            svg.circle(0, 6, 4, fill=INK_DARK) + svg.stroke("M0 6V15", INK_DARK, 3))


def tick():
    return (svg.circle(0, 0, 21, fill=JADE_LIGHT, stroke=IVORY, stroke_width=2) +
            svg.stroke("M-10 1L-3 9L11-8", IVORY, 5))


def slot(tone, emblem):
    """The emblem sits between the day's number and its state."""
    return svg.document(145, 175, frames.plate(0, 0, 145, 175, tone, 16, 3), svg.place(72.5, 77, emblem, scale=0.85))


def panel():
    width, height = 1260, 660
    view = svg.group(scenery.landscape(width, height, "jade", 5, None, 0.7), opacity=0.4,
                     clip_path=svg.clip(svg.rect(6, 6, width - 12, height - 12, 22)))
    return svg.document(width, height, frames.plate(0, 0, width, height, "ink", 28, 5), view,
                        frames.corners(16, 16, width - 32, height - 32, 32), frames.divider(width / 2, 112, 640),
                        svg.mirrored(scenery.lantern(250, 74, 54, 68), x=width / 2))


def generate(out):
    radiance = svg.glow(0, 0, 62, GOLD_LIGHT, 0.8)
    for name, tone, emblem in (("Locked", ("#2c505e", "#16282f"), padlock()), ("Ready", "ink", gift()),
                               ("Current", "lacquer", radiance + gift()), ("Claimed", "jade", tick())):
        out.svg(f"Hub/Calendar/Slot{name}", slot(tone, emblem))
    out.svg("Hub/Calendar/Panel", panel())
    out.svg("Hub/Calendar/FreeButton", frames.button(280, 92, "jade"))
    out.svg("Hub/Calendar/AdButton", frames.button(330, 92, "amethyst"))
    out.svg("Hub/Calendar/CloseButton", svg.document(120, 60, frames.button_face(20, 0, 80, 60),
                                                     svg.stroke("M50 18L70 38M70 18L50 38", IVORY, 5)))
    out.svg("Hub/Calendar/OpenButton", svg.document(285, 84, frames.button_face(0, 0, 285, 84, "lacquer", 17),
                                                    frames.disc(48, 40, 30, "ink", 3),
                                                    svg.place(48, 41, gift(), scale=0.82)))
    out.svg("Hub/Calendar/Dot", svg.document(32, 32, svg.circle(16, 16, 13, fill=svg.radial(IVORY, GOLD_LIGHT, GOLD),
                                                                stroke=GOLD_DARK, stroke_width=2)))
