/*
 * Applies the two visual kits to plain images and buttons and checks the pictures, tints and
 * caption limits they leave behind. The same button goes through both kits in turn, so the second
 * has to override what the first set.
 */
#include "engine/ui/Widgets.h"
#include "shell/BattlePopupStyle.h"
#include "shell/MainLobbyButtonStyle.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Theme = EngineTest;

TEST_F(Theme, EveryPictureOfTheHubsKitIsShipped) {
    SceneObject& root = SceneObject::Create("Root");
    using namespace MainLobbyButtonStyle;
    for (const auto apply : {ApplyAvatarCard, ApplyMainFrame, ApplyProfileWindow, ApplyStoreBankWindow}) {
        // Starts black, so that a white tint afterwards proves the style reset it.
        Image& image = AddImage(root, "Image", Color::Black);
        apply(image);
        EXPECT_TRUE(image.Picture);
        EXPECT_EQ(image.Tint, Color::White);
    }
    EXPECT_TRUE(GoldCurrencySprite() && AmetistCurrencySprite());
}

TEST_F(Theme, CaptionsShrinkWithinEachKitsBounds) {
    Button& button = AddButton(SceneObject::Create("Root"), "Button", {}, "Play", 40);
    const Label& label = LabelOf(button);
    MainLobbyButtonStyle::Apply(button, false);
    EXPECT_FLOAT_EQ(label.MinFontSize, 22);
    // The false argument hides the caption, yet its size limit has been set all the same.
    EXPECT_FALSE(label.Object().IsActive());

    // A width of 250 or a height of 70 is each enough for the wide margin; 240 by 60 has neither.
    for (const auto& [size, margin] : {std::pair<Vec2, float>{{240, 60}, 22}, {{250, 60}, 34}, {{100, 70}, 34}}) {
        button.Object().Size = size;
        ImageOf(button).Tint = Color::Black;
        ASSERT_TRUE(BattlePopupStyle::ApplyButton(button, true));
        EXPECT_EQ(label.Margin.Left, margin);
    }
    // The popup kit's bound replaces the earlier 22, still for a caption of size 40.
    EXPECT_FLOAT_EQ(label.MinFontSize, 23.2f);
    // Unlike the hub's window styles, this one keeps the tint it finds.
    EXPECT_EQ(ImageOf(button).Tint, Color::Black);
    EXPECT_EQ(ImageOf(button).Picture.Region, Box::At(67, 373, 1431, 339));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
