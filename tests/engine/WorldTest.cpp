/*
 * Places objects in a world, moves them between steps and checks what their triggers met and what
 * the camera drew. Probes collect the names of the triggers they meet, so the lists show both
 * which contacts were reported and how often. Contacts are found during Step along the whole way
 * since the last one, not just at the end point. The last test reads single pixels of a screenshot
 * at world positions converted by the camera.
 */
#include "engine/physics/CircleTrigger.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Tavelorin {
namespace {

/// Notes the names of what its trigger meets.
struct Probe : Component, TriggerHandler {
    std::vector<std::string> Met;
    bool LeavesAtFirstContact = false;

    void OnTriggerEnter(CircleTrigger& other) override {
        Met.push_back(other.Name());
        // Deactivates itself in the middle of the report, which must stop the contacts still to
        // come in the same step.
        if (LeavesAtFirstContact) Object().SetActive(false);
    }
};

Probe& AddProbe(std::string name, Vec2 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Position = position;
    object.Add<CircleTrigger>();
    return object.Add<Probe>();
}

using World = EngineTest;

TEST_F(World, AContactIsReportedToBothOnceForEachMeeting) {
    Probe &still = AddProbe("Still", {0, 0}), &visitor = AddProbe("Visitor", {3, 0});
    // The radii add up to 1. The visitor touches at 0.9, stays in touch at 0, parts at 2 and
    // touches again at 0.5, which makes two meetings.
    for (const float x : {1.1f, 0.9f, 0.f, 2.f, 3.f, 0.5f}) {
        visitor.Object().Position.X = x;
        Step();
    }
    EXPECT_THAT(still.Met, ElementsAre("Visitor", "Visitor"));
    EXPECT_THAT(visitor.Met, ElementsAre("Still", "Still"));
}

TEST_F(World, ARadiusScalesWithTheLargerAxisAndLayersFilter) {
    Probe& tall = AddProbe("Tall", {0, 0});
    // The larger axis, 4, makes the radius 4 × 0.5 = 2. With the other's 0.5 the reach is 2.5, so
    // 2.4 touches and 2.6 does not.
    tall.Object().Scale = {0.1f, 4};
    tall.Object().Get<CircleTrigger>()->Meets = 1;
    AddProbe("Near", {2.4f, 0});
    AddProbe("Far", {-2.6f, 0});
    // Well within reach at distance 1, but on a layer that the tall one does not meet.
    AddProbe("OtherLayer", {0, 1}).Object().Get<CircleTrigger>()->Layer = 2;
    Step();
    EXPECT_THAT(tall.Met, ElementsAre("Near"));
}

TEST_F(World, AFastTriggerMeetsWhatIsFirstOnItsWayAndNothingOnceDeactivated) {
    Probe& behind = AddProbe("Behind", {8, 0});
    AddProbe("InFront", {4, 0.5f});
    AddProbe("Beside", {2, 1.2f});
    Probe& shot = AddProbe("Shot", {0, 0});
    shot.LeavesAtFirstContact = true;
    // Jumps across everything in one step. InFront lies 0.5 off the path and is touched; Beside
    // lies 1.2 off, beyond the reach of 1; Behind would be touched later, but the shot is gone by
    // then.
    shot.Object().Position.X = 20;
    Step();
    EXPECT_THAT(shot.Met, ElementsAre("InFront"));
    EXPECT_THAT(behind.Met, IsEmpty());

    // Coming back elsewhere is no movement.
    shot.Object().Position.X = -5;
    // The straight way from the old place to -5 crosses both InFront and Behind. Activation must
    // therefore start afresh from the new place.
    shot.Object().SetActive(true);
    Step();
    EXPECT_THAT(shot.Met, ElementsAre("InFront"));
}

TEST_F(World, TheCameraShowsSpritesInOrderAndATrailThatFades) {
    constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().Position = {10, 0};
    camera.OrthographicSize = 6;
    camera.Background = Blue;
    // The size is half the visible height, so 720 pixels span 12 units at 60 pixels each. Pixel
    // 860 lies 60 right of the middle at 800, which is one unit, and 720 is the upper edge.
    EXPECT_LT(Distance(camera.ScreenToWorld({860, 720}), {11, 6}), 1e-4f);

    const auto addBar = [](Color tint, float rotation, int order) -> SceneObject& {
        SpriteRenderer& bar = SceneObject::Create("Bar").Add<SpriteRenderer>();
        bar.Tint = tint;
        bar.SortingOrder = order;
        bar.Object().Position = {10, 0};
        bar.Object().Scale = {4, 1};
        bar.Object().Rotation = rotation;
        return bar.Object();
    };
    // The red bar stands upright across the green one. It is created first but has the higher
    // order, so it must cover the green where they cross.
    addBar(Red, 90, 1);
    addBar(Green, 0, 0);
    TrailRenderer& trail = SceneObject::Create("Comet").Add<TrailRenderer>();
    trail.Duration = 0.2f;
    // The comet rests at 0 and at 4. The point checked later, at 2, is coloured just by the trail
    // drawn between them.
    for (const float x : {0.f, 4.f}) {
        trail.Object().Position = {x, 3};
        Step();
    }

    const auto colorAt = [&](const Bitmap& shot, Vec2 point) {
        const Vec2 pixel = camera.WorldToScreen().Point(point);
        return shot.At(ToInt(pixel.X), ToInt(pixel.Y));
    };
    const Bitmap shot = GetPlayer().GetEngine().Screenshot();
    // The four points are the crossing, the upright arm, the flat arm and a corner that neither
    // bar covers.
    EXPECT_EQ(colorAt(shot, {10, 0}), Pixel::From(Red));
    EXPECT_EQ(colorAt(shot, {10, 1.5f}), Pixel::From(Red));
    EXPECT_EQ(colorAt(shot, {11.5f, 0}), Pixel::From(Green));
    EXPECT_EQ(colorAt(shot, {11.5f, 1.5f}), Pixel::From(Blue));
    EXPECT_EQ(colorAt(shot, {2, 3}), Pixel::From(Color::White));

    // Longer than the trail's duration of 0.2 seconds, so nothing of it may remain.
    RunFor(0.3f);
    EXPECT_EQ(colorAt(GetPlayer().GetEngine().Screenshot(), {2, 3}), Pixel::From(Blue));
}

} // namespace
} // namespace Tavelorin
