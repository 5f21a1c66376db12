#pragma once

#include "entry/cinematic/QuadGraphic.h"

namespace Tavelorin::DadaradAdid {

/// A field of twinkling stars. It moves only through `SetTwinkle`.
class StarTwinkleGraphic : public QuadGraphic {
public:
    void SetTwinkle(float newTime, float newIntensity);
    void Fill(const Box& bounds, const AddQuad& add) const override;

private:
    float time = 0;
    float intensity = 0.75f;
};

} // namespace Tavelorin::DadaradAdid
