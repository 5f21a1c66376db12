"""The eight duel characters: as jointed models with the clips "Idle", "Attack" and "Hit", and as portraits."""

import math
from dataclasses import dataclass

from kit import animals
from kit.gltf import Model, Part
from kit.mesh import Mesh, ball, decal, lathe, oval, spike, tube, union

INK, WHITE, GOLD, IVORY, BLUSH = "#1c1618", "#ffffff", "#e6b84f", "#f7f0dc", "#f59a94"
SKULL = (0.39, 0.335, 0.33)
EYE_YAW, EYE_PITCH = 27, 3

# How far a figure is turned on the screen in each context: a little to the right, and in battle towards its rival.
FACINGS = {"Profile": 194, "Lobby": 204, "Battle": 228}

# The preview turns a model by its name (ModelPoses.h; here right-handed), so each file is made turned the other way.
PREVIEW_TURNS = {"Profile": (0, 180, 0), "Lobby": (0, 0, 0), "Battle": (0, -90, 0)}
NAMED_PREVIEW_TURNS = {
    "TigerMaleLobby": (-16, 180, 0), "TigerFemaleLobby": (0, 180, 0), "FoxMaleLobby": (0, 180, 0),
    "WolfMaleLobby": (0, -90, 0), "WolfFemaleLobby": (0, 180, 0),
    "BearMaleLobby": (0, -90, 10), "BearFemaleLobby": (0, -90, 10),
}


@dataclass(frozen=True)
class Fighter:
    animal: str
    female: bool
    fur: str
    pale: str
    dark: str
    iris: str
    robe: str
    trim: str
    legs: str

    @property
    def name(self):
        return self.animal + ("Female" if self.female else "Male")

    @property
    def girth(self):
        return {"Bear": 1.22, "Fox": 0.94}.get(self.animal, 1.04) * (0.9 if self.female else 1)

    @property
    def paws(self):
        return {"Fox": self.dark, "Bear": self.fur}.get(self.animal, self.pale)


FIGHTERS = [
    Fighter("Tiger", False, "#f08f26", "#fff4e0", "#33201a", "#e8b21e", "#b92a24", GOLD, "#4a5f78"),
    Fighter("Tiger", True, "#f7a644", "#fff7ea", "#46291e", "#3fb98c", "#1f8f78", GOLD, IVORY),
    Fighter("Fox", False, "#e2602a", "#fff4e6", "#3a2422", "#69b53c", "#1d7a60", IVORY, "#8a6a48"),
    Fighter("Fox", True, "#f07b3e", "#fff8ee", "#4a2a28", "#a06be0", "#f4ead4", "#d4452f", "#c0302a"),
    Fighter("Wolf", False, "#7d8ba0", "#e9eef4", "#3d4659", "#f0c230", "#2d4a86", "#d9e2ee", "#8494b4"),
    Fighter("Wolf", True, "#b4bfd2", "#fafcff", "#66708c", "#47a9e8", "#7f52c6", "#f1e6ff", "#5a4494"),
    Fighter("Bear", False, "#80512f", "#e2bf90", "#472a18", "#b9772c", "#dd9a26", "#7d1c18", "#9c2f26"),
    Fighter("Bear", True, "#a9744a", "#f4dcb6", "#5e3a22", "#7a4a26", "#dc5f78", IVORY, "#6e2440"),
]


# ---- Head

def eyes(f):
    height = 15 if f.female else 12.5
    eye = (decal(SKULL, oval(EYE_YAW, EYE_PITCH, 11.5, height), INK, 3)
           + decal(SKULL, oval(EYE_YAW - 0.3, EYE_PITCH - 1.6, 9.2, height - 3.2), f.iris, 4)
           + decal(SKULL, oval(EYE_YAW - 1, EYE_PITCH + 0.6, 6.4, height - 5), INK, 5))
    if f.female:
        for pitch, tip in ((11, (44, 19)), (5, (46, 9))):
            eye += decal(SKULL, [(34, pitch - 2.5), tip, (32, pitch + 3.5)], INK, 3)
    # Both glints sit on the same side, as one light would put them.
    glints = union(decal(SKULL, oval(side * EYE_YAW - 3.4, EYE_PITCH + 5, 3.3, 4, 8), WHITE, 6)
                   + decal(SKULL, oval(side * EYE_YAW + 3, EYE_PITCH - 5, 1.5, 1.8, 6), WHITE, 6) for side in (-1, 1))
    return eye.paired() + glints


