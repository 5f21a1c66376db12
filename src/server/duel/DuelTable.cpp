#include "server/duel/DuelTable.h"

#include <initializer_list>

namespace Tavelorin::Server {
namespace {

using Places = std::vector<BoardTile>;

/// Appends the same columns of the bottom layer for each of the rows.
Places Rows(std::initializer_list<int> rows, std::initializer_list<int> columns, Places places = {}) {
    for (const int y : rows)
        for (const int x : columns) places.push_back({x, y, 0});
    return places;
}

} // namespace

const DuelTable& DuelTable::Standard() {
    // The game lays these, and a test holds them to its own tables.
    static const DuelTable table{
        .Layouts = {Rows({2, 1, 0, -1}, {-3, -2, 2, 3}),
                    Rows({-1, -2}, {-3, -2, 2, 3}, Rows({1, 0}, {-1, 1}, Rows({3, 2}, {-3, -2, 2, 3}))),
                    Rows({2, 1, -1, -2}, {-5, -4, -1, 0, 4, 5})},
        .Kinds = {"RedDragon", "Bamboo", "FourWheels", "Lotus", "Sun", "EastWind", "Koi", "Fan", "Butterfly", "Lantern",
                  "Moon", "Leaf"},
    };
    return table;
}

} // namespace Tavelorin::Server
