"""The four animals of the game, male and female, seen from the front.

`head` fills about -95..95 across and -118..85 down around the origin; `bust` adds shoulders down to y = 170;
`portrait` is a whole picture.
"""

import re
from collections import namedtuple

from kit import frames, palette, scenery, svg
from kit.palette import GOLD, GOLD_LIGHT, IVORY, WHITE, darken, lighten, mix

SPECIES = ("tiger", "fox", "wolf", "bear")
LINE = "#24140f"

# `fur` covers the head, `pale` the muzzle and cheeks, `dark` the markings.
Coat = namedtuple("Coat", "fur pale dark eyes")
COATS = {
    "tiger": Coat("#ee8f2a", "#fff3dd", "#2c1710", "#e8c23a"),
    "fox": Coat("#e25c22", "#fff4e4", "#3a1c16", "#5fc48c"),
    "wolf": Coat("#76879a", "#e6ecee", "#39455a", "#f0c040"),
    "bear": Coat("#84522f", "#e2bd8c", "#472814", "#d08a30"),
}
RARE_COATS = {
    "tiger": Coat("#dfe3e6", "#ffffff", "#2b3340", "#58b8ec"),
    "fox": Coat("#e9c98e", "#fffaf0", "#a5552c", "#a56be8"),
    "wolf": Coat("#3b4152", "#aab3c2", "#1b1e2a", "#6fdcf0"),
    "bear": Coat("#e6e0d2", "#fffdf6", "#a39a8a", "#6a9fd0"),
}

# Outlines are the right half only, in absolute coordinates; `_pair` adds the left. `eye` is the right eye's centre
# and `nose` is (y, half width).
Build = namedtuple("Build", "skull ear inner_ear mask bridge eye nose")
BUILDS = {
    "tiger": Build(
        skull="M0-66C30-67 56-56 67-32Q76-16 86-6L79-4Q86 8 93 17L83 18Q86 30 88 40L77 38Q75 50 71 60L62 54"
              "Q46 72 26 74Q14 84 0 84",
        ear="M30-60C34-92 66-100 77-80C84-66 78-46 66-34",
        inner_ear="M42-60C46-80 63-87 70-74C73-66 70-54 63-46",
        mask="M0 26L22 22C40 36 62 22 68-8L100-14L100 90L0 90",
        bridge="M0-24C10-22 11 0 18 26L0 30", eye=(31, -9), nose=(29, 16)),
    "fox": Build(
        skull="M0-58C26-59 50-48 60-24Q70-2 94 10L82 16L92 27L76 29L80 40Q52 44 34 58Q16 80 0 80",
        ear="M16-54Q36-98 72-118Q86-70 62-18",
        inner_ear="M32-52Q44-82 66-98Q72-68 58-36",
        mask="M0 52L9 48C14 18 34 6 56 6Q76 6 100 14L100 90L0 90",
        bridge="M0-24C8-20 7 14 9 46L0 50", eye=(29, -5), nose=(47, 11)),
    "wolf": Build(
        skull="M0-64C28-65 52-54 62-30Q70-14 84-4L75 0Q82 12 92 22L79 23Q82 36 86 47L71 43Q70 56 67 67L55 58"
              "Q50 68 42 76L34 70Q20 88 0 88",
        ear="M20-60Q34-94 60-112Q76-76 64-26",
        inner_ear="M35-58Q42-80 57-93Q64-70 58-44",
        mask="M0 36L15 32L12-12Q16-34 32-32Q50-30 56-14Q60 6 74 22L64 24L74 46L70 90L0 90",
        bridge="M0-30C10-26 12 6 16 38L0 42", eye=(30, -9), nose=(41, 15)),
    "bear": Build(
        skull="M0-68C36-69 64-54 72-22Q78-4 84 12L79 12Q85 26 83 40L77 37Q74 52 66 62L62 57Q40 82 0 82",
        ear="M34-62C36-92 70-98 80-76C85-62 80-46 68-38",
        inner_ear="M47-60C49-78 66-82 71-70C73-63 70-55 64-50",
        mask="M0-4C14-4 18 8 28 20C44 40 36 74 0 74",
        bridge="M0-34C9-30 10-10 13 4L0 4", eye=(32, -12), nose=(25, 18)),
}
TIGER_STRIPES = ("M0-60Q16-62 30-54Q14-55 0-52", "M0-47Q12-49 22-43Q10-42 0-40", "M0-35Q8-37 14-32Q6-30 0-29",
                 "M0-66L3-60L2-28L0-22", "M58-50Q46-46 38-36Q52-42 64-39", "M72-26Q60-20 54-8Q66-14 80-14",
                 "M86 2Q66 2 50 16Q70 10 88 11", "M84 25Q64 22 48 33Q66 30 80 34", "M72 45Q60 40 48 46Q58 46 66 53")


