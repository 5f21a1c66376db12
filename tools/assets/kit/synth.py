"""A small synthesiser. A sound is a sequence of mono floats at RATE; no function changes its arguments.

Voices (pluck, bell, gong, pad, click, knock, whoosh) peak near 1. Lay them out in time with `mix`, give them a room
with `reverb` and finish with `normalise`. `melody` does all three for a short jingle.
"""

import cmath
import math
import random
from functools import lru_cache
from itertools import accumulate, repeat
from operator import add, mul

RATE = 22050
MAJOR_PENTATONIC = (0, 2, 4, 7, 9)
MINOR_PENTATONIC = (0, 3, 5, 7, 10)
D4 = 293.66


def count(seconds):
    """The number of samples in a duration."""
    return round(seconds * RATE)


def pentatonic(degree, root=D4, scale=MAJOR_PENTATONIC):
    """The frequency of a step of the scale: 0 is the root, 5 the octave above, -5 the octave below."""
    octave, step = divmod(degree, len(scale))
    return root * 2 ** (octave + scale[step] / 12)


def gain(sound, level):
    return [sample * level for sample in sound]


def normalise(sound, peak=0.8):
    """Scales a sound so that its loudest sample is `peak`."""
    return gain(sound, peak / (max(map(abs, sound), default=0) or 1))


def fade(sound, attack=0.002, release=0.03):
    """Ramps both ends to silence, so that the sound neither starts nor stops with a click."""
    faded = list(sound)
    rise, fall = min(count(attack), len(faded)), min(count(release), len(faded))
    for i in range(rise):
        faded[i] *= i / rise
    for i in range(fall):
        faded[-1 - i] *= i / fall
    return faded


def lowpass(sound, cutoff):
    share = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    return list(accumulate(sound, lambda held, sample: held + (sample - held) * share, initial=0.0))[1:]


def mix(events, loop=None):
    """Sums (start in seconds, sound, level) events.

    With `loop` the result lasts exactly that many seconds, and what rings past the end comes round to the start.
    """
    placed = [(count(start), sound, level) for start, sound, level in events]
    track = [0.0] * max(first + len(sound) for first, sound, _ in placed)
    for first, sound, level in placed:
        last = first + len(sound)
        track[first:last] = map(add, track[first:last], map(mul, sound, repeat(level)))
    if loop is None:
        return track
    length = count(loop)
    track += [0.0] * (-len(track) % length)
    return list(map(sum, zip(*(track[i:i + length] for i in range(0, len(track), length)))))


def reverb(sound, amount=0.3, loop=None):
    """Adds a few dull reflections. Pass the length of a looping sound as `loop`."""
    dull = lowpass(sound, 1800)
    reflections = ((0.071, 0.8), (0.163, 0.65), (0.283, 0.5), (0.431, 0.34), (0.619, 0.2))
    return mix([(0, sound, 1)] + [(delay, dull, level * amount) for delay, level in reflections], loop)


def partials(frequency, seconds, table):
    """Sums dying sine waves, one for each (frequency ratio, level, seconds to fall to 1/e) row."""
    wave = [0j] * count(seconds)
    for ratio, level, decay in table:
        if frequency * ratio < RATE / 2:
            # A complex number multiplied by a constant turns and shrinks: far cheaper than sin and exp per sample.
            step = cmath.exp(complex(-1 / decay, 2 * math.pi * frequency * ratio) / RATE)
            wave = map(add, wave, accumulate(repeat(step), mul, initial=complex(level)))
    return [sample.imag for sample in wave]


def noise(seconds, seed=1):
    source = random.Random(seed)
    return [source.uniform(-1, 1) for _ in range(count(seconds))]


def _voice(sound, attack, release):
    return tuple(normalise(fade(sound, attack, release), 1))


@lru_cache(maxsize=None)
def pluck(frequency, seconds=1.8):
    """A silk string."""
    levels = (1, 0.5, 0.34, 0.13, 0.1, 0.05)
    table = [(n * (1 + 0.0004 * n), level, seconds * 0.3 / n ** 0.8) for n, level in enumerate(levels, 1)]
    return _voice(partials(frequency, seconds, table), 0.003, seconds * 0.3)


@lru_cache(maxsize=None)
def bell(frequency, seconds=1.2):
    """A small chime."""
    table = [(1, 1, seconds * 0.28), (2, 0.2, seconds * 0.2), (2.76, 0.26, seconds * 0.12), (5.4, 0.08, seconds * 0.05)]
    return _voice(partials(frequency, seconds, table), 0.002, seconds * 0.3)


@lru_cache(maxsize=None)
def gong(frequency, seconds=2.5):
    """A large bowl, whose close partials beat slowly."""
    rows = ((1, 1, 0.35), (1.012, 0.6, 0.3), (2.02, 0.5, 0.22), (2.74, 0.35, 0.16), (4.1, 0.16, 0.1))
    table = [(ratio, level, seconds * share) for ratio, level, share in rows]
    return _voice(partials(frequency, seconds, table), 0.012, seconds * 0.4)


@lru_cache(maxsize=None)
def pad(frequency, seconds=4.0):
    """A soft held tone that swells and sinks."""
    table = [(1, 1, math.inf), (1.003, 0.4, math.inf), (2, 0.22, math.inf), (3.002, 0.07, math.inf)]
    return _voice(partials(frequency, seconds, table), seconds * 0.4, seconds * 0.5)


@lru_cache(maxsize=None)
def click(frequency=1900, seconds=0.07):
    """One hard tile on another."""
    table = [(0.43, 0.5, seconds * 0.22), (1, 1, seconds * 0.14), (1.58, 0.6, seconds * 0.1),
             (2.4, 0.3, seconds * 0.06)]
    snap = fade(noise(0.005), 0, 0.005)
    return _voice(mix([(0, partials(frequency, seconds, table), 1), (0, snap, 0.5)]), 0.0004, seconds * 0.3)


@lru_cache(maxsize=None)
def knock(frequency=180, seconds=0.25):
    """A wood block or, when low, a drum."""
    table = [(1, 1, seconds * 0.2), (1.59, 0.45, seconds * 0.12), (2.65, 0.25, seconds * 0.06)]
    return _voice(partials(frequency, seconds, table), 0.001, seconds * 0.3)


@lru_cache(maxsize=None)
def whoosh(seconds=0.35, cutoff=900):
    """Moving air."""
    return _voice(lowpass(lowpass(noise(seconds), cutoff), cutoff * 2), seconds * 0.45, seconds * 0.55)


def melody(degrees, step=0.12, voice=pluck, root=D4, scale=MAJOR_PENTATONIC, peak=0.7):
    """A finished jingle: the scale's degrees, one every `step` seconds."""
    notes = [(i * step, voice(pentatonic(degree, root, scale)), 1) for i, degree in enumerate(degrees)]
    return normalise(reverb(mix(notes)), peak)
