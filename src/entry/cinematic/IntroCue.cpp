/*
 * Works out the cards for a moment `t` from nothing but `t` and the script's own fields, so
 * moments can be asked for in any order. `GetCue` picks the window that `t` falls in and fills one
 * or two layers, while the rest keep their default alpha of 0. In the long form each card has
 * faded out before its window closes, so the switch to the next is not seen.
 */
#include "entry/cinematic/IntroCue.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float FullFormSeconds = 10.85f;
constexpr float CardFadeSeconds = 0.65f;
constexpr std::string_view Tagline = "Every tile has a story";
constexpr std::string_view CreatorHandles = "The Tavelorin team";
constexpr Color TaglineColor{0.95f, 0.96f, 1};
constexpr Color CreditsColor{0.95f, 0.92f, 0.82f};

/// Rises from 0 at `start` to 1 over `seconds`.
float Rise(float t, float start, float seconds) { return Clamp01((t - start) / seconds); }

/// Falls from 1 over `seconds`, to 0 at `end`.
float Fall(float t, float end, float seconds) { return Clamp01((end - t) / seconds); }

float PulseInOut(float t, float start, float end) {
    return Rise(t, start, CardFadeSeconds) * Fall(t, end, CardFadeSeconds);
}

} // namespace

TextCue IntroScript::GetCue(float t) const {
    TextCue cue;
    if (t < 0.35f) return cue;

    CueLayer& primary = cue.Layers[TextCue::Primary];
    CueLayer& secondary = cue.Layers[TextCue::Secondary];
    // Swells by 1.2 percent either way, about once in 1.16 seconds.
    const float titleBreath = 1 + 0.012f * std::sin(5.4f * t);
    const auto titleColor = [&](float paleFrom) { return Lerp(gold, Color::White, 0.28f * Rise(t, paleFrom, 1.4f)); };

    if (duration < FullFormSeconds) {
        // A `duration` of 8 has both lines gone at 7.65.
        const float end = std::max(duration - 0.35f, 1.5f);
        primary = {"TAVELORIN", {}, PulseInOut(t, 0.45f, end), titleBreath, titleColor(0.9f)};
        secondary = {Tagline, {}, Rise(t, 0.95f, 0.7f) * Fall(t, end, 0.45f), 1, TaglineColor};
    } else if (t < 4.25f) {
        primary = {"BRENMOTH COMPANY", brenmothCompanySprite, PulseInOut(t, 0.45f, 3.9f),
                   Lerp(0.985f, 1.015f, Rise(t, 0.45f, 3.7f)), gold};
    } else if (t < 6.55f) {
        cue.Layers[TextCue::Presents] = {"PRESENTS", presentsSprite, PulseInOut(t, 4.55f, 6.25f), 1, Color::White};
    } else if (t < 9.8f) {
        const float alpha = PulseInOut(t, 6.85f, 9.5f);
        primary = {"CONSTRUCTORS", productionCreditsSprite, alpha, Lerp(0.98f, 1.01f, Rise(t, 6.85f, 2.6f)),
                   CreditsColor};
        // The handles show only when the constructors' picture is absent.
        secondary = {CreatorHandles, {}, productionCreditsSprite ? 0 : 0.78f * alpha, 1, silver};
    } else if (t < 14.1f) {
        primary = {"QUILMARO", quilmaroSprite, PulseInOut(t, 10.05f, 13.95f), titleBreath, titleColor(10.6f)};
        secondary = {Tagline, taglineSprite, Rise(t, 11.1f, 0.85f) * Fall(t, 14, CardFadeSeconds), 1, TaglineColor};
    } else {
        primary = {"MADE FOR CORVETH", madeForCorvethSprite, 0.9f * PulseInOut(t, 14.35f, 17.8f), 1, gold};
    }
    return cue;
}

} // namespace Tavelorin::DadaradAdid