def _pair(half):
    """Path data for `half` and its reflection, as one path so that no seam shows."""
    flipped = re.sub(r"(-?[\d.]+) ?(-?[\d.]+)", lambda point: f" {-float(point[1]):g} {point[2]}", half)
    return half + flipped


def _inked(data, fill, width=2.6):
    return svg.path(data, fill=fill, stroke=LINE, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def _ears(species, build, coat):
    tip = coat.dark if species != "bear" else darken(coat.fur, 0.1)
    return (_inked(_pair(build.ear), svg.linear((0.05, tip), (0.5, coat.fur))) +
            svg.path(_pair(build.inner_ear), fill=svg.linear(coat.pale, mix(coat.dark, "#d98a80", 0.55))))


def _markings(species, build, coat):
    shapes = [svg.path(_pair(build.mask), fill=svg.linear(coat.pale, (1, mix(coat.pale, coat.fur, 0.2))))]
    if species == "tiger":
        shapes.append(svg.path(_pair("M14-6C12-34 44-40 52-18C54-2 36 10 14-6"), fill=coat.pale))
        shapes += [svg.path(_pair(stripe), fill=coat.dark) for stripe in TIGER_STRIPES]
    elif species == "wolf":
        shapes.append(svg.path(_pair("M0-66L34-66L24-48L20-54L12-34L8-40L0-16"), fill=coat.dark, opacity=0.75))
    else:
        shapes.append(svg.mirrored(svg.glow(*build.eye, 27, coat.dark, 0.5)))
    shapes.append(svg.path(_pair(build.bridge), fill=svg.linear((0, coat.fur, 0), (0.5, darken(coat.fur, 0.08)),
                                                                (1, mix(coat.fur, coat.dark, 0.2)))))
    return "".join(shapes)


def _eye(build, coat, female):
    """The right eye. Hers is large, lashed and lined in red; his is narrow under a heavy brow."""
    lid = "M-13 6C-12-11 6-14 16-5" if female else "M-14 5C-8-6 4-9 16-7"
    opening = lid + ("C14 9 0 12-13 6Z" if female else "C14 6 0 10-14 5Z")
    iris = svg.linear(darken(coat.eyes, 0.45), coat.eyes, lighten(coat.eyes, 0.35))
    ball = svg.group(svg.rect(-16, -14, 34, 28, fill=IVORY), svg.circle(0, 0, 9.5 if female else 8, fill=iris),
                     svg.ellipse(0, -0.5, 4.2, 5.4, fill=LINE), clip_path=svg.clip(svg.path(opening)))
    shapes = [ball, _inked(opening, "none", 1.6), svg.stroke(lid, LINE, 3.6), svg.circle(3, -3, 2.3, fill=WHITE)]
    if female:
        shapes.insert(0, svg.path("M-10-4C-4-17 12-16 27-15Q22-4 14 2Z", fill=palette.LACQUER_LIGHT, opacity=0.75))
        shapes += [svg.path("M11-9Q19-8 25-13Q23-3 14-1ZM6-11Q13-12 17-17Q16-9 11-6Z", fill=LINE),
                   svg.stroke("M-9-20Q2-27 14-23", darken(coat.dark, 0.2), 2.2),
                   svg.glow(12, 24, 19, "#f0607a", 0.6, 0.65)]
    else:
        shapes.append(svg.path("M-19-2L-16-12Q2-22 23-19L16-15L21-13Q0-13-19-2Z", fill=darken(coat.dark, 0.3)))
    return svg.place(*build.eye, *shapes)


def _muzzle(species, build, coat, female):
    y, half = build.nose
    half *= 0.82 if female else 1
    smile = 8 if female else 13
    lips = f"M0 8L0 15Q{half * 0.8:.0f} {23 if species != 'fox' else 19} {half * 1.45:.0f} {smile}"
    tint = "#c9615e" if species == "tiger" else "#3a2a2c"
    shapes = [svg.glow(0, 24, half * 1.5, coat.dark, 0.35, 0.45)]
    if species in ("tiger", "wolf"):
        shapes.append(svg.path(_pair(f"M0-2C{half * 2:.0f}-14 {half * 2.7:.0f} 20 {half * 0.8:.0f} 20L0 15"),
                               fill=lighten(coat.pale, 0.5)))
        if not female:
            shapes.append(_inked(_pair("M10 19L14 28L18 17"), WHITE, 1.4))
    if species != "bear":
        whiskers = f"M{half + 8:.0f} 5Q44 0 62 4M{half + 9:.0f} 10Q42 9 57 16"
        shapes.append(svg.stroke(_pair(whiskers), LINE, 0.9, opacity=0.4))
    nose = f"M0-7Q{half:.0f}-8 {half:.0f}-2Q{half * 0.7:.0f} 6 0 10"
    return svg.place(0, y, *shapes, svg.stroke(_pair(lips), LINE, 2.4),
                     _inked(_pair(nose), svg.linear(tint, darken(tint, 0.45)), 1.8),
                     svg.ellipse(-half * 0.25, -3.5, half * 0.35, 1.7, fill=WHITE, opacity=0.55))


def _flowers(accent):
    beads = [svg.circle(x, y, 3, fill=GOLD_LIGHT, stroke=LINE) for x, y in ((72, -26), (72, -17), (81, -32))]
    return svg.group(svg.stroke("M72-44V-17M81-50V-32", GOLD, 1.5), *beads,
                     scenery.leaf(52, -52, 40, -8, palette.JADE_LIGHT), scenery.blossom(34, -62, 12, IVORY, 20),
                     scenery.blossom(68, -40, 11, IVORY), scenery.blossom(52, -54, 19, lighten(accent, 0.55), 10),
                     filter=svg.shadow(1.2, dy=1.5))


def _headband(accent):
    return (_inked("M60-46Q84-52 98-38Q84-38 78-40Q92-28 92-12Q76-24 62-36Z", darken(accent, 0.15), 2) +
            _inked("M-57-50Q0-68 57-50L65-35Q0-54-65-35Z", svg.linear(lighten(accent, 0.12), darken(accent, 0.2)), 2) +
            frames.disc(0, -52, 11, "jade", 3))


def head(species, female=False, coat=None, accent=palette.LACQUER, headband=False):
    """She wears blossoms at her ear; he may wear a headband. Both take their colour from `accent`."""
    build, coat = BUILDS[species], coat or COATS[species]
    skull = _pair(build.skull)
    shading = svg.radial((0.55, LINE, 0), (1, LINE, 0.36), centre=(0.44, 0.4), radius=0.62)
    shapes = [_ears(species, build, coat),
              svg.path(skull, fill=svg.linear(lighten(coat.fur, 0.12), darken(coat.fur, 0.1))),
              svg.group(_markings(species, build, coat), svg.glow(-18, -46, 46, WHITE, 0.2, 0.6),
                        clip_path=svg.clip(svg.path(skull))),
              _inked(skull, shading), svg.mirrored(_eye(build, coat, female)), _muzzle(species, build, coat, female)]
    if female:
        return svg.group(*shapes, _flowers(accent), transform="scale(0.92 0.97)")
    return "".join(shapes) + (_headband(accent) if headband else "")


def _robe(coat, female, colour):
    reach = 92 if female else 122
    cloth = svg.linear(lighten(colour, 0.1), darken(colour, 0.45))
    shapes = [_inked(_pair(f"M0 50L40 56Q52 84 {reach - 22} 96Q{reach} 106 {reach + 6} 170L0 170"), cloth),
              svg.path("M-40 56L0 128L40 56Z", fill=svg.linear(darken(coat.pale, 0.5), coat.pale)),
              _inked("M-42 58L-52 76L6 150L18 134Z", IVORY if female else darken(colour, 0.5), 2),
              _inked("M42 58L52 76L-24 170H-48Z", IVORY if female else darken(colour, 0.5), 2),
              svg.stroke("M52 78L-22 170M-52 78L-11 131", GOLD, 3)]
    if female:
        return "".join(shapes + [scenery.blossom(x, y, size, GOLD_LIGHT) for x, y, size in
                                 ((-62, 120, 9), (-42, 140, 6), (56, 118, 7), (38, 144, 9), (74, 146, 6))])
    plates = [svg.path(f"M{58 + 5 * row} {86 + 17 * row}Q{104 + 9 * row} {78 + 17 * row} {122 + 6 * row} "
                       f"{116 + 17 * row}L{66 + 5 * row} {112 + 17 * row}Z", fill=frames.ground("ink"), stroke=GOLD,
                       stroke_width=3, stroke_linejoin="round") for row in (2, 1, 0)]
    return "".join(shapes) + svg.mirrored(*plates, svg.circle(76, 99, 4, fill=GOLD_LIGHT))


def bust(species, female=False, coat=None, robe=palette.LACQUER, headband=False):
    """The head on shoulders: armour for him, an embroidered robe for her."""
    return (_robe(coat or COATS[species], female, robe) +
            svg.group(head(species, female, coat, robe, headband), filter=svg.shadow(4, dy=5, opacity=0.45)))


def portrait(size, species, female=False, coat=None, robe=palette.LACQUER, mood="night", headband=False):
    """A square picture with rounded corners: the bust before a moon, in one of the scenery's moods."""
    tones = scenery.MOODS[mood]
    scene = (scenery.sky(280, 280, tones.sky[1:]) + svg.glow(140, 120, 190, tones.light, 0.55) +
             svg.circle(140, 122, 112, fill=tones.light, opacity=0.22) +
             scenery.mountains(280, 280, 130, tones.far, tones.haze, SPECIES.index(species), 3) +
             svg.place(140, 134, bust(species, female, coat, robe, headband), scale=1.08))
    return svg.document(size, size, svg.group(scene, clip_path=svg.clip(svg.rect(0, 0, 280, 280, 22))),
                        view=(0, 0, 280, 280))
