/*
 * Checks the skyline packer alone and then the texture atlas on pictures of realistic sizes. The
 * packer is tested with hand-worked positions and with random rectangles that must not overlap;
 * the atlas is tested for alignment, reuse of slots, upload count and page height.
 */
#include "engine/render/Atlas.h"
#include "engine/render/SkylinePacker.h"

#include <gtest/gtest.h>

#include <random>

namespace Tavelorin {
namespace {

using Spot = SkylinePacker::Spot;

TEST(SkylinePacker, EachRectangleGoesWhereItsBottomIsLowest) {
    SkylinePacker packer(100, 100);
    EXPECT_EQ(packer.Allocate(60, 40), (Spot{0, 0}));
    // Rows would open a second one here, and leave the room beside the tall rectangle empty.
    EXPECT_EQ(packer.Allocate(40, 20), (Spot{60, 0}));
    // The columns from 60 to 100 stand at 20 and the rest at 40, so the second rectangle stacks on
    // the first.
    EXPECT_EQ(packer.Allocate(40, 20), (Spot{60, 20}));
    EXPECT_EQ(packer.UsedHeight(), 40);
    EXPECT_EQ(packer.Allocate(30, 10), (Spot{0, 40}));
    // Over two steps, it rests on the higher one.
    EXPECT_EQ(packer.Allocate(80, 10), (Spot{0, 50}));
    EXPECT_EQ(packer.Allocate(101, 1), std::nullopt);
    // The skyline is now level at 60, and 60 + 41 is one more than the page holds; a height of 40
    // fills it exactly.
    EXPECT_EQ(packer.Allocate(100, 41), std::nullopt);
    EXPECT_EQ(packer.Allocate(100, 40), (Spot{0, 60}));
    EXPECT_EQ(packer.UsedHeight(), 100);
    EXPECT_EQ(packer.Allocate(1, 1), std::nullopt);
}

TEST(SkylinePacker, RectanglesStayOnThePageAndApart) {
    // The fixed seed gives the same rectangles on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(1, 300);
    SkylinePacker packer(1024, 1024);
    std::vector<Box> placed;
    for (int attempt = 0; attempt < 400; ++attempt) {
        const int width = length(random), height = length(random);
        const auto spot = packer.Allocate(width, height);
        if (!spot) continue;
        const Box box = Box::At(spot->X, spot->Y, width, height);
        EXPECT_TRUE(box.Min.X >= 0 && box.Min.Y >= 0 && box.Max.X <= 1024 && box.Max.Y <= 1024);
        EXPECT_LE(box.Max.Y, packer.UsedHeight());
        // The comparisons are strict, so rectangles may share an edge but not a pixel.
        for (const Box& other : placed)
            ASSERT_FALSE(box.Min.X < other.Max.X && other.Min.X < box.Max.X && box.Min.Y < other.Max.Y &&
                         other.Min.Y < box.Max.Y);
        placed.push_back(box);
    }
    // Without this, a packer that refused nearly everything would pass.
    EXPECT_GT(placed.size(), 20u);
}

// Has a size and calls itself constant, but supplies no pixels of its own, as placing needs none.
class Still final : public Texture {
public:
    Still(int width, int height) : Texture(width, height) {}
    bool IsConstant() const override { return true; }
};

TEST(Atlas, PicturesLieOnTheMipmapGridOfAPageNoHigherThanTheyNeed) {
    // The pictures of the front room, in the order that it first draws them.
    const std::pair<int, int> sizes[] = {
        {300, 460}, {300, 460}, {300, 460}, {300, 460}, {420, 130}, {64, 64},   {64, 64},
        {120, 56},  {128, 128}, {128, 128}, {285, 84},  {32, 32},   {400, 400}, {400, 400},
        {464, 160}, {464, 160}, {160, 58},  {240, 480}, {240, 480}, {160, 160},
    };
    Atlas atlas;
    std::vector<TexturePtr> pictures;
    for (const auto& [width, height] : sizes) {
        pictures.push_back(std::make_shared<Still>(width, height));
        const Atlas::Slot* slot = atlas.Place(pictures.back());
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Page, 0);
        EXPECT_EQ(slot->Corner.X % Atlas::Padding, 0);
        EXPECT_EQ(slot->Corner.Y % Atlas::Padding, 0);
        // The picture starts one padding inside its slot, so the slot's corner and the picture's
        // corner differ.
        EXPECT_EQ(slot->Uv.Min * Atlas::PageSize, Vec2(slot->Corner.X, slot->Corner.Y) + Vec2::All(Atlas::Padding));
        // Placing a picture again returns the very same slot, which is why the uploads below
        // number one for each picture.
        EXPECT_EQ(atlas.Place(pictures.back()), slot);
    }
    EXPECT_EQ(atlas.TakeUploads().size(), std::size(sizes));
    // In rows they took 1848.
    EXPECT_LE(atlas.UsedHeight(0), 1200);

    // One pixel over the limit is refused, and so is a PixelTexture although its size would fit.
    EXPECT_EQ(atlas.Place(std::make_shared<Still>(Atlas::LargestPicture + 1, 8)), nullptr);
    EXPECT_EQ(atlas.Place(std::make_shared<PixelTexture>(8, 8)), nullptr);
}

} // namespace
} // namespace Tavelorin
