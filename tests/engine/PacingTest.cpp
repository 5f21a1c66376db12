#include "engine/render/Pacing.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Tavelorin {
namespace {

using Pacing = EngineTest;

constexpr Vec2 ScreenSize{1600, 720};

/// A still ground, a drifting petal under a panel that may move, and as many falling leaves as `leaves`.
DrawList PaintFrame(Atlas& atlas, float petalX, float panelX, int leaves = 3) {
    DrawList list;
    Painter painter(list, atlas);
    painter.Fill({{0, 0}, ScreenSize}, Color::Black);
    painter.Ambient = true;
    painter.Fill(Box::At(petalX, 300, 20, 20), Color::White);
    painter.Ambient = false;
    painter.Fill(Box::At(panelX, 100, 400, 200), Color{0.2f, 0.3f, 0.4f});
    painter.Ambient = true;
    for (int leaf = 0; leaf < leaves; ++leaf) painter.Fill(Box::At(60.f * leaf, 600, 16, 16), Color::White);
    return list;
}

TEST_F(Pacing, TellsAmbientMotionFromAnyOther) {
    Atlas atlas;
    const DrawList still = PaintFrame(atlas, 10, 500);
    EXPECT_EQ(ChangeBetween(still, PaintFrame(atlas, 10, 500)), Change::None);
    EXPECT_EQ(ChangeBetween(still, PaintFrame(atlas, 10.5f, 500)), Change::Ambient);
    EXPECT_EQ(ChangeBetween(still, PaintFrame(atlas, 10, 500, 5)), Change::Ambient);
    EXPECT_EQ(ChangeBetween(still, PaintFrame(atlas, 10, 500, 0)), Change::Ambient);
    EXPECT_EQ(ChangeBetween(still, PaintFrame(atlas, 10.5f, 501)), Change::Other);
    EXPECT_EQ(ChangeBetween({}, still), Change::Other);
}

/// How many of the frames that a loop at `hertz` paints in `seconds` the pacer shows.
int FramesShown(Change change, float hertz, bool afterInput = false, float seconds = 2) {
    FramePacer pacer;
    int shown = 0;
    for (int frame = 0; frame < ToInt(seconds * hertz); ++frame) {
        const double now = 1000 + frame / double(hertz);
        if (pacer.ShouldShow(change, now, 1 / hertz, afterInput)) pacer.Shown(now), ++shown;
    }
    return shown;
}

TEST_F(Pacing, AmbientMotionAloneIsShownThirtyTimesASecondAndAnythingElseAtOnce) {
    for (const float hertz : {60.f, 75.f, 120.f, 144.f}) {
        EXPECT_LE(FramesShown(Change::Ambient, hertz), 60) << "at " << hertz << " Hz";
        EXPECT_GE(FramesShown(Change::Ambient, hertz), 48) << "at " << hertz << " Hz";
        EXPECT_EQ(FramesShown(Change::Other, hertz), ToInt(2 * hertz)) << "at " << hertz << " Hz";
        EXPECT_EQ(FramesShown(Change::Ambient, hertz, true), ToInt(2 * hertz)) << "at " << hertz << " Hz";
        EXPECT_EQ(FramesShown(Change::None, hertz, true), 0) << "at " << hertz << " Hz";
    }
}

TEST_F(Pacing, SlowAmbientMotionMovesOnInStepsOfWholeFramesAtItsOwnSpeed) {
    // Pixels a second, pixels a step, the most frames a step, and the ambient frames between steps.
    const std::tuple<float, float, int, int> steps[] = {{16, 1, 2, 2}, {45, 1, 2, 1}, {500, 1, 2, 1}, {5, 1, 2, 2},
                                                        {27, 3, 3, 3}, {27, 3, 2, 2}, {0, 1, 2, 1}};
    for (const auto& [speed, pixels, most, frames] : steps)
        EXPECT_FLOAT_EQ(AmbientStepSeconds(speed, pixels, most), frames * AmbientFramePeriod) << speed << ' ' << pixels;

    // At 60 frames a second, a step of two ambient frames falls on every fourth, and no time is lost.
    AmbientSteps held;
    double moved = 0;
    int stepped = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float seconds = held.Advance(1 / 60.f, AmbientStepSeconds(16));
        if (seconds == 0) continue;
        EXPECT_EQ(frame % 4, 3) << "frame " << frame;
        moved += seconds, ++stepped;
    }
    EXPECT_EQ(stepped, 150);
    EXPECT_NEAR(moved, 10, 1e-3);
    EXPECT_FLOAT_EQ(AmbientStepStart(0.99f, 0.25f), 0.75f);
}

TEST_F(Pacing, AnObjectMarkedAmbientPaintsItselfAndItsChildrenSo) {
    SceneObject& canvas = CreateCanvas("Canvas", {}, 0).Object();
    SceneObject& fog = AddImage(canvas, "Fog", Color::White).Object();
    fog.Ambient = true;
    AddImage(fog, "Wisp", Color::White).Object().Position = {200, 0};
    AddImage(canvas, "Panel", Color::White).Object().Position = {-200, 0};
    Step();

    DrawList list;
    Atlas atlas;
    Painter painter(list, atlas);
    Stage::Paint(painter);
    std::vector<bool> ambient;
    for (const DrawList::Batch& batch : list.Batches) ambient.push_back(batch.Ambient);
    EXPECT_THAT(ambient, ElementsAre(true, false));
    EXPECT_EQ(list.Corners.size(), 12u);
    EXPECT_EQ(list.Batches[1].FirstCorner, 8);
}

} // namespace
} // namespace Tavelorin
