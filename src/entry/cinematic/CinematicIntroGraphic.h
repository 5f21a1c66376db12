#pragma once

#include "entry/cinematic/QuadGraphic.h"

namespace Tavelorin::DadaradAdid {

/// Eighteen seconds of haze, rising motes, a glowing cross and two sweeps of light. It moves only through `SetTime`.
class CinematicIntroGraphic : public QuadGraphic {
public:
    void Configure(Color goldColor, Color silverColor, Color redColor);
    void SetTime(float newTime) { time = newTime; }
    /// With a picture beneath it, the layer's own black all but disappears.
    void SetExternalBackgroundActive(bool active) { externalBackgroundActive = active; }

    void Fill(const Box& bounds, const AddQuad& add) const override;

private:
    void AddVignette(const Box& bounds, const AddQuad& add) const;
    void AddParticles(const Box& bounds, const AddQuad& add) const;
    void AddCore(const Box& bounds, const AddQuad& add) const;
    void AddLightSweep(const Box& bounds, const AddQuad& add) const;

    Color gold;
    Color silver;
    Color redPulse{1, 0, 0};
    float time = 0;
    bool externalBackgroundActive = false;
};

} // namespace Tavelorin::DadaradAdid
