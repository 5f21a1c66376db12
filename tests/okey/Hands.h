#pragma once

#include "okey/rules/Tile.h"

#include <sstream>

namespace Tavelorin::DuveZuva::Testing {

/// The tests' usual round: its real okey is the yellow 2.
inline constexpr RoundOkey YellowTwo{true, TileColor::Yellow, 2};

/// Reads tiles such as "r5 k13 b1 y7 J": red, black, blue, yellow and a false joker. Ids count up from `firstId`.
inline Tiles Hand(const std::string& text, int firstId = 0) {
    Tiles tiles;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const int id = firstId + static_cast<int>(tiles.size());
        if (word == "J")
            tiles.push_back({TileColor::Joker, 1, id});
        else
            tiles.push_back(
                {static_cast<TileColor>(std::string_view("krby").find(word[0])), std::stoi(word.substr(1)), id});
    }
    return tiles;
}

/// The reverse of `Hand`.
inline std::string Spell(const Tiles& tiles) {
    std::string text;
    for (const Tile& tile : tiles) {
        if (!text.empty()) text += ' ';
        text += tile.IsFalseJoker() ? "J" : "krby"[static_cast<int>(tile.Color)] + std::to_string(tile.Number);
    }
    return text;
}

} // namespace Tavelorin::DuveZuva::Testing
