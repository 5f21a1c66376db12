// Drawing only what changed must show what drawing every frame whole would, in the screens where pictures come and
// go the most. A renderer of the test's own draws each frame both ways at the frame's end.
#include "engine/platform/Window.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Stage.h"
#include "engine/world/Camera.h"
#include "support/Journey.h"
#include "support/WindowPixels.h"

#include <iostream>

namespace Tavelorin::DadaradAdid {
namespace {

/// Paints each frame at its end, as the game's loop does, draws it part by part over the last one, and counts the
/// pixels in which that differs from the frame drawn whole.
class PartByPart final : public Component {
public:
    int WorstFrame = 0;
    int FramesOff = 0;
    int Frames = 0;

    void OnStart() override { StartRoutine(Watch()); }

private:
    Routine Watch() {
        for (;;) {
            co_await EndOfFrame();
            Measure();
        }
    }

    void Measure() {
        // A scene of its own starts on empty atlas pages, as the game's does.
        if (std::exchange(scene, Scenes::CurrentName()) != Scenes::CurrentName()) {
            atlas.Clear();
            before.Clear();
            renderer.ReleaseUnusedPictures();
        }
        if (GlyphAtlas::BeginFrame()) before.Clear();
        DrawList now;
        {
            Painter painter(now, atlas);
            if (const Camera* camera = Camera::Main()) camera->Paint(painter);
            Stage::Paint(painter);
        }
        const Vec2 size = Screen::Size();
        renderer.Draw(now, before, atlas, size, false);
        const int differing = DifferingPixels(WindowPixels(size), renderer.Capture(now, atlas, size));
        WorstFrame = std::max(WorstFrame, differing);
        FramesOff += differing > 0;
        // Each frame is drawn three times and read back twice, which takes long on a busy machine: a line a second of
        // the game's time shows how far the test has come.
        if (++Frames % 60 == 0) std::cout << Frames << " frames drawn both ways, " << FramesOff << " off" << std::endl;
        before = std::move(now);
    }

    Window window{Window::Kind::Offscreen, Screen::Size()};
    Renderer renderer;
    Atlas atlas;
    DrawList before;
    std::string scene;
};

class PartByPartJourney : public Journey {
protected:
    PartByPart& Watch() {
        SceneObject& watcher = SceneObject::Create("PartByPart");
        watcher.KeepAlive();
        return watcher.Add<PartByPart>();
    }

    static void Expect(const PartByPart& watch, std::string_view where) {
        EXPECT_EQ(watch.WorstFrame, 0) << where << ": " << watch.FramesOff << " of " << watch.Frames << " frames off";
    }
};

// Each part is a test of its own, reached without watching, so that the parts run side by side.
TEST_F(PartByPartJourney, ThePuzzleLobby) {
    Play("signin Mira");
    PartByPart& watch = Watch();
    Play("tap MahjongButton\nuntil-scene LobbyMahjong\nwait 2");
    Expect(watch, "lobby");
}

TEST_F(PartByPartJourney, ThePuzzleLevelSelect) {
    Play("signin Mira\ntap MahjongButton\nuntil-scene LobbyMahjong\nwait 2");
    PartByPart& watch = Watch();
    Play("tap StoryButton\nwait 3");
    Expect(watch, "level select");
}

TEST_F(PartByPartJourney, ADuelBoardAsItIsDealt) {
    Play("signin Mira\nscene GameMahjongBattle");
    PartByPart& watch = Watch();
    Play("until Fight");
    Expect(watch, "duel's deal");
}

TEST_F(PartByPartJourney, ADuelBoardWhileTilesTurn) {
    Play("signin Mira\nscene GameMahjongBattle\nuntil Fight");
    PartByPart& watch = Watch();
    Play("fight");
    Expect(watch, "duel's round");
}

} // namespace
} // namespace Tavelorin::DadaradAdid
