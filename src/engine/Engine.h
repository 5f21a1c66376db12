#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

#include <filesystem>

namespace Tavelorin {

enum class DisplayMode {
    Window,
    /// No window and no sound. A graphics context is made only if a screenshot is asked for.
    Offscreen,
    /// No window, drawing or sound at all.
    Batch,
};

struct EngineConfig {
    std::filesystem::path DataFolder;
    DisplayMode Display = DisplayMode::Window;
    Vec2 WindowSize{1600, 720};
    std::uint64_t Seed = 0;
    /// Where the asset catalogue looks for newer content; empty for nowhere.
    std::string ContentUrl;
    /// The first one opens at the start.
    std::vector<SceneEntry> SceneList;
    std::vector<std::function<void()>> BeforeFirstScene;
    /// After the first scene's components are created and its loaded event is raised, before they start.
    std::vector<std::function<void()>> AfterFirstScene;
};

/// Owns the world and turns it, frame by frame. One exists at a time.
class Engine {
public:
    /// Raised when an engine has destroyed all its objects. Static state that a fresh process would not have is reset
    /// here, so that a test can start the game again.
    static inline Event<> Stopped;

    /// Loads the first scene. Throws, with one clear line, when there is no display or the data folder is unwritable.
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Plays by the wall clock until the window closes, a signal arrives or `Quit` is called.
    void Run();

    /// One frame of `seconds`, without painting.
    void Step(float seconds);
    /// Turns the scene into batches without rasterising them, and returns how many draw calls they make.
    int Paint();
    /// Paints, and loads the pictures that the frame shows onto the graphics card.
    void Upload();
    Bitmap Screenshot();

    /// Keeps the loop from dozing after this frame, however still the screen is: others are waiting for it.
    static void StayAwake();
    /// Ends the program after this frame.
    static void Quit();
    static bool IsBatch();

private:
    struct State;

    void Simulate(float seconds);
    void FinishFrame();

    std::unique_ptr<State> state;
};

} // namespace Tavelorin
