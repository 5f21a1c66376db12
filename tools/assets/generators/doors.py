"""The curtain: two lacquered doors, and the halves of the seal that joins when they meet."""

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK_DARK

DOOR = 1080
SEAL = 480


def lattice(x, y, width, height):
    """Fretwork over lamplit paper, with the shadow of bamboo behind it."""
    cell = width / 10
    bars = "".join(f"M{x + cell * column} {y}v{height}" for column in range(1, 10))
    bars += "".join(f"M{x} {y + cell * row}h{width}" for row in range(1, round(height / cell)))
    paper = svg.radial((0, "#f9d98c"), (0.6, "#dd9c4a"), (1, "#8e4a22"), centre=(0.62, 0.6), radius=0.8)
    shade = svg.group(scenery.bamboo_grove(x + 20, x + width * 0.55, y + height, height * 1.3, 4, "#3a1a0c", 3),
                      opacity=0.4)
    return svg.group(svg.rect(x, y, width, height, fill=paper), shade, svg.stroke(bars, "#2b0a09", 11),
                     svg.stroke(bars, palette.LACQUER_DARK, 6), clip_path=svg.clip(svg.rect(x, y, width, height)))


def moulding(x, y, width, height):
    return (svg.rect(x, y, width, height, 6, fill="none", stroke="#260807", stroke_width=16) +
            svg.rect(x, y, width, height, 6, fill="none", stroke=frames.gold(), stroke_width=6))


def left_door():
    x, width = 100, 880
    window, panel = (x, 80, width, 616), (x, 770, width, 230)
    stud = svg.circle(0, 2, 12, fill="#260807") + svg.circle(0, 0, 11, fill=frames.ground("gold"))
    studs = [svg.place(column, 90 + 100 * row, stud) for column in (44, 1028) for row in range(10)]
    hills = svg.group(scenery.mountains(DOOR, 1004, 190, GOLD, "#4a100e", 5, 8), opacity=0.55,
                      clip_path=svg.clip(svg.rect(*panel)))
    return "".join([
        svg.rect(0, 0, DOOR, DOOR, fill=svg.linear("#5a1110", "#9a211c", "#4c0f0e")),
        lattice(*window), moulding(*window), svg.rect(*panel, fill=svg.linear("#300b0b", "#4a100e")), hills,
        moulding(*panel), frames.corners(x + 22, 792, width - 44, 186, 36), frames.divider(x + width / 2, 733, 700),
        *studs, svg.rect(0, 0, DOOR, DOOR, fill=svg.linear((0, INK_DARK, 0.55), (0.6, INK_DARK, 0), end=(1, 0))),
        svg.rect(DOOR - 14, 0, 12, DOOR, fill=svg.linear(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, end=(1, 0))),
        svg.rect(DOOR - 2, 0, 2, DOOR, fill=INK_DARK)])


def seal():
    """A gold lotus on a jade disc, drawn about the origin."""
    petal = svg.path("M0 62C-44 20-38-50 0-104C38-50 44 20 0 62Z", fill=frames.ground("gold"), stroke=palette.JADE_DARK,
                     stroke_width=4)
    lotus = [svg.group(svg.place(0, 62 * (1 - size), petal, scale=size), transform=f"rotate({side * turn} 0 62)")
             for turn, size in ((72, 0.7), (38, 0.86), (0, 1)) for side in (-1, 1)]
    beads = svg.around(36, svg.circle(0, -192, 5, fill=GOLD_LIGHT), start=5)
    return "".join([svg.group(frames.disc(0, 0, 218, "lacquer", 9), filter=svg.shadow(7, dy=4, opacity=0.7)), beads,
                    frames.disc(0, 0, 172, "jade", 7), svg.place(0, 0, *lotus),
                    svg.stroke("M-84 92Q-42 76 0 92T84 92M-48 116Q-24 106 0 116T48 116", GOLD, 6)])


def generate(out):
    door, half = left_door(), SEAL // 2
    out.svg("Doors/LeftDoor", svg.document(DOOR, DOOR, door))
    out.svg("Doors/RightDoor", svg.document(DOOR, DOOR, svg.place(DOOR, 0, door, flip=True)))
    out.svg("Doors/LeftSeal", svg.document(half, SEAL, seal(), view=(-half, -half, half, SEAL)))
    out.svg("Doors/RightSeal", svg.document(half, SEAL, seal(), view=(0, -half, half, SEAL)))
