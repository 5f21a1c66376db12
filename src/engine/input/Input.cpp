/*
 * Keeps one shared state of keys and pointer and moves it on a frame at a time. Post only queues
 * an event; BeginFrame clears the presses of the last frame, applies the queue in order and hands
 * the same events back. Between two calls of BeginFrame the queries therefore give steady answers,
 * unless Reset wipes everything.
 */
#include "engine/input/Input.h"

#include "engine/core/Strings.h"

#include <array>
#include <utility>

namespace Tavelorin {
namespace {

/// A key or the pointer's button.
struct Switch {
    bool Held = false;
    bool Pressed = false;

    void Set(bool down) {
        // Only a change from up to down is a press. It stays set when the release follows in the
        // same frame: down, then up leaves Held false but Pressed true, so a quick tap is not
        // lost.
        Pressed |= down && !Held;
        Held = down;
    }
};

struct State {
    std::array<Switch, static_cast<int>(Key::Count)> Keys;
    Switch Pointer;
    Vec2 PointerPosition;
    bool IsTouch = false;
    std::vector<InputEvent> Queue;
} state;

Switch& SwitchOf(Key key) { return state.Keys.at(static_cast<int>(key)); }

void Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.What == KeyDown || event.What == KeyUp) SwitchOf(event.Pressed).Set(event.What == KeyDown);
    if (event.What == PointerDown || event.What == PointerUp || event.What == PointerLost)
        state.Pointer.Set(event.What == PointerDown);
    // A wheel event carries notches in Position, so it must not move the pointer; a lost pointer
    // keeps its last place.
    if (event.What == PointerDown || event.What == PointerUp || event.What == PointerMove) {
        state.PointerPosition = event.Position;
        state.IsTouch = event.IsTouch;
    }
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::string_view afterLetters[] = {"left",   "right",     "up",     "down", "space", "enter",
                                                 "escape", "backspace", "delete", "home", "end"};
    constexpr int letters = static_cast<int>(Key::Left);
    // Catches a name too many or too few, but not a wrong order: the names must follow the enum
    // from Left on. "space" is entry 4, giving 26 + 4, Key::Space.
    static_assert(letters + std::size(afterLetters) == static_cast<int>(Key::Count));

    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Key(lower[0] - 'a');
    const auto found = std::ranges::find(afterLetters, lower);
    return found == std::end(afterLetters) ? std::nullopt : std::optional(Key(letters + (found - afterLetters)));
}

bool Input::IsHeld(Key key) { return SwitchOf(key).Held; }
bool Input::WasPressed(Key key) { return SwitchOf(key).Pressed; }

Vec2 Input::PointerPosition() { return state.PointerPosition; }
bool Input::IsPointerHeld() { return state.Pointer.Held; }
bool Input::WasPointerPressed() { return state.Pointer.Pressed; }
bool Input::IsPointerTouch() { return state.IsTouch; }

void Input::Post(InputEvent event) {
    // A fast mouse reports many times a frame; only where it got to matters.
    const auto isMove = [](const InputEvent& other) { return other.What == InputEvent::Kind::PointerMove; };
    // Only neighbouring moves merge, so a click between two moves still happens where the pointer
    // was.
    if (isMove(event) && !state.Queue.empty() && isMove(state.Queue.back())) state.Queue.pop_back();
    state.Queue.push_back(std::move(event));
}

std::vector<InputEvent> Input::BeginFrame() {
    state.Pointer.Pressed = false;
    for (Switch& key : state.Keys) key.Pressed = false;
    for (const InputEvent& event : state.Queue) Apply(event);
    return std::exchange(state.Queue, {});
}

void Input::Reset() { state = {}; }

} // namespace Tavelorin
