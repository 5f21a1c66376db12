/*
 * Drives the shell's visual effects through simulated frames and reads the results back from the
 * scene objects they change. The tests hang an effect on a shared canvas, let game time pass with
 * Step, RunFor or RunUntil, and then compare positions, tints or child counts. Expected values
 * follow from elapsed game time, so the lengths of the runs and their order within a test matter.
 */
#include "engine/ui/Widgets.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/effects/AutoTextFit.h"
#include "shell/effects/CloudButtonReveal.h"
#include "shell/effects/FallingFX.h"
#include "shell/effects/PeekFx.h"
#include "shell/effects/ProceduralFogUI.h"
#include "shell/effects/TextureScroll.h"

#include "shell/effects/UIButtonFX.h"
#include "support/EngineTest.h"

#include <set>

namespace Tavelorin::DadaradAdid {
namespace {

class Effects : public EngineTest {
protected:
    SceneObject& canvas = CreateCanvas("Canvas", {}, 0).Object();
    const Sprite coin = MainLobbyButtonStyle::GoldCurrencySprite();
};

// Ten seconds give an offset of 0.2, or 0.02 a second. The five seconds at time scale 0 must add
// nothing; an effect on unscaled time would reach 0.3. Both components write to the same Uv, so
// each must leave the other's axis alone.
TEST_F(Effects, ScrollingFollowsGameTime) {
    RawImage& image = AddLayer(canvas, "Sky").Add<RawImage>();
    image.Object().Add<BGU>();
    image.Object().Add<BGU_Vertical>().moveDown = true;
    RunFor(10);
    Time::SetScale(0);
    RunFor(5);
    EXPECT_NEAR(image.Uv.Min.X, 0.2, 0.002);
    EXPECT_NEAR(image.Uv.Min.Y, -0.2, 0.002);
    EXPECT_NEAR(image.Uv.Width(), 1, 0.001);
}

TEST_F(Effects, ASlowScrollMovesOnByMoreThanHalfPixelsTenTimesASecondAndKeepsUp) {
    RawImage& image = AddLayer(canvas, "Clouds").Add<RawImage>();
    image.Object().Add<BGU>().speed = 0.005f;
    const float pixel = 1 / image.Object().WorldBounds().Width();
    // Guards the premise: if one frame's movement already reached half a pixel, the checks below
    // would not show that small steps are saved up.
    ASSERT_LT(0.005f / 60, pixel / 2);
    std::set<float> shown;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = image.Uv.Min.X;
        Step();
        if (image.Uv.Min.X != before) {
            EXPECT_GE(image.Uv.Min.X - before, pixel / 2 - 1e-6f) << "frame " << frame;
        }
        shown.insert(image.Uv.Min.X);
    }
    // Ten moves a second for two seconds make 20 new values, plus the starting one.
    EXPECT_LE(shown.size(), 21u);
    EXPECT_NEAR(image.Uv.Min.X, 0.01f, pixel / 2);
}

TEST_F(Effects, APeekPausesAtEachHeightAndNeverHangsTheFrame) {
    SceneObject& fox = canvas.CreateChild("Fox");
    PeekFx& peek = fox.Add<PeekFx>();
    // The waits add up, so the heights are read at 0.6, 1.7, 3.7 and 5.3 seconds. Only the first
    // pair names its type; the others take it from there.
    for (const auto& [wait, height] : {std::pair{0.6f, -3}, {1.1f, 0}, {2.f, -8}, {1.6f, -3}}) {
        RunFor(wait);
        EXPECT_FLOAT_EQ(fox.Position.Y, height);
    }
    // With every duration at zero a whole cycle takes no time, so a loop that runs until time is
    // used up would never leave the frame. Step has to return, with the fox at its hidden height.
    peek.firstMoveTime = peek.secondMoveTime = peek.hideMoveTime = 0;
    peek.pauseAtFirst = peek.pauseAtFull = peek.delayBetweenCycles = 0;
    peek.Play();
    Step();
    EXPECT_FLOAT_EQ(fox.Position.Y, -8);
}

TEST_F(Effects, FallingPicturesAreCappedAndRemoved) {
    SceneObject& area = AddLayer(canvas, "Area");
    FallingFX& falling = area.Add<FallingFX>();
    falling.sprites = {coin};
    falling.максимумОбъектов = 5;
    RunFor(3);
    ASSERT_EQ(area.ChildCount(), 5);
    // The Ref turns empty when its object is destroyed, which lets the wait end either on removal
    // or on a fall below -32. The check after it accepts only removal.
    const Ref<SceneObject> first = area.Child(0);
    RunUntil([&] { return !first || first->Position.Y < -32; }, 12);
    EXPECT_FALSE(first);

    falling.интервалСпавна = 0;
    Step();
    falling.SetEnabled(false);
    EXPECT_EQ(area.ChildCount(), 0);
}

TEST_F(Effects, SparklesFlashInsideTheButtonAndDoNotMultiplyInAClone) {
    SceneObject& button = AddImage(canvas, "Button", Color{0.98f, 0.5f, 0.5f}).Object();
    button.Size = {200, 30};
    button.Add<UIButtonFX>();
    const Image& sparkle = *button.Find("AutoSparkle_0")->Get<Image>();
    RunUntil([&] { return sparkle.Tint.A > 0.8f; }, 3);
    // The button reaches 100 to either side of its centre, so the sparkle keeps at least 18 away
    // from the ends.
    EXPECT_LE(std::abs(sparkle.Object().Position.X), 82);
    EXPECT_EQ(sparkle.Object().Position.Y, 0);
    RunUntil([&] { return button.Get<Image>()->Tint.G > 0.524f; }, 4);
    // Green has risen from 0.5 to over 0.524. Red, raised in the same proportion from 0.98, would
    // pass 1 and has to stop there.
    EXPECT_EQ(button.Get<Image>()->Tint.R, 1);
    // The clone brings copies of the children along, so an effect that added its own again would
    // end up with more than two.
    EXPECT_EQ(button.Clone(&canvas).ChildCount(), 2);
}

TEST_F(Effects, CloudsTakeTheirTargetAwayOnce) {
    Button& button = AddButton(canvas, "Button", {});
    button.Object().Position = {100, 50};
    CloudButtonReveal& reveal = canvas.CreateChild("Reveal").Add<CloudButtonReveal>();
    reveal.leftCloud = reveal.rightCloud = coin;
    reveal.coverAmount = 0;
    int completions = 0;
    // The second request arrives while the first is still playing, and only one completion may
    // come of both.
    for (int request = 0; request < 2; ++request)
        reveal.PlayForTarget(&button.Object(), &button, [&] { ++completions; });

    RunFor(0.45f);
    EXPECT_EQ(Scenes::FindObject("Cloud_Left")->Position, Vec2(100 - 430, 50));
    RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(button.Object().Scale, Vec2());
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(Scenes::FindObject("Cloud_Left"));
}

TEST_F(Effects, TextIsRefittedWhenItChanges) {
    Label& label = AddLabel(canvas, "Label", "Hi", 10);
    label.Object().Centre({}, {200, 60});
    label.Object().Add<AutoTextFit>();
    EXPECT_NEAR(label.FontSize, 42, 0.01);
    label.Text = "A text of several more words";
    Step();
    // The new text is fitted on the next frame, and has to shrink from 42 to get several lines
    // into a height of 60.
    EXPECT_THAT(label.FontSize, testing::AllOf(testing::Gt(16), testing::Lt(30)));
    EXPECT_LE(label.PreferredHeight(), 60.5f);
}

TEST_F(Effects, FogCrossesFadesAtTheFarEdgeAndComesRound) {
    ProceduralFogUI& fog = AddLayer(canvas, "Fog").Add<ProceduralFogUI>();
    fog.fogCount = 1;
    fog.moveSpeed = 900;
    fog.Rebuild();
    ASSERT_EQ(fog.Object().ChildCount(), 1);
    // Taken after Rebuild, which applies the fields set above. The same band is watched to the
    // end, so it has to return to the right side itself and not be replaced.
    const SceneObject& band = fog.Object().Child(0);
    const Color& puff = band.Child(0).Get<RawImage>()->Tint;
    EXPECT_GT(band.Position.X, 1800);

    RunUntil([&] { return band.Position.X < 0; }, 4);
    EXPECT_GT(puff.A, 0.02f);
    RunUntil([&] { return band.Position.X < -1700; }, 3);
    EXPECT_EQ(puff.A, 0);
    RunUntil([&] { return band.Position.X > 1800; }, 3);
}

TEST_F(Effects, SlowFogDriftsOnEveryThirdAmbientFrameAtItsOwnSpeed) {
    ProceduralFogUI& fog = AddLayer(canvas, "Fog").Add<ProceduralFogUI>();
    fog.fogCount = 1;
    // Without a random share the speed is exactly moveSpeed, which the distance check relies on.
    fog.randomSpeedRange = {0, 0};
    fog.Rebuild();
    const SceneObject& band = fog.Object().Child(0);
    const float start = band.Position.X;
    int moves = 0;
    for (float shown = start, frame = 0; frame < 120; ++frame) {
        Step();
        if (band.Position.X != shown) ++moves, shown = band.Position.X;
    }
    // 120 frames are two seconds. With 30 ambient frames a second, every third one gives 20 moves.
    // The distance may be off by one such move, a tenth of a second's drift.
    EXPECT_NEAR(moves, 20, 1);
    EXPECT_NEAR(start - band.Position.X, 2 * fog.moveSpeed, fog.moveSpeed * 3 / 30);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