def markings(f):
    """The painted half of a face: cheeks, brow and the pattern of the kind."""
    if f.female:
        half = decal(SKULL, oval(44, -18, 8, 5), BLUSH, 2) + decal(SKULL, oval(24, 27, 6, 2.2, 8), f.dark, 2)
    else:
        half = decal(SKULL, [(13, 16), (27, 19), (41, 24), (37, 29), (25, 26), (14, 22)], f.dark, 3)
    if f.animal != "Bear":
        half += decal(SKULL, oval(33, -27, 38, 23, 16), f.pale)
    if f.animal == "Tiger":
        for pitch in (14, -2, -18):
            half += decal(SKULL, [(50, pitch - 3), (72, pitch - 4), (98, pitch + 2), (72, pitch + 4)], f.dark, 2)
        for pitch, reach in ((34, 13), (46, 24), (59, 38)):
            half += decal(SKULL, [(0, pitch - 3.5), (reach, pitch + 1), (0, pitch + 3.5)], f.dark, 2)
        half += decal(SKULL, [(0, 24), (3, 40), (4, 62), (0, 68)], f.dark, 2)
    if f.animal == "Wolf":
        half += decal(SKULL, oval(27, 7, 21, 25, 14), f.pale)
    return half.paired()


def muzzle(f):
    width, length, nose = {"Tiger": (0.14, 0.1, "#c85a58"), "Fox": (0.1, 0.19, INK),
                           "Wolf": (0.118, 0.2, INK), "Bear": (0.15, 0.13, INK)}[f.animal]
    radii = (width, 0.092, length)
    smile = [(0, -8), (12, -20), (28, -22), (46, -10)]
    mouth = union(decal(radii, [(x0, y0 - 3), (x1, y1 - 3), (x1, y1 + 3), (x0, y0 + 3)], INK)
                  for (x0, y0), (x1, y1) in zip(smile, smile[1:]))
    mouth += decal(radii, [(0, -10), (1.8, -10), (1.8, 12), (0, 12)], INK)
    snout = ball(*radii, f.pale, 12) + mouth.paired() + ball(0.05, 0.034, 0.036, nose).moved(0, 0.04, length * 0.9)
    return snout.moved(0, -0.115, 0.27)


def ear(f):
    if f.animal in ("Tiger", "Bear"):
        rim = f.dark if f.animal == "Tiger" else f.fur
        return (ball(0.12, 0.12, 0.055, f.fur, 10) + ball(0.072, 0.075, 0.03, f.pale).moved(0, 0.005, 0.04)
                + ball(0.124, 0.128, 0.04, rim, 10).moved(0, 0.004, -0.022)).moved(y=0.05)
    height = 0.34 if f.animal == "Fox" else 0.27
    outer = lathe([(-0.06, 0.12, f.fur), (0.06, 0.135, f.fur), (height * 0.62, 0.078, f.dark), (height, 0, f.dark)], 6)
    return outer.scaled(z=0.5) + spike(0.082, height * 0.68, f.pale, 6).scaled(z=0.4).moved(0, 0.01, 0.05)


def blossom(colour):
    petals = union(ball(0.042, 0.056, 0.018, colour, 6).moved(y=0.055).turned(z=72 * n) for n in range(5))
    return petals + ball(0.028, 0.028, 0.028, GOLD, 6)


def headband(colour):
    band = lathe([(0.185, 0.335, colour), (0.2, 0.345, colour), (0.25, 0.29, colour), (0.25, 0.25, colour)], 16)
    ribbon = tube([((0, 0.2, -0.28), 0.04, colour), ((0.08, 0.14, -0.42), 0.045, colour),
                   ((0.17, -0.04, -0.47), 0.04, colour), ((0.2, -0.18, -0.46), 0, colour)], 4)
    return band.scaled(z=0.86) + ribbon.paired()


