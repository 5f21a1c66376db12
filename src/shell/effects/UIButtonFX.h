#pragma once

#include "engine/ui/Image.h"
#include "shell/effects/FloatRange.h"

namespace Tavelorin::DadaradAdid {

/// Makes a button breathe, glow and sparkle, in real time. It writes the object's scale and its image's colour every
/// frame, from the values they had when it was created.
class UIButtonFX : public Component {
public:
    bool useBreath = true;
    float breathSpeed = 2;
    float breathAmount = 0.02f;
    bool useBrightnessPulse = true;
    float brightnessSpeed = 2;
    float brightnessAmount = 0.05f;

    /// Sparkles clip the button and its children to the button's rectangle.
    bool useSparkles = true;
    int sparkleCount = 2;
    FloatRange sparkleSizeMinMax{22, 40};
    FloatRange sparkleLifetimeMinMax{0.45f, 0.8f};
    FloatRange sparkleDelayMinMax{0.8f, 1.8f};
    FloatRange sparkleScaleMinMax{0.7f, 1.15f};
    float sparkleAlpha = 0.85f;
    float sparkleInset = 18;
    Color sparkleColor;
    bool randomRotation = true;
    float sparkleRotationSpeed = 18;

private:
    struct SparkleData {
        Ref<Image> image;
        float timer = 0;
        float delay = 0;
        float life = 0;
        float maxScale = 1;
        float rotationSpeed = 0;
        bool active = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void BuildSparkles();
    void Rest(SparkleData& sparkle, FloatRange delay) const;
    void Activate(SparkleData& sparkle) const;
    void Animate(SparkleData& sparkle) const;

    Ref<Image> mainImage;
    Vec2 baseScale;
    Color baseColor;
    std::vector<SparkleData> sparkles;
};

} // namespace Tavelorin::DadaradAdid
