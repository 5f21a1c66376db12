/*
 * Generates the built-in boards from short descriptions instead of stored slot lists. `Stack`
 * fills rectangles on any layer and `Rows` crosses lists of rows and columns on the bottom layer;
 * both append to the slots passed in, so calls can be nested to extend a board. The three public
 * functions pick a board by number, each with its own way of handling numbers out of range.
 */
#include "mahjong/LayoutPresets.h"

#include <algorithm>
#include <initializer_list>

namespace Tavelorin::DadaradAdid {
namespace {

using Slots = std::vector<LayoutSlot>;

// Both ends are inclusive: -5 to 5 is eleven columns. A block with its minimum above its maximum
// adds nothing.
struct Block {
    int MinX, MaxX, MinY, MaxY, Z;
};

/// Appends the blocks in order, each row by row from the top and from left to right.
Slots Stack(std::initializer_list<Block> blocks, Slots slots = {}) {
    for (const Block& block : blocks)
        for (int y = block.MinY; y <= block.MaxY; ++y)
            for (int x = block.MinX; x <= block.MaxX; ++x) slots.push_back({x, y, block.Z});
    return slots;
}

/// Appends the same columns of the bottom layer for each of the rows.
Slots Rows(std::initializer_list<int> rows, std::initializer_list<int> columns, Slots slots = {}) {
    for (int y : rows)
        for (int x : columns) slots.push_back({x, y, 0});
    return slots;
}

// clang-format off
Slots GetLevel01_Line()       { return Stack({{-5, 5, 0, 0, 0}, {-1, 1, 0, 0, 1}}); }
Slots GetLevel02_Bridge()     { return Stack({{-7, 7, -1, 1, 0}, {-2, 2, 0, 0, 1}}); }
// 45 + 9 + 3 = 57 slots, an odd count, so the slot affected is the last one appended, (1, 0, 2) on
// the top layer. Reordering the blocks would move the gap.
Slots GetLevel03_Hill()       { return Stack({{-7, 7, -1, 1, 0}, {-4, 4, 0, 0, 1}, {-1, 1, 0, 0, 2}}); }
Slots GetLevel04_WideTurtle() { return Stack({{-7, 7, -2, 2, 0}, {-5, 5, -1, 1, 1}, {-2, 2, 0, 0, 2}}); }
Slots GetLevel05_Arena()      { return Stack({{-8, 8, -2, 2, 0}, {-5, 5, -1, 1, 1}, {-3, 3, 0, 0, 2},
                                              {-1, 1, 0, 0, 3}}); }
// The three blocks of layer 1 leave columns -4, -3, 3 and 4 empty, which opens more sides than one
// wide block would.
Slots GetLevel06_Palace()     { return Stack({{-9, 9, -2, 2, 0},
                                              {-8, -5, -1, 1, 1}, {5, 8, -1, 1, 1}, {-2, 2, -1, 1, 1},
                                              {-1, 1, 0, 0, 2}}); }
// Layer 1 has nothing in row 0, so layer 2 lies over a gap there. By the rule in `IsSlotFree` it
// still blocks the layer 1 tiles in the rows beside it.
Slots GetLevel07_Wave()       { return Stack({{-9, 9, -1, 1, 0}, {-7, -1, -1, -1, 1}, {1, 7, 1, 1, 1},
                                              {-4, 4, 0, 0, 2}, {-2, 2, 0, 0, 3}}); }
Slots GetLevel08_LongHill()   { return Stack({{-10, 10, -1, 1, 0}, {-7, 7, -1, 1, 1}, {-4, 4, 0, 0, 2},
                                              {-2, 2, 0, 0, 3}, {0, 0, 0, 0, 4}}); }
// Here the blocks of layer 1 touch and fill -8 to 8 without a gap, but their slots come block by
// block, not row by row across the whole width.
Slots GetLevel09_Fortress()   { return Stack({{-10, 10, -2, 2, 0},
                                              {-8, -5, -1, 1, 1}, {5, 8, -1, 1, 1}, {-4, 4, -1, 1, 1},
                                              {-2, 2, 0, 0, 2}, {0, 0, 0, 0, 3}}); }
Slots GetLevel10_Dragon()     { return Stack({{-11, 11, -2, 2, 0},
                                              {-9, -5, -1, 1, 1}, {-3, 3, -1, 1, 1}, {5, 9, -1, 1, 1},
                                              {-7, -5, 0, 0, 2}, {-2, 2, 0, 0, 2}, {5, 7, 0, 0, 2},
                                              {-1, 1, 0, 0, 3}, {0, 0, 0, 0, 4}}); }

// The duel rows are listed from high y to low, the reverse of the order in `Stack`.
Slots Fortress16()  { return Rows({2, 1, 0, -1}, {-3, -2, 2, 3}); }
// The innermost call is appended first: 8 slots in rows 3 and 2, then 4 in rows 1 and 0, then 8 in
// rows -1 and -2.
Slots Gate20()      { return Rows({-1, -2}, {-3, -2, 2, 3}, Rows({1, 0}, {-1, 1}, Rows({3, 2}, {-3, -2, 2, 3}))); }
Slots WideArena24() { return Rows({2, 1, -1, -2}, {-5, -4, -1, 0, 4, 5}); }
// clang-format on

} // namespace

Slots LayoutPresets::GetByLevel(int level) {
    static constexpr Slots (*layouts[])() = {
        GetLevel01_Line,   GetLevel02_Bridge, GetLevel03_Hill,     GetLevel04_WideTurtle, GetLevel05_Arena,
        GetLevel06_Palace, GetLevel07_Wave,   GetLevel08_LongHill, GetLevel09_Fortress,   GetLevel10_Dragon};
    // Level 0 gives the first layout and level 25 the tenth. The table holds functions, so only
    // the chosen layout is built.
    return layouts[std::clamp<int>(level, 1, std::size(layouts)) - 1]();
}

Slots TutorialLayouts::GetStage(int stageIndex) {
    // Two tiles on layer 1 over row 1, shared by the last four stages.
    constexpr Block roof{-1, 0, 1, 1, 1};
    switch (stageIndex) {
        case 1: return Stack({{-1, 2, 0, 0, 0}});
        case 2: return Stack({{-2, 3, 0, 0, 0}});
        case 3: return Stack({{-2, 1, 0, 1, 0}});
        case 4: return Stack({{-2, 2, 0, 1, 0}});
        case 5: return Stack({{-2, 3, 0, 1, 0}});
        // Stages 6 and 8 add two tiles to the stage before, so a change to stage 5 or 7 changes
        // them too: 12 + 2 = 14 here.
        case 6: return Rows({-1}, {0, 1}, GetStage(5));
        case 7: return Stack({{-2, 1, 0, 2, 0}, {-1, 0, 3, 3, 0}, roof});
        case 8: return Rows({1}, {-3, 2}, GetStage(7));
        case 9: return Stack({{-3, 1, 0, 2, 0}, {-2, 0, 3, 3, 0}, roof});
        default: return Stack({{-3, 2, 0, 2, 0}, {-2, 1, 3, 3, 0}, roof});
    }
}

Slots BattleLayoutPresets::GetByLevel(int level) {
    static constexpr Slots (*layouts[])() = {Fortress16, Gate20, WideArena24};
    // Unsigned, so that level 0 and the lowest int wrap instead of overflowing.
    const unsigned magnitude = level < 0 ? 0u - static_cast<unsigned>(level) : static_cast<unsigned>(level);
    // Level 4 gives index 3 % 3 = 0, the first layout again; level -2 is treated like 2 and gives
    // the second.
    return layouts[(magnitude - 1) % std::size(layouts)]();
}

} // namespace Tavelorin::DadaradAdid
