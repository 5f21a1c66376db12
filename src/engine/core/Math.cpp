#include "engine/core/Math.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

namespace Tavelorin {

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;

    // Solves x'' + 2wx' + w²x = 0 over the frame. The decay is a cubic fit of exp(-w * deltaTime).
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

} // namespace Tavelorin
