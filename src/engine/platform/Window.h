#pragma once

#include "engine/core/Geometry.h"

#include <stdexcept>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace Tavelorin {

/// There is no screen to show a window on, so that a program may say what else it offers.
struct NoDisplay : std::runtime_error {
    /// Its one line, which the benchmark's empty window prints too.
    static constexpr const char* Line = "There is no display to open a window on.";

    using std::runtime_error::runtime_error;
    /// The line and what to do about it, for a program that was started as `command`.
    static std::string Advice(std::string_view command) {
        return std::string(Line) + " Without a screen, start it on a virtual one (xvfb-run -a " + std::string(command) +
               ")";
    }
};

/// The window with its OpenGL ES 3.0 context, and the source of the player's input.
class Window {
public:
    enum class Kind { Shown, Offscreen };

    /// Throws `NoDisplay`, with one clear line, when there is no display.
    Window(Kind kind, Vec2 size);
    Window(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    /// The seconds between two frames: the display's, or a sixtieth without vertical sync.
    float FramePeriod() const;
    bool IsVisible() const;
    bool IsClosed() const { return closed; }
    /// Whether the system has asked for the contents again since the last call.
    bool TakeDamage();
    /// Whether what was drawn before a swap is still there after it, so that a frame may be drawn over the last one.
    /// Only a rasteriser on the processor is trusted with it, and only once it has shown it when the window opens.
    bool KeepsFrameAcrossSwaps() const { return keepsFrame; }

    /// Posts what the player has done to `Input`, and says whether there was anything.
    bool PollEvents();
    /// False when the time ran out.
    bool WaitForEvent(int milliseconds) const;
    /// Turns text entry, and a touch screen's keyboard, on or off.
    void SetTyping(bool typing) const;
    void Present() const;

private:
    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool synchronised = false;
    bool closed = false;
    bool damaged = true;
    bool keepsFrame = false;
};

} // namespace Tavelorin
