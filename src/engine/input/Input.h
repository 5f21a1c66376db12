#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Home, End,
    Count
};
// clang-format on

/// "A", "Left", "Space"... in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// One thing that the player did. There is one pointer: the mouse or the first finger.
struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        /// It has left the window, or another window has taken it: whatever it held is let go, with no click or drop.
        PointerLost,
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        /// Typed or pasted.
        Text,
    };

    Kind What;
    /// The pointer in screen pixels; for the wheel, the notches turned (y is positive away from the player).
    Vec2 Position;
    bool IsTouch = false;
    Key Pressed = Key::Count;
    std::string Text;
};

/// The raw state of keys and pointer, whatever the interface has done with them. "Was" means: in this frame.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);

Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool IsPointerTouch();

/// Queues an event for the next frame. The window and the driver both come in here.
void Post(InputEvent event);
/// Applies the queued events, and returns them for the interface.
std::vector<InputEvent> BeginFrame();
void Reset();

} // namespace Input
} // namespace Tavelorin
