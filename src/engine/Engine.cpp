#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/CircleTrigger.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Pacing.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Interaction.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Stage.h"
#include "engine/world/Camera.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Tavelorin {
namespace {

using WallClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

/// Once nothing has moved for a while, the loop dozes between frames, ever more deeply. Input wakes it at once.
constexpr int StillFramesBeforeDozing = 30;
constexpr int StillFramesBeforeDeepDozing = 70;
/// For this many frames after input every frame is shown, so that what the input sets going answers at the full rate
/// even where it is drawn among ambient motion.
constexpr int FramesShownAfterInput = 30;

std::int64_t wakefulFrame = -1;

int DozeMilliseconds(std::int64_t stillFrames) {
    if (stillFrames < StillFramesBeforeDozing || Http::InFlight() > 0 || wakefulFrame == Time::Frame()) return 0;
    return stillFrames < StillFramesBeforeDeepDozing ? 50 : 200;
}

std::atomic<bool> quitting = false;
bool batch = false;

} // namespace

struct Engine::State {
    std::optional<Window> Display;
    std::optional<Renderer> Rasteriser;
    Atlas Pictures;
    DrawList Frame;
    DrawList OnScreen;
    FramePacer Pacer;

    void Open(Window::Kind kind, Vec2 size) {
        Display.emplace(kind, size);
        Rasteriser.emplace();
    }

    /// Shows the painted frame, unless it looks like the one on screen or the pacer lets it wait. Says whether it
    /// differs from the one on screen.
    bool Present(WallClock::time_point began, bool afterInput) {
        const Change change = Display->TakeDamage() ? Change::Other : ChangeBetween(OnScreen, Frame);
        const double now = std::chrono::duration<double>(began.time_since_epoch()).count();
        if (!Pacer.ShouldShow(change, now, Display->FramePeriod(), afterInput)) return change != Change::None;
        Rasteriser->Draw(Frame, OnScreen, Pictures, Screen::Size(), Display->KeepsFrameAcrossSwaps());
        Display->Present();
        Pacer.Shown(now);
        std::swap(Frame, OnScreen);
        return true;
    }

    void ForgetPictures() {
        Pictures.Clear();
        OnScreen.Clear();
        if (Rasteriser) Rasteriser->ReleaseUnusedPictures();
    }
};

Engine::Engine(EngineConfig config) : state(std::make_unique<State>()) {
    if (!Files::SetDataFolder(config.DataFolder))
        throw std::runtime_error(fmt::format("The data folder {} cannot be written to.", config.DataFolder.string()));
    if (config.Display == DisplayMode::Window) state->Open(Window::Kind::Shown, config.WindowSize);

    quitting = false;
    if (config.Display != DisplayMode::Offscreen)
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Quit(); });
    batch = config.Display == DisplayMode::Batch;
    Screen::Resize(state->Display ? state->Display->PixelSize() : config.WindowSize);
    Mixer::SetEnabled(config.Display == DisplayMode::Window);
    Random::Seed(config.Seed);
    Time::Reset();
    Preferences::Load();
    AssetCatalogue::Configure(Resources::Folder(), config.ContentUrl);

    const std::string firstScene = config.SceneList.at(0).Name;
    SceneLoader::SetList(std::move(config.SceneList));
    for (const auto& hook : config.BeforeFirstScene) Guarded(hook);
    if (!Scenes::IsLoadPending()) Scenes::Load(firstScene);
    SceneLoader::LoadPending();
    for (const auto& hook : config.AfterFirstScene) Guarded(hook);
}

Engine::~Engine() {
    quitting = true;
    Lifecycle::DestroyEverything();
    Scheduler::Clear();
    Stopped.Raise();
    Scenes::Loaded.Clear();
    Http::Shutdown();
    Preferences::Unload();
    Mixer::SetEnabled(false);
    Interaction::Reset();
    Input::Reset();
    GlyphAtlas::Clear();
}

void Engine::Simulate(float seconds) {
    Time::Advance(seconds);
    Http::Pump();
    for (const InputEvent& event : Input::BeginFrame()) Interaction::Dispatch(event);
    Lifecycle::StartDue();
    Lifecycle::Update();
    Scheduler::ResumeDue();
    CircleTrigger::Step();
    // Again, so that nothing made during this frame is drawn before it has started.
    Lifecycle::StartDue();
    Lifecycle::LateUpdate();
    Layout::RebuildAll();
    Lifecycle::ReportResizes();
}

void Engine::FinishFrame() {
    Scheduler::ResumeAtEndOfFrame();
    Lifecycle::FinishDestruction();
    if (SceneLoader::LoadPending()) state->ForgetPictures();
}

void Engine::Step(float seconds) {
    Simulate(seconds);
    FinishFrame();
}

int Engine::Paint() {
    // A quad that kept its corners may show another glyph now, so the whole frame is drawn again.
    if (GlyphAtlas::BeginFrame()) state->OnScreen.Clear();
    state->Frame.Clear();
    Painter painter(state->Frame, state->Pictures);
    if (const Camera* camera = Camera::Main()) camera->Paint(painter);
    Stage::Paint(painter);
    return static_cast<int>(state->Frame.Batches.size());
}

void Engine::Upload() {
    if (!state->Display) state->Open(Window::Kind::Offscreen, {16, 16});
    Paint();
    state->Rasteriser->Upload(state->Frame, state->Pictures);
}

Bitmap Engine::Screenshot() {
    Upload();
    return state->Rasteriser->Capture(state->Frame, state->Pictures, Screen::Size());
}

void Engine::Run() {
    Window* window = state->Display ? &*state->Display : nullptr;
    auto nextFrame = WallClock::now();
    auto elapsed = [last = nextFrame]() mutable {
        const auto now = WallClock::now();
        return FloatSeconds(now - std::exchange(last, now)).count();
    };

    for (std::int64_t stillFrames = 0, framesSinceInput = 0; !quitting && !(window && window->IsClosed());
         ++stillFrames, ++framesSinceInput) {
        const auto began = WallClock::now();
        if (window && window->PollEvents()) {
            Screen::Resize(window->PixelSize());
            stillFrames = framesSinceInput = 0;
        }
        Simulate(elapsed());
        if (window && window->IsVisible()) {
            window->SetTyping(Interaction::IsTyping());
            Paint();
            if (state->Present(began, framesSinceInput < FramesShownAfterInput)) stillFrames = 0;
        }
        FinishFrame();

        // Decoding pictures leaves megabytes of free heap behind; a still moment is the time to return them.
        if (stillFrames == StillFramesBeforeDeepDozing) Platform::ReleaseFreeMemory();
        const FloatSeconds period(window ? window->FramePeriod() : 1 / 60.f);
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<WallClock::duration>(period), WallClock::now());
        if (const int doze = window ? DozeMilliseconds(stillFrames) : 0; doze == 0)
            std::this_thread::sleep_until(nextFrame);
        else if (window->WaitForEvent(doze)) {
            Step(elapsed()); // The time slept passes before the input, or what the input starts would skip ahead.
            framesSinceInput = -1;
        }
    }
}

void Engine::StayAwake() { wakefulFrame = Time::Frame(); }
void Engine::Quit() { quitting = true; }
bool Engine::IsBatch() { return batch; }

} // namespace Tavelorin
