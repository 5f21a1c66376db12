/*
 * Plays the game with random input for a span of game time. One seeded generator decides the kind
 * of action, its target and its length, and the Player turns that into input events and frames.
 * Targets come from the objects active at that moment, so the same seed repeats a run only while
 * the game itself behaves the same.
 */
#include "drive/Driver.h"

#include "engine/core/Time.h"
#include "engine/ui/Interaction.h"

#include <random>

namespace Tavelorin {
namespace {

constexpr std::string_view Texts[] = {
    "Mira",         "0",          "-7",          "120",      "2147483647", "99999999999", "a@b.cd", "secret12", "   ",
    "<b>&amp;</b>", "<size=999>", "Привет, мир", "ığüşöç İ", "😀⚙∞",        "{0} {9}",     "\"\\|",
};

/// It has a generator of its own, so that watching the game does not change the game's luck.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), generator(seed) {}

    void Act() {
        // While a field has the focus, rolls 0 to 59 type a text, so taps on click handlers do not
        // occur then; 60 to 64 still press, and the higher ranges stay as they are.
        const int roll = Below(100);
        if (Interaction::IsTyping() && roll < 60)
            player.Type(std::string(Texts[Below(std::size(Texts))]));
        else if (roll < 55)
            player.TapAt(PointOn<ClickHandler>());
        else if (roll < 65)
            player.TapAt(PointOn<PressHandler>());
        else if (roll < 80)
            DragSomething();
        else if (roll < 90)
            PressSomeKey();
        else
            player.Step(Below(90));
        if (Below(8) == 0) player.GetEngine().Paint();
    }

private:
    // The count must not be 0, since the remainder would be undefined; PointOn therefore checks
    // for an empty list before it draws.
    int Below(std::size_t count) { return static_cast<int>(generator() % count); }

    /// Mostly something that listens, now and then anywhere.
    template <class Handler>
    Vec2 PointOn() {
        std::vector<SceneObject*> listeners;
        Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
            if (object.Get<Handler>()) listeners.push_back(&object);
            return false;
        });
        if (!listeners.empty() && Below(10) > 0) return listeners[Below(listeners.size())]->WorldBounds().Centre();
        const int x = Below(ToInt(Screen::Width()));
        return {x, Below(ToInt(Screen::Height()))};
    }

    void DragSomething() {
        const Vec2 from = PointOn<DragHandler>();
        const Vec2 to = PointOn<DropHandler>();
        player.Drag(from, to, Below(5) == 0 ? 0.6f : 0);
    }

    void PressSomeKey() {
        // Half the draws start at Key::Left and so favour the keys from there on. The sum stays
        // below Key::Count, which is itself no key.
        const int first = Below(2) ? static_cast<int>(Key::Left) : 0;
        const Key key = Key(first + Below(static_cast<int>(Key::Count) - first));
        player.Press(key, Below(4) * 0.1f);
    }

    Player& player;
    std::mt19937_64 generator;
};

} // namespace

void PlayAtRandom(Player& player, float seconds, std::uint64_t seed) {
    Monkey monkey(player, seed);
    // The time is looked at between actions, so the last one may run past the end.
    for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) monkey.Act();
}

} // namespace Tavelorin
