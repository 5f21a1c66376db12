"""Music for a scene: a zither tune over a held bass, as a seamless loop."""

from typing import NamedTuple

from kit.synth import bell, mix, normalise, pad, pentatonic, pluck, reverb

STEPS_PER_BAR = 8


class Tune(NamedTuple):
    root: float
    scale: tuple
    step: float  # seconds of one eighth note
    bass: tuple  # one degree a bar
    line: str  # a degree or a rest (.) for each eighth note; bar lines are for the reader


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
