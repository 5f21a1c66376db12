#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// Pins a container of tiles to its parent and forces one size and scale on its children. It would undo a board's fit,
/// so it does not belong on a board's root.
class TilesRootFix : public Component {
public:
    bool stretchToParent = true;
    bool forceRootScaleOne = true;
    bool forceRootAnchoredPosZero = true;
    bool controlTileSize = true;
    Vec2 tileSize{72, 96};
    bool controlTileScale = true;
    Vec2 tileScale{1, 1};
    bool applyOnAwake = true;
    bool applyOnEnable = true;
    bool applyEveryFrame = false;

    void ApplyNow();

private:
    void OnCreate() override { ApplyIf(applyOnAwake); }
    void OnEnable() override { ApplyIf(applyOnEnable); }
    void OnLateUpdate() override { ApplyIf(applyEveryFrame); }
    void OnResize() override { ApplyNow(); }

    void ApplyIf(bool wanted) {
        if (wanted) ApplyNow();
    }
};

} // namespace Tavelorin::DadaradAdid
