"""The profile avatars: each animal in its common and its rare coat, male and female."""

from kit import animals
from kit.palette import AMETHYST, GOLD_DARK, JADE, LACQUER

INDIGO, ROSE = "#2f4f94", "#c4456e"
SIZE = 400

# Profiles store an avatar's position in this table, so new rows go at the end.
# species, rare coat, his robe, her robe, his backdrop, her backdrop
LOOKS = (
    ("tiger", False, LACQUER, JADE, "jade", "amethyst"),
    ("fox", False, JADE, AMETHYST, "night", "dawn"),
    ("wolf", False, INDIGO, ROSE, "ember", "dusk"),
    ("bear", False, JADE, LACQUER, "dawn", "jade"),
    ("tiger", True, INDIGO, ROSE, "amethyst", "night"),
    ("fox", True, LACQUER, INDIGO, "jade", "ember"),
    ("wolf", True, GOLD_DARK, AMETHYST, "dusk", "dawn"),
    ("bear", True, LACQUER, JADE, "night", "amethyst"),
)


def generate(out):
    for number, (species, rare, his_robe, her_robe, his_mood, her_mood) in enumerate(LOOKS, 1):
        coat = animals.RARE_COATS[species] if rare else None
        out.svg(f"ProfileAvatars/AvatarsMale/Avatar{number}",
                animals.portrait(SIZE, species, False, coat, his_robe, his_mood, headband=rare))
        out.svg(f"ProfileAvatars/AvatarsFemale/Avatar{number}",
                animals.portrait(SIZE, species, True, coat, her_robe, her_mood))
