/*
 * Walks an avatar through the two districts while the world server stays silent, and checks where
 * it appears, how far it may go, how it is tinted and what is left after leaving. Input goes
 * through the same taps and keys as a player's, and simulated time is run on until the effect is
 * due. The last test needs no silent server and checks how district names and scene names are
 * looked up.
 */
#include "engine/ui/Widgets.h"
#include "engine/world/Camera.h"
#include "world/ClusterSceneController.h"
#include "world/ClusterWorldRuntime.h"
#include "world/WorldFixture.h"
#include "world/avatar/ClusterLocalAvatar.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

/// Elysium, with a world server that never answers.
class OfflineWorld : public SharedWorld {
protected:
    // The listening peer is a member, so it exists and has its port before this body runs. It is
    // not polled here, which leaves the client's call unanswered.
    OfflineWorld() {
        Start({.Port = std::to_string(silent.Endpoint->LocalPort())});
        GoTo("ClusterElysium");
    }

    static Vec2& Position() { return ClusterLocalAvatar::LocalAvatar->Object().Position; }
    static Color Tint() { return BodyOf(*ClusterLocalAvatar::LocalAvatar).Tint; }

    // Five seconds are enough for the walks made here, so the callers can check the place of
    // arrival.
    void WalkTo(Vec2 place) {
        GetPlayer().TapAt(Camera::Main()->WorldToScreen().Point(place));
        RunFor(5);
    }

    RawPeer silent = RawPeer::Listening();
};

TEST_F(OfflineWorld, AnAvatarComesAfterTwelveSecondsAndWalksThroughThePortal) {
    // The two runs, 11.8 and then 0.4 seconds, straddle the twelve-second mark: no avatar before
    // it, one at the spawn after it.
    RunFor(11.8f);
    EXPECT_FALSE(ClusterLocalAvatar::LocalAvatar);
    EXPECT_FALSE(RealtimeNetworkBootstrap::I->IsClientStarted());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("does not answer")));
    RunFor(0.4f);
    EXPECT_EQ(Position(), Vec2(-7.4f, 3.4f));

    // The target lies far outside the district, so the walk ends at its corner, (-9, -4.8), with a
    // small tolerance for stopping short.
    WalkTo({-40, -40});
    EXPECT_LE(Distance(Position(), {-9, -4.8f}), 0.12f);
    EXPECT_LT(Distance(Camera::Main()->Object().Position, Position()), 0.01f);

    const Vec2 corner = Position();
    Input::Post({.What = InputEvent::Kind::KeyDown, .Pressed = Key::Up});
    // Up is held while D is pressed for a second. The diagonal must be no faster than a straight
    // walk: 4.5 / √2 gives about 3.18 units along X.
    GetPlayer().Press(Key::D, 1);
    Input::Post({.What = InputEvent::Kind::KeyUp, .Pressed = Key::Up});
    EXPECT_NEAR(Position().X - corner.X, 4.5f / std::sqrt(2.f), 0.01f);

    WalkTo(ClusterWorldRuntime::portalPosition);
    EXPECT_EQ(Scenes::CurrentName(), "ClusterSlums");
    EXPECT_FALSE(ClusterLocalAvatar::LocalAvatar);
    RunFor(12);
    EXPECT_EQ(Position(), Vec2(-7.4f, -3.5f));
    WalkTo(ClusterWorldRuntime::portalPosition);
    EXPECT_EQ(Scenes::CurrentName(), "ClusterElysium");
}

TEST_F(OfflineWorld, ATapOnTheInterfaceStartsNoWalkEvenWhenItClosesItsWindow) {
    ClusterLocalAvatar::Create("elysium");
    Button& window = AddButton(Canvas::OfScene()->Object(), "Window", {});
    window.Clicked.Add([&] { window.Object().Destroy(); });
    // Both events are queued before a frame runs. The click destroys the button, yet the same tap
    // must not then count as one on the ground beneath.
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
        Input::Post({kind, Screen::Size() / 2});
    RunFor(1);
    EXPECT_FALSE(Scenes::FindObject("Window"));
    EXPECT_EQ(Position(), GetClusterSpawn("elysium"));
}

TEST_F(OfflineWorld, TheTrianglesGiveTheirArchetypeWithinTheirReach) {
    ClusterLocalAvatar::Create("elysium");
    // The reach ends between Y 3 and 2.8 on the left. At (0, 2.1) the male tint stays, since a
    // look once taken is kept until another triangle gives its own.
    const std::pair<Vec2, Color> steps[] = {{{-2.1f, 3}, AvatarLook::OwnTint},
                                            {{-2.1f, 2.8f}, AvatarLook::MaleTint},
                                            {{0, 2.1f}, AvatarLook::MaleTint},
                                            {{2.1f, 2.1f}, AvatarLook::FemaleTint}};
    for (const auto& [place, tint] : steps) {
        Position() = place;
        Step();
        EXPECT_EQ(Tint(), tint) << place.X << ", " << place.Y;
    }
}

TEST_F(OfflineWorld, EveryShapeOfBothDistrictsHasItsPicture) {
    // The first tap leads to the slums and the second back to Elysium, so both districts are
    // looked through, hidden shapes included.
    for (const char* wayOut : {"GO TO CLUSTERSLUMS", "GO TO CLUSTERELYSIUM"}) {
        Tap(wayOut);
        const auto shapes = Scenes::FindAll<SpriteRenderer>(Search::WithInactive);
        EXPECT_GT(shapes.size(), 10u);
        for (const SpriteRenderer* shape : shapes) EXPECT_TRUE(shape->Picture) << shape->Object().Path();
    }
}

TEST_F(OfflineWorld, AVisitLeavesNothingBehind) {
    const Ref<RealtimeNetworkBootstrap> network = RealtimeNetworkBootstrap::I;
    Tap("GO TO CLUSTERSLUMS");
    // The bootstrap outlives a change of district, but not the return to the main scene.
    EXPECT_TRUE(network);
    Tap("MAIN");
    EXPECT_FALSE(RealtimeNetworkBootstrap::I);
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(SharedWorld, DistrictsAreFoundInAnyCaseAndUnknownOnesAreRefused) {
    Start({});
    EXPECT_EQ(ClusterService::TryGetSceneClusterId("clusterSLUMS"), "slums");
    EXPECT_EQ(ClusterService::TryGetSceneClusterId("Main"), "");

    SceneObject& stray = SceneObject::Create("Stray");
    // Kept inactive until clusterId is set, so that the controller wakes with the unknown id.
    stray.SetActive(false);
    stray.Add<ClusterSceneController>().clusterId = "harbour";
    stray.SetActive(true);
    EXPECT_FALSE(stray.Get<ClusterWorldRuntime>());
    EXPECT_FALSE(Scenes::FindObject("ClusterScenePanel"));

    ClusterService::LoadCluster("harbour");
    ClusterService::LoadScene(" ");
    ClusterService::LoadScene("Harbour");
    EXPECT_FALSE(Scenes::IsLoadPending());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[ClusterService] Unknown cluster id 'harbour'.", "[ClusterService] Scene name is empty.",
                            "[ClusterService] Scene 'Harbour' is not in Build Settings."));
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Clusters
