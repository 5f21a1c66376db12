/*
 * Scatters a fixed set of stars once, then draws each as a small square whose size and alpha
 * follow a sine of `time`. Nothing is stored between frames beyond what `SetTwinkle` was last
 * given.
 */
#include "entry/cinematic/StarTwinkleGraphic.h"

#include <array>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int StarCount = 80;
constexpr int CrossEvery = 9;

struct Star {
    Vec2 place;
    float phase;
    float speed;
    float size;
};

// Places are fractions of the bounds, so the field stretches with them. Speeds run from 0.45 to
// 1.85 and sizes from 1.4 to 4.2.
const auto Stars = [] {
    std::array<Star, StarCount> stars;
    for (int i = 0; i < StarCount; ++i) {
        const Vec2 place{Scatter(i * 37.719f + 1.7f, 91637.57f), Scatter(i * 19.113f + 6.4f, 47291.31f)};
        stars[i] = {place, Scatter(i * 11.91f, 7931.17f) * 2 * Pi, Fraction(place.X + place.Y * 1.7f) * 1.4f + 0.45f,
                    Fraction(place.X * 2.3f + place.Y) * 2.8f + 1.4f};
    }
    return stars;
}();

} // namespace

void StarTwinkleGraphic::SetTwinkle(float newTime, float newIntensity) {
    time = newTime;
    intensity = Clamp01(newIntensity);
}

void StarTwinkleGraphic::Fill(const Box& bounds, const AddQuad& add) const {
    if (Tint.A <= 0 || intensity <= 0) return;
    for (int index = 0; const Star& star : Stars) {
        const Vec2 centre = bounds.PointAt(star.place);
        // At 0 a star has 0.72 of its size and an alpha of 0.05; at 1 these are 1.55 and 0.62,
        // before `intensity` and the tint.
        const float shine = SmoothStep(0.5f + 0.5f * std::sin(time * star.speed + star.phase));
        const float size = star.size * (0.72f + 0.83f * shine);
        const float alpha = intensity * (0.05f + 0.57f * shine) * Tint.A;
        add(centre, Vec2::All(size), Color::White.WithAlpha(alpha));
        // Stars 0, 9, 18 and so on up to 72 also get a faint cross.
        if (index++ % CrossEvery == 0) AddCross(add, centre, 5.2f * size, 1.25f, Color::White.WithAlpha(alpha * 0.38f));
    }
}

} // namespace Tavelorin::DadaradAdid
