#pragma once

#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// Keeps a label legible over a busy picture with an outline and a soft shadow.
class TextReadabilityFx : public Component {
public:
    /// The label on its own object unless set.
    Ref<Label> textTarget;
    Color faceColor;
    // Lengths are shares of the widest backing that a glyph has room for.
    bool enableOutline = true;
    Color outlineColor = Color::Black;
    float outlineWidth = 0.25f;
    bool enableUnderlay = true;
    Color underlayColor{0, 0, 0, 0.8f};
    float offsetX = 0.05f;
    float offsetY = -0.05f;
    float dilate = 0.1f;
    float softness = 0.2f;

    void Apply();

private:
    void OnEnable() override { Apply(); }
};

} // namespace Tavelorin::DadaradAdid
