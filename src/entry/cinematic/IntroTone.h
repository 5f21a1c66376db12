#pragma once

#include <vector>

namespace Tavelorin::DadaradAdid {

inline constexpr int IntroToneRate = 44100;

/// The cinematic's sound, `duration` seconds in one channel: a low drone, a slow heartbeat and a late shimmer.
std::vector<float> SynthesiseIntroTone(float duration);

} // namespace Tavelorin::DadaradAdid
