/*
 * Computes the tone sample by sample: three sounds are added, shaped by one envelope and clamped,
 * and each sample depends only on its own time and the total duration.
 */
#include "entry/cinematic/IntroTone.h"

#include "engine/core/Math.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float Turn = 2 * Pi;
constexpr float SwellSeconds = 6;
constexpr float ReleaseSeconds = 3;
constexpr float BeatSeconds = 1.7f;
constexpr float Loudest = 0.45f;

float SampleAt(float t, float duration) {
    const float envelope = Clamp01(t / SwellSeconds) * Clamp01((duration - t) / ReleaseSeconds);
    const float drone = 0.09f * std::sin(Turn * 38 * t) + 0.035f * std::sin(Turn * 76 * t + 0.8f * std::sin(0.4f * t));
    // A spike 0.2 seconds wide, centred 0.12 seconds into each beat. The fifth power narrows it:
    // 0.05 seconds off centre, 0.5 becomes about 0.03.
    const float thump = 0.18f * std::pow(Clamp01(1 - 10 * std::abs(Repeat(t, BeatSeconds) - 0.12f)), 5.f);
    const float shimmer = 0.018f * std::sin(Turn * t * (410 + 22 * std::sin(t))) * Clamp01((t - 2) / 10);
    return Clamp(envelope * (drone + thump + shimmer), -Loudest, Loudest);
}

} // namespace

std::vector<float> SynthesiseIntroTone(float duration) {
    // A negative duration gives an empty tone.
    std::vector<float> samples(std::max(0, CeilToInt(duration * IntroToneRate)));
    for (int index = 0; float& sample : samples)
        sample = SampleAt(static_cast<float>(index++) / IntroToneRate, duration);
    return samples;
}

} // namespace Tavelorin::DadaradAdid
