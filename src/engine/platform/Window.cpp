#include "engine/platform/Window.h"

#include "engine/core/Version.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few allocations in its globals, which look leaked once it is unloaded. So under the
// sanitizer no library is.
extern "C" int dlclose(void*) noexcept { return 0; }
// D-Bus, which SDL starts for a shown window and we never call, loses a kilobyte of its own, once.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace Tavelorin {
namespace {

/// Keys go by their place on the keyboard, so that W, A, S and D steer in any layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        default: return KeyNamed(SDL_GetScancodeName(code));
    }
}

/// Ctrl+V by the letter on the key, or by its place in a layout without Latin letters.
bool IsPaste(const SDL_Keysym& key) {
    return (key.mod & KMOD_CTRL) && (key.sym == SDLK_v || (key.scancode == SDL_SCANCODE_V && key.sym > SDLK_DELETE));
}

std::string ClipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool LosesPointer(const SDL_WindowEvent& change) {
    // A drag goes on outside the window.
    const bool held = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    return change.event == SDL_WINDOWEVENT_FOCUS_LOST || (change.event == SDL_WINDOWEVENT_LEAVE && !held);
}

template <class Failure = std::runtime_error>
[[noreturn]] void Fail(std::string problem) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Failure(std::move(problem));
}

/// A rasteriser on the processor copies each frame out of one buffer that it keeps. A graphics card's driver may keep
/// its buffer for a while and then, full screen say, take turns between several, so it is never relied on.
bool DrawsOnTheProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// Clears to a few shades that look black, swaps after each and reads the shade back. A driver that hands back another
/// buffer shows an older shade, or none, at least once.
bool SwapsKeepTheFrame(SDL_Window* window) {
    SDL_GL_SetSwapInterval(0);
    for (const GLubyte shade : {GLubyte(1), GLubyte(3), GLubyte(2)}) {
        glClearColor(shade / 255.f, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        GLubyte read[4] = {};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
        if (read[0] != shade) return false;
    }
    return true;
}

} // namespace

Window::Window(Kind kind, Vec2 size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Named, or a machine without a display would get an invisible window.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if ((kind == Kind::Shown && !hasDisplay) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail<NoDisplay>(NoDisplay::Line);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(AppName.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.X),
                              ToInt(size.Y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Fail(std::string("A window with OpenGL ES 3.0 could not be opened: ") + SDL_GetError());
    keepsFrame = kind == Kind::Shown && DrawsOnTheProcessor() && SwapsKeepTheFrame(window);
    synchronised = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

float Window::FramePeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return 1.f / (synchronised && mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

bool Window::IsVisible() const { return !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

bool Window::TakeDamage() { return std::exchange(damaged, false); }

Vec2 Window::ToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x + 0.5f, height - y - 0.5f) * PixelSize() / Vec2(width, height);
}

bool Window::PollEvents() {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) Handle(event);
    return any;
}

void Window::Handle(const SDL_Event& event) {
    using enum InputEvent::Kind;
    // The first finger arrives as a mouse of its own.
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT:
            damaged = true;
            if (LosesPointer(event.window)) Input::Post({PointerLost});
            break;
        case SDL_APP_LOWMEMORY: Platform::LowMemory.Raise(); break;
        case SDL_MOUSEMOTION:
            Input::Post(
                {PointerMove, ToScreen(event.motion.x, event.motion.y), event.motion.which == SDL_TOUCH_MOUSEID});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post({event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                         ToScreen(event.button.x, event.button.y), event.button.which == SDL_TOUCH_MOUSEID});
            break;
        case SDL_MOUSEWHEEL: Input::Post({Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_KEYDOWN:
            if (IsPaste(event.key.keysym)) return Input::Post({.What = Text, .Text = ClipboardText()});
            [[fallthrough]];
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode))
                Input::Post({.What = event.type == SDL_KEYUP ? KeyUp
                                     : event.key.repeat      ? KeyRepeat
                                                             : KeyDown,
                             .Pressed = *key});
            break;
        case SDL_TEXTINPUT: Input::Post({.What = Text, .Text = event.text.text}); break;
    }
}

bool Window::WaitForEvent(int milliseconds) const { return SDL_WaitEventTimeout(nullptr, milliseconds); }

void Window::SetTyping(bool typing) const {
    if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present() const { SDL_GL_SwapWindow(window); }

} // namespace Tavelorin