def head(f):
    mesh = ball(*SKULL, f.fur, 16) + markings(f) + muzzle(f)
    if f.animal != "Bear":
        length = 0.13 if f.female else 0.18
        mesh += union(spike(0.085, length, f.pale).scaled(z=0.8).turned(z=-angle).moved(x, y, 0.04)
                      for angle, x, y in ((98, 0.33, -0.09), (124, 0.28, -0.17))).paired()
    if f.female:
        petals = {"Tiger": WHITE, "Fox": "#ffb7c8", "Wolf": "#b78cf2", "Bear": "#ffd9e2"}[f.animal]
        mesh += blossom(petals).turned(-25, -28).moved(-0.23, 0.235, 0.2)
    elif f.animal == "Bear":
        mesh += headband(f.trim)
    else:
        crest = f.dark if f.animal == "Wolf" else f.fur
        mesh += union(spike(0.06, 0.14, crest).turned(18, 0, lean).moved(-lean / 600, 0.3, 0.06)
                      for lean in (-30, 0, 30))
    ears = [Part(name, (side * 0.235, 0.52, -0.02), ear(f), (0, 0, -side * 24)) for name, side in sides("Ear")]
    return Part("Head", (0, 0.56, 0), mesh.moved(y=0.27), children=[Part("Eyes", (0, 0.27, 0), eyes(f))] + ears)


# ---- Body

def sides(name):
    return (name + "Left", 1), (name + "Right", -1)


def torso(f):
    hem = ([(-0.36, 0.0, f.trim), (-0.36, 0.36, f.trim), (-0.31, 0.345, f.robe), (-0.08, 0.26, f.robe)] if f.female else
           [(-0.1, 0.0, f.trim), (-0.13, 0.275, f.trim), (-0.09, 0.268, f.robe)])
    sash = f.legs if f.female else f.trim
    mesh = lathe(hem + [(0.07, 0.205, sash), (0.075, 0.225, sash), (0.18, 0.228, sash), (0.185, 0.21, f.robe),
                        (0.34, 0.235, f.robe), (0.47, 0.225, f.robe), (0.55, 0.13, f.fur), (0.62, 0.1, f.fur)], 12)
    mesh += ball(0.1, 0.13, 0.05, f.pale).moved(0, 0.46, 0.185)
    mesh += tube([((-0.07, 0.18, 0.205), 0.024, f.trim), ((0.02, 0.33, 0.238), 0.026, f.trim),
                  ((0.115, 0.48, 0.195), 0.028, f.trim), ((0.13, 0.57, 0.03), 0.028, f.trim)], 4)
    mesh += tube([((0, 0.33, 0.228), 0.022, f.trim), ((-0.115, 0.48, 0.195), 0.028, f.trim),
                  ((-0.13, 0.57, 0.03), 0.028, f.trim)], 4)
    mesh += ball(0.052, 0.048, 0.035, GOLD).moved(0, 0.125, 0.232)
    mesh += tube([((0.01, 0.11, 0.235), 0.02, sash), ((0.05, -0.03, 0.27), 0.036, sash),
                  ((0.075, -0.17, 0.305), 0.036, sash), ((0.08, -0.2, 0.31), 0, sash)], 4).paired()
    if f.female:
        mesh += ball(0.13, 0.085, 0.05, sash).turned(z=18).moved(0.12, 0.17, -0.26).paired()
    return (mesh + keepsake(f)).scaled(f.girth, 1, f.girth * 0.82)


def keepsake(f):
    """What each of the men wears besides his jacket."""
    if f.name == "BearMale":
        beads = (ball(0.04, 0.048, 0.045, "#4a1a14", 6).moved(z=0.235).turned(y=30 * n) for n in range(12))
        return union(beads).turned(x=27).moved(0, 0.49, 0.045)
    if f.name == "WolfMale":
        sword = lathe([(-0.42, 0, GOLD), (-0.38, 0.035, INK), (0.26, 0.04, GOLD), (0.26, 0.085, GOLD),
                       (0.29, 0.085, GOLD), (0.29, 0.028, "#c0302a"), (0.48, 0.028, GOLD), (0.53, 0, GOLD)], 6)
        scarf = lathe([(0.48, 0.17, "#c0302a"), (0.53, 0.225, "#c0302a"), (0.6, 0.17, "#c0302a")])
        return sword.turned(z=52).moved(0, 0.36, -0.29) + scarf
    if f.name == "FoxMale":
        straw = "#d9b866"
        return lathe([(0, 0, "#a8863c"), (0, 0.36, straw), (0.16, 0, straw)], 12).turned(x=-84).moved(0, 0.42, -0.25)
    return Mesh()


