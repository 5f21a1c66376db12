"""The pictures of the friends and chat panels, the update prompt and the chronicles."""

from kit import frames, svg
from kit.palette import GOLD_DARK, INK_DARK, JADE, WHITE


def ground(width=500, height=340):
    """What lies inside the panels' frame."""
    return svg.document(width, height, svg.rect(0, 0, width, height, fill=frames.ground("deep jade")),
                        svg.glow(width / 2, 0, width * 0.6, JADE, 0.45, 0.5))


def inset(fill, edge, size=64):
    """A rounded plate with a hairline edge, for text to lie on."""
    return svg.document(size, size, svg.rect(1, 1, size - 2, size - 2, 12, fill=fill, stroke=edge, stroke_width=2),
                        border=16)


def badge(size=64):
    """White, to be tinted; the dark rim sets it off from a red button."""
    return svg.document(size, size, svg.circle(size / 2, size / 2, 28, fill=WHITE, stroke=INK_DARK, stroke_width=5))


def generate(out):
    out.svg("Social/Ground", ground())
    out.svg("Social/Well", inset(INK_DARK, GOLD_DARK))
    out.svg("Social/Badge", badge())
    out.svg("Social/RoundButton", frames.medallion(128, tone="lacquer"))
    out.svg("Updates/Window", frames.panel(tone="deep jade"))
    out.svg("Updates/Entry", inset(frames.ground("ink"), GOLD_DARK))
    out.svg("Updates/SecondaryButton", frames.button(160, 58, "jade", 14))
    out.svg("Updates/CloseButton", frames.button(160, 58, ("#b8702a", "#6b3a12"), 14))
