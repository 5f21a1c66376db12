"""The mahjong games' sounds, and the puzzle's music: slow zither tunes over a held bass, each a seamless loop."""

from typing import NamedTuple

from kit.synth import (MAJOR_PENTATONIC, MINOR_PENTATONIC, bell, click, gong, melody, mix, normalise, pad, pentatonic,
                       pluck, reverb)

STEPS_PER_BAR = 8


class Tune(NamedTuple):
    root: float
    scale: tuple
    step: float  # seconds of one eighth note
    bass: tuple  # one degree a bar
    line: str  # a degree or a rest (.) for each eighth note; bar lines are for the reader


TUNES = {
    "Lobby": Tune(293.66, MAJOR_PENTATONIC, 0.42, (0, -1, -2, 0, -1, -4, -2, 0),
                  "2 . 3 4 5 . . 4 | 3 . 4 . 2 . . . | 1 . 2 3 4 . 3 1 | 2 . . . . . . . |"
                  "4 . 5 6 7 . 6 5 | 6 . 4 . 3 . . . | 4 . 3 . 1 . 2 1 | 0 . . . . . . ."),
    "Garden": Tune(261.63, MAJOR_PENTATONIC, 0.48, (0, -1, -4, -2, 0, -1, -2, 0),
                   "3 . . 4 5 . 3 . | 4 . 2 . . . 1 2 | 3 . . 1 4 . 3 . | 1 . . . . . . . |"
                   "5 . . 6 7 . 5 . | 6 . 4 . . . 5 4 | 3 . 4 3 1 . . 2 | 0 . . . . . . ."),
    "River": Tune(329.63, MAJOR_PENTATONIC, 0.44, (-1, 0, -2, -1, -4, 0, -2, -1),
                  "4 . 2 . 4 5 4 . | 3 . 2 . . . . . | 1 2 3 . 1 . -1 0 | 2 . . . . . . . |"
                  "6 . 5 4 . . 3 4 | 5 . 2 . 3 . . . | 1 . 3 . 2 1 0 . | -1 . . . . . . ."),
    "Night": Tune(246.94, MINOR_PENTATONIC, 0.52, (0, -1, 1, 0, -3, -1, -2, 0),
                  "5 . . 3 4 . 5 . | 7 . 6 . 4 . . . | 6 . . 5 4 . 3 4 | 3 . . . . . . . |"
                  "2 . 3 4 5 . 7 . | 6 . . 4 . . 2 . | 3 . 4 . 2 . 1 . | 0 . . . . . . ."),
}


def music(tune):
    def pitch(degree):
        return pentatonic(degree, tune.root, tune.scale)

    bar = STEPS_PER_BAR * tune.step
    events = []
    for index, note in enumerate(tune.line.replace("|", " ").split()):
        if note != ".":
            events.append((index * tune.step, pluck(pitch(int(note)), 2.2), 0.7 if index % 2 else 0.95))
    for index, degree in enumerate(tune.bass):
        start = index * bar
        events.append((start, pad(pitch(degree - 5), bar * 1.4), 0.2))
        for offset, interval, level in ((0, -5, 0.55), (2, -2, 0.28), (5, 0, 0.22)):
            events.append((start + offset * tune.step + 0.015, pluck(pitch(degree + interval), 2.2), level))
        if index % 4 == 3:
            events += [(start + (4 + i) * tune.step, bell(pitch(10 - i), 2.0), 0.16) for i in range(3)]
    length = bar * len(tune.bass)
    return normalise(reverb(mix(events, length), 0.4, length), 0.55)


def generate(out):
    match = mix([(0, click(2300), 0.8), (0.01, bell(pentatonic(8), 0.7), 0.5), (0.08, bell(pentatonic(10), 0.8), 0.5)])
    win = mix([(0, melody((0, 2, 3, 4, 5, 7, 8), 0.085), 1), (0.68, melody((10, 13), 0.1, bell), 0.6)])
    lose = mix([(0, melody((4, 3, 1, -1), 0.22), 1), (0.66, gong(pentatonic(-6), 2.0), 0.35)])
    out.sound("Mahjong/Sounds/TileLand", normalise(click(1700, 0.09), 0.5))
    out.sound("Mahjong/Sounds/TileMatch", normalise(match, 0.55))
    out.sound("Mahjong/Sounds/Win", normalise(win, 0.7))
    out.sound("Mahjong/Sounds/Lose", normalise(lose, 0.6))
    for name, tune in TUNES.items():
        out.sound(f"Mahjong/Music/{name}", music(tune))