def fan(f):
    ribs = (lathe([(0, 0, GOLD), (0.09, 0.02, f.trim if n % 2 else IVORY), (0.25, 0.052, GOLD), (0.275, 0.055, GOLD),
                   (0.275, 0, GOLD)], 4).scaled(z=0.25).turned(z=18 * n) for n in range(-3, 4))
    return union(ribs).scaled(1.2, 1.2).turned(y=-35).turned(x=125)


def arm(f, name, side):
    thick = 0.078 * f.girth
    bare = f.name in ("TigerMale", "BearMale")
    cloth = f.fur if bare else f.robe
    stripe = f.dark if f.name == "TigerMale" else cloth
    upper = lathe([(-0.22, thick, cloth), (-0.16, thick * 1.08, stripe), (-0.13, thick * 1.12, cloth),
                   (-0.09, thick * 1.14, stripe), (-0.06, thick * 1.14, cloth), (0, thick * 1.1, cloth)], 8)
    upper += ball(thick * 1.28, thick * 1.2, thick * 1.28, f.robe)
    cuff = thick * (1.7 if f.female else 1.12)
    lower = lathe([(-0.17, 0, f.trim), (-0.18, cuff, f.trim), (-0.12, cuff * 0.94, cloth), (0, thick, cloth)], 8)
    lower += ball(thick, thick, thick, cloth) + ball(thick * 1.15, thick * 1.2, thick * 1.15, f.paws).moved(y=-0.235)
    if f.name == "FoxFemale" and side > 0:
        lower += fan(f).moved(y=-0.25)
    # One paw guards the chin and the other waits at the hip to strike.
    shoulder, elbow = ((-32, 8, 26), (-88, 0, 0)) if side > 0 else ((14, 0, -24), (-92, 0, 0))
    return Part(name, (side * 0.245 * f.girth, 0.44, 0), upper, shoulder,
                [Part(name + "Fore", (0, -0.22, 0), lower, elbow)])


def leg(f, name, side):
    thick = (0.095 if f.female else 0.122) * f.girth
    mesh = lathe([(-0.58, 0.062, IVORY), (-0.43, 0.072, f.legs), (-0.39, thick * 0.95, f.legs),
                  (-0.25, thick * 1.08, f.legs), (-0.1, thick * 0.9, f.legs), (0.02, 0, f.legs)], 8)
    mesh += ball(0.092, 0.066, 0.14, f.paws).moved(0, -0.595, 0.045)
    return Part(name, (side * 0.105 * f.girth, 0.66, 0), mesh, (0, side * 16, side * (3 if f.female else 8)))


def tail(f):
    if f.animal == "Bear":
        return Part("Tail", (0, -0.04, -0.25 * f.girth), ball(0.085, 0.085, 0.085, f.fur))
    if f.animal == "Tiger":
        curl = [(0, 0.3 - 0.3 * math.cos(n * 0.24) - 0.028 * n * (n < 4),
                 -0.36 * math.sin(min(n, 8) * 0.22) - 0.012 * n) for n in range(12)]
        path = [(point, 0.048, f.dark if n % 2 else f.fur) for n, point in enumerate(curl)]
        mesh = tube(path) + ball(0.052, 0.06, 0.052, f.dark).moved(*curl[-1])
    else:
        bush = 1.0 if f.animal == "Fox" else 0.78
        rows = [(0, 0, 0.04, f.fur), (-0.05, -0.14, 0.1, f.fur), (0, -0.3, 0.16, f.fur), (0.15, -0.42, 0.175, f.fur),
                (0.3, -0.46, 0.14, f.pale), (0.44, -0.45, 0.08, f.pale), (0.56, -0.5, 0, f.pale)]
        mesh = tube([((0, y * bush, z), radius * bush, colour) for y, z, radius, colour in rows], 8)
    return Part("Tail", (0, -0.04, -0.14), mesh, (0, 42, 0))


