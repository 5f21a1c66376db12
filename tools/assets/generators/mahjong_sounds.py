"""The mahjong games' sounds, and the music of the puzzle and the lobbies."""

from kit.synth import MAJOR_PENTATONIC, MINOR_PENTATONIC, bell, click, gong, melody, mix, normalise, pentatonic
from kit.tunes import Tune, music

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
    "Terrace": Tune(220.0, MINOR_PENTATONIC, 0.3, (0, 0, -1, -2, 0, 1, -1, 0),
                    "5 . 5 4 5 . 7 . | 6 . 5 . 3 . . . | 4 . 4 3 4 . 6 . | 5 . 3 . 2 . . . |"
                    "5 . 5 6 7 . 8 . | 9 . 8 7 6 . . 5 | 4 . 6 . 4 3 2 . | 5 . . . 0 . . ."),
}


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
