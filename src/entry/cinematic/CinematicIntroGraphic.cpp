/*
 * Draws the intro as coloured quads worked out afresh from `time`, so nothing is carried over from
 * frame to frame. `Fill` adds four layers from back to front: the backdrop with its haze, the
 * particles, a pulsing double cross and a passing band of light. `Configure` supplies the colours
 * for the particles and the cross.
 */
#include "entry/cinematic/CinematicIntroGraphic.h"

#include <array>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int ParticleCount = 96;
constexpr float EndTime = 18;
constexpr float RiseSeconds = 2.2f;
constexpr std::pair<float, float> SweepWindows[] = {{2.45f, 5.1f}, {8.7f, 11.8f}};

struct Particle {
    Vec2 start;
    /// 0 is slow and silver, 1 fast and gold.
    float warmth;
    float size;
};

// Computed once and never changed; `AddParticles` derives each position from the start and the
// time.
const auto Particles = [] {
    std::array<Particle, ParticleCount> particles;
    for (int i = 0; i < ParticleCount; ++i) {
        const Vec2 start{Scatter(i * 78.233f, 43758.547f), Scatter(i * 19.871f + 3.1f, 24634.635f)};
        // Sizes run from 2.2 to just under 8.5.
        particles[i] = {start, Fraction(start.X + start.Y), Fraction(start.X * 1.7f + start.Y) * 6.3f + 2.2f};
    }
    return particles;
}();

} // namespace

void CinematicIntroGraphic::Configure(Color goldColor, Color silverColor, Color redColor) {
    gold = goldColor;
    silver = silverColor;
    redPulse = redColor;
    Tint = Color::White;
}

void CinematicIntroGraphic::Fill(const Box& bounds, const AddQuad& add) const {
    // Must come first: without an external background its first quad is opaque and would hide the
    // other layers.
    AddVignette(bounds, add);
    AddParticles(bounds, add);
    AddCore(bounds, add);
    AddLightSweep(bounds, add);
}

void CinematicIntroGraphic::AddVignette(const Box& bounds, const AddQuad& add) const {
    add(bounds.Centre(), bounds.Size(), Color::Black.WithAlpha(externalBackgroundActive ? 0.04f : 1));
    const float haze = (0.055f + 0.035f * std::sin(0.28f * time)) * (externalBackgroundActive ? 0.45f : 1);
    add(bounds.PointAt({0.5f, 0.58f}), bounds.Size() * Vec2(1, 0.42f), {0.08f, 0.1f, 0.13f, haze});
}

void CinematicIntroGraphic::AddParticles(const Box& bounds, const AddQuad& add) const {
    // Fades in over 2.2 seconds and out over the last two: at 17 seconds the factor is (18 - 17) *
    // 0.5 = 0.5.
    const float fade = Clamp01(time / RiseSeconds) * Clamp01((EndTime - time) * 0.5f);
    for (int index = 0; const auto& [start, warmth, size] : Particles) {
        const float travel = time * (warmth * 0.9f + 0.25f);
        // Taking the fraction brings a particle that leaves one edge back at the opposite one. In
        // 18 seconds the fastest covers about a quarter of the height, the slowest about a
        // twentieth.
        const Vec2 place{Fraction(start.X + 0.06f * std::sin(0.09f * travel)), Fraction(start.Y + 0.012f * travel)};
        // 1 in the middle and 0.2 at the left and right edges, so the centre is brightest.
        const float centrality = 1 - Clamp01(std::abs(place.X - 0.5f) * 1.6f);
        const float twinkle = std::sin(1.7f * time + index++);
        const float alpha = fade * (0.06f + 0.26f * centrality) * (0.65f + 0.35f * twinkle);
        add(bounds.PointAt(place), Vec2::All(size), Lerp(silver, gold, warmth).WithAlpha(alpha));
    }
}

void CinematicIntroGraphic::AddCore(const Box& bounds, const AddQuad& add) const {
    const float risen = Clamp01(time / RiseSeconds);
    // Holds at 0.35 from 2.2 seconds until the second growth, begun at 8, overtakes it near 8.8;
    // full size comes at 10.2.
    const float grown = std::max(Clamp01((time - 8) / RiseSeconds), 0.35f * risen);
    const float remaining = Clamp01((EndTime - time) / 3);
    const float pulse = 0.65f + 0.35f * std::sin(3.7f * time);
    const float length = 30 + 230 * grown + 22 * pulse;
    const Vec2 centre = bounds.PointAt({0.5f, 0.52f});
    AddCross(add, centre, length, 0.025f * length, gold.WithAlpha((0.12f + 0.1f * pulse) * remaining));
    AddCross(add, centre, (1.4f + 0.25f * pulse) * length, 2.5f, redPulse.WithAlpha((0.05f + 0.12f * pulse) * risen));
}

void CinematicIntroGraphic::AddLightSweep(const Box& bounds, const AddQuad& add) const {
    for (const auto& [start, end] : SweepWindows) {
        if (time <= start || time >= end) continue;
        const float progress = InverseLerp(start, end, time);
        // The band starts and ends outside the bounds, and the sine below brings its alpha to 0 at
        // both ends.
        add(bounds.PointAt({Lerp(-0.25f, 1.25f, progress), 0.55f}), bounds.Size() * Vec2(0.08f, 0.7f),
            Color::White.WithAlpha(0.16f * std::sin(Pi * progress)));
    }
}

} // namespace Tavelorin::DadaradAdid