def figure(f):
    limbs = [arm(f, name, side) for name, side in sides("Arm")]
    body = Part("Body", (0, 0.66, 0), torso(f), children=[head(f), tail(f)] + limbs)
    return Part("Figure", children=[body] + [leg(f, name, side) for name, side in sides("Leg")])


# ---- Clips

REST, WHOLE, SHUT = (0, 0, 0), (1, 1, 1), (1, 0.1, 1)
IDLE_SECONDS = 3.6


def sway(reach, waves, lag=0.0):
    """Keys of a swing that loops over the idle clip and starts from the rest pose."""
    phases = [(IDLE_SECONDS * n / 36, math.sin(math.tau * waves * n / 36 - lag) + math.sin(lag)) for n in range(37)]
    return [(seconds, tuple(axis * phase for axis in reach)) for seconds, phase in phases]


def strike(wind_up, blow):
    return [(0, REST), (0.12, wind_up), (0.22, blow), (0.34, blow), (0.55, REST)]


def flinch(reach):
    return [(0, REST), (0.08, reach), (0.24, tuple(axis * 0.8 for axis in reach)), (0.5, REST)]


CLIPS = {
    "Idle": [
        ("Body", "move", sway((0, 0.012, 0), 2)),
        ("Body", "turn", sway((0, 4, 0), 1)),
        ("Head", "turn", sway((0, -7, 3.5), 1, 0.5)),
        ("ArmLeft", "turn", sway((5, 0, 2), 2, 0.6)),
        ("ArmRight", "turn", sway((-4, 0, -2), 2, 0.6)),
        ("Tail", "turn", sway((0, 16, 6), 2, 0.3)),
        ("EarLeft", "turn", [(0, REST), (1, REST), (1.08, (0, 0, -18)), (1.2, REST), (1.28, (0, 0, -12)), (1.4, REST)]),
        ("Eyes", "scale", [(0, WHOLE), (2.4, WHOLE), (2.47, SHUT), (2.53, SHUT), (2.62, WHOLE)]),
    ],
    "Attack": [
        ("Figure", "move", strike((0, 0, -0.08), (0, -0.035, 0.24))),
        ("Body", "turn", strike((-6, -22, 0), (5, 42, 0))),
        ("Head", "turn", strike((4, 16, 0), (2, -46, 0))),
        ("ArmRight", "turn", strike((30, 0, 0), (-108, -30, 20))),
        ("ArmRightFore", "turn", strike((-15, 0, 0), (86, 0, 0))),
        ("ArmLeft", "turn", strike((-25, 0, 0), (55, 0, 0))),
        ("LegRight", "turn", strike((-6, 0, 0), (18, 0, 0))),
        ("LegLeft", "turn", strike((6, 0, 0), (-14, 0, 0))),
        ("Tail", "turn", strike((10, 0, 0), (-35, -30, 0))),
    ],
    "Hit": [
        ("Figure", "move", flinch((0, 0.02, -0.18))),
        ("Body", "turn", flinch((-18, 0, 0))),
        ("Head", "turn", flinch((-14, 0, 9))),
        ("ArmLeft", "turn", flinch((-30, 0, 35))),
        ("ArmRight", "turn", flinch((-50, 0, -35))),
        ("LegLeft", "turn", flinch((-28, 0, 0))),
        ("EarLeft", "turn", flinch((0, 0, -32))),
        ("EarRight", "turn", flinch((0, 0, 32))),
        ("Eyes", "scale", [(0, WHOLE), (0.05, SHUT), (0.34, SHUT), (0.44, WHOLE)]),
    ],
}


def generate(out):
    for fighter in FIGHTERS:
        portrait = animals.portrait(320, fighter.animal.lower(), fighter.female, robe=fighter.robe, mood="dusk")
        out.svg(f"BattleCharacters/Portraits/{fighter.name}", portrait)
        model = Model(figure(fighter), CLIPS)
        for context, facing in FACINGS.items():
            name = fighter.name + context
            x, y, z = NAMED_PREVIEW_TURNS.get(name, PREVIEW_TURNS[context])
            turns = [(0, 0, -z), (-x, 0, 0), (0, facing - y, 0)]
            out.file(f"BattleCharacters/Models/{name}", ".glb", model.binary(name, turns), label="characters")
