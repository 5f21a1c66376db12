/*
 * Turns taps, drags, typing and targets given as text into posted input events and engine frames.
 * Everything that takes time goes through Step, which chooses between simulated and wall-clock
 * time and is also where a stop signal breaks in. Input is posted first and then stepped, so that
 * a frame can take it up. Targets are looked up among the active objects at the moment of the
 * call, and Aim adds a hit test to that.
 */
#include "drive/Player.h"

#include "drive/Slowness.h"
#include "drive/StopSignals.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/ui/Interaction.h"
#include "engine/ui/Label.h"

#include <thread>

namespace Tavelorin {
namespace {

constexpr int DragFrames = 8;

// Input counts y from the top, the screen from the bottom: "100,50" with a height of 1080 becomes
// (100, 1030). Anything but two integers gives nullopt and is then looked up as a name.
std::optional<Vec2> ParsePoint(std::string_view target) {
    const std::vector<std::string> numbers = Split(target, ',');
    if (numbers.size() != 2 || !ParseInt(numbers[0]) || !ParseInt(numbers[1])) return std::nullopt;
    return Vec2(*ParseInt(numbers[0]), Screen::Height() - *ParseInt(numbers[1]));
}

std::optional<std::string> TextOn(const SceneObject& object) {
    const Label* label = object.Get<Label>();
    return label && label->IsEnabled() ? std::optional(label->PlainText()) : std::nullopt;
}

/// Objects by name first, then labels by text.
std::vector<SceneObject*> Candidates(std::string_view target) {
    std::vector<SceneObject*> named, captioned;
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        // The slash in front makes the match start at a whole path segment: "Button" finds
        // "Main/Button" but not "Main/OkButton". It also lets a full path match.
        if (('/' + object.Path()).ends_with('/' + std::string(target))) named.push_back(&object);
        if (TextOn(object) == target) captioned.push_back(&object);
        return false;
    });
    named.insert(named.end(), captioned.begin(), captioned.end());
    if (named.empty()) throw DriveError(fmt::format("no active object or label is called \"{}\"", target));
    return named;
}

bool IsReachable(SceneObject& target) {
    const Vec2 centre = target.WorldBounds().Centre();
    SceneObject* hit = Interaction::HitTest(centre);
    if (!hit) return false;
    // A caption takes no hits itself: the press is meant for what it is written on.
    const Label* caption = target.Get<Label>();
    // A hit on a child of the target counts, such as an icon on a button.
    return hit->IsWithin(target) ||
           (caption && !caption->TakesHits && target.Parent() && hit->IsWithin(*target.Parent()));
}

} // namespace

void Player::Step(int frames) {
    for (; frames > 0; --frames) {
        StopSignals::ThrowIfArrived();
        if (pace == Pace::Simulated) {
            // No frame runs until every request has been answered or has failed, so the network's
            // speed costs no simulated time. Pumping again after each wait takes in what has
            // arrived.
            for (Http::Pump(); Http::InFlight() > 0; Http::Pump()) Http::WaitForActivity(20);
            engine.Step(FrameSeconds);
            continue;
        }
        // After a frame that took longer than FrameSeconds this returns at once. The engine is
        // given the time that really passed, so a late frame is made up by a longer step and not
        // by extra ones.
        std::this_thread::sleep_until(lastFrame + std::chrono::duration<float>(FrameSeconds));
        const auto now = std::chrono::steady_clock::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
}

void Player::RunFor(float seconds) {
    // The tolerance absorbs rounding: sixty frames of 1/60 s may leave a tiny rest of one second,
    // which would otherwise cost another frame.
    for (double left = seconds; left > 1e-4; left -= Time::UnscaledDelta()) Step();
}

void Player::RunUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    // In real time a busy machine takes longer over what it waits for, the other player's game and the server.
    if (pace == Pace::WallClock) patience *= static_cast<float>(Slowness());
    // The condition is tested before the patience, so one that already holds passes even with no
    // patience left, and one met by the last frame still counts.
    for (; !condition(); patience -= Time::UnscaledDelta()) {
        if (patience <= 0)
            throw DriveError(fmt::format("gave up waiting for {} in \"{}\"", what, Scenes::CurrentName()));
        Step();
    }
}

void Player::TapAt(Vec2 screenPoint) {
    // Press and release get a frame each, so the game sees the pointer down before it goes up.
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        Input::Post({kind, screenPoint});
        Step();
    }
    // What the tap has asked for (a scene, a new screen) gets its first frame.
    Step();
}

void Player::Drag(Vec2 from, Vec2 to, float hold) {
    Input::Post({InputEvent::Kind::PointerDown, from});
    Step();
    RunFor(hold);
    // Moves in eight equal parts, the last exactly on the end point: from x 0 to 80 the pointer is
    // at 10, 20 and so on up to 80, a frame apart.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input::Post({InputEvent::Kind::PointerMove, Lerp(from, to, float(frame) / DragFrames)});
        Step();
    }
    Input::Post({InputEvent::Kind::PointerUp, to});
    Step(2);
}

void Player::Type(std::string text) {
    if (!Interaction::IsTyping()) throw DriveError("no field has the focus");
    Input::Post({.What = InputEvent::Kind::Text, .Text = std::move(text)});
    Step();
}

void Player::Press(Key key, float seconds) {
    Input::Post({.What = InputEvent::Kind::KeyDown, .Pressed = key});
    // At least one frame passes between down and up, even for a hold of 0 seconds.
    RunFor(std::max(seconds, FrameSeconds));
    Input::Post({.What = InputEvent::Kind::KeyUp, .Pressed = key});
    Step();
}

Vec2 Player::Locate(std::string_view target) {
    const std::optional<Vec2> point = ParsePoint(target);
    // Takes the first match without a hit test, so the point may be covered by something else.
    return point ? *point : Candidates(target).front()->WorldBounds().Centre();
}

Vec2 Player::Aim(std::string_view target) {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
    const std::vector<SceneObject*> candidates = Candidates(target);
    const auto reachable = std::ranges::find_if(candidates, [](SceneObject* object) { return IsReachable(*object); });
    // Several objects may share a name, and the first that a press would reach wins. If there is
    // none, the first candidate goes on to the other Aim, whose error tells what covers it.
    return Aim(reachable == candidates.end() ? *candidates.front() : **reachable);
}

Vec2 Player::Aim(SceneObject& target) {
    const Vec2 centre = target.WorldBounds().Centre();
    if (IsReachable(target)) return centre;
    const SceneObject* hit = Interaction::HitTest(centre);
    throw DriveError(fmt::format("a press on {} hits {}", target.Path(), hit ? hit->Path() : "nothing"));
}

bool Player::Shows(std::string_view text) {
    return Scenes::Walk(Search::ActiveOnly, [text](SceneObject& object) {
        const std::optional<std::string> shown = TextOn(object);
        return shown && Contains(*shown, text);
    });
}

} // namespace Tavelorin
