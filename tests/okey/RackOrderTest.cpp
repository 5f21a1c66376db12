/*
 * Checks the order in which a hand is sorted and how a block of tiles is put on a rack. Hands and
 * racks are spelled as short strings: a rack string becomes a layout of character cells, the
 * insert runs on it, and the cells are compared with a second rack string.
 */
#include "Hands.h"
#include "okey/rules/HandOrder.h"
#include "okey/rules/RackLayout.h"

#include <gtest/gtest.h>

namespace Tavelorin::DuveZuva {
namespace {

using namespace Testing;

/// Two rows of six, written as "AB.... ......".
RackLayout<char> Rack(std::string text) {
    // The space only parts the rows for the reader, and a dot becomes the null character that
    // stands for an empty cell.
    std::erase(text, ' ');
    std::ranges::replace(text, '.', '\0');
    return {{text.begin(), text.end()}, 6};
}

std::vector<char> Letters(std::string_view text) { return {text.begin(), text.end()}; }

TEST(OkeyHandOrder, SortsByColourByNumberAndAsPairs) {
    const Tiles hand = Hand("J b2 k9 r5 y2 k9 r5 r1 b9");
    EXPECT_EQ(Spell(Sorted(hand, SortMode::ColorThenNumber)), "k9 k9 b2 b9 r1 r5 r5 y2 J");
    EXPECT_EQ(Spell(Sorted(hand, SortMode::NumberThenColor)), "r1 b2 y2 r5 r5 k9 k9 b9 J");
    // With the yellow two given as the okey, y2 goes behind even J, and the pairs come before the
    // single tiles.
    EXPECT_EQ(Spell(SortedAsPairs(hand, YellowTwo)), "r5 r5 k9 k9 r1 b2 b9 J y2");
}

TEST(OkeyRackLayout, AnInsertPushesOneRunToTheRightOrChangesNothing) {
    const struct {
        const char* Before;
        const char* Block;
        // Anchor is the tile of the block that lands on Slot: "ABC" at slot 11 with anchor 2
        // starts at slot 9.
        int Slot, Anchor;
        const char* After; // none when the insert is refused
    } cases[] = {
        {"ABC.D. ......", "X", 1, 0, "AXBCD. ......"},
        {"ABC... ......", "B", 1, 0, "ABC... ......"},
        {"ABCDEF ......", "E", 1, 0, "AEBCDF ......"},
        {"ABC... D.....", "B", 6, 0, "A.C... BD...."},
        {".ABCDE ......", "X", 3, 0, nullptr}, // tiles never give way to the left, nor into the next row
        {"ABC... ......", "ABC", 11, 2, "...... ...ABC"},
        {"ABC... ......", "ABC", 1, 0, ".ABC.. ......"},
        {"AB.... .CD...", "AB", 6, 0, "...... AB.CD."},
        {"AB.... CD.E..", "AB", 6, 0, nullptr},
        {"ABC... ......", "ABC", 6, 1, nullptr},
        {"ABC... ......", "ABC", 5, 1, nullptr},
    };
    for (const auto& [before, block, slot, anchor, after] : cases) {
        SCOPED_TRACE(std::string(block) + " into " + before);
        RackLayout<char> rack = Rack(before);
        EXPECT_EQ(rack.Insert(Letters(block), slot, anchor), after != nullptr);
        EXPECT_EQ(rack.Cells, Rack(after ? after : before).Cells);
    }
}

TEST(OkeyRackLayout, AGroupEndsAtAGapAndAtTheEndOfItsRow) {
    const RackLayout<char> rack = Rack("A..BCD EF.G..");
    // D in slot 5 and E in slot 6 are neighbours by index, but the row ends between them.
    EXPECT_EQ(rack.ConnectedGroup('C'), Letters("BCD"));
    EXPECT_EQ(rack.ConnectedGroup('E'), Letters("EF"));
    EXPECT_EQ(rack.ConnectedGroup('A'), Letters("A"));
    EXPECT_EQ(rack.ConnectedGroup('X'), Letters(""));
}

} // namespace
} // namespace Tavelorin::DuveZuva
