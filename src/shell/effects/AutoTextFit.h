#pragma once

#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// Gives a wrapping label the largest font size at which it fits a rectangle, again whenever either changes.
class AutoTextFit : public Component {
public:
    /// The label and the rectangle of its own object, unless set.
    Ref<Label> textTarget;
    Ref<SceneObject> targetRect;
    float minSize = 16;
    float maxSize = 42;
    int maxIterations = 12;
    bool refitOnEnable = true;

    void RefitNow();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void SetupText();
    bool Fits() const;

    std::string lastText;
    Vec2 lastSize;
};

} // namespace Tavelorin::DadaradAdid
