/*
 * Writes fixed layout values to its own object and then to its children, each group under its own
 * switch.
 */
#include "puzzle/screen/TilesRootFix.h"

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

void TilesRootFix::ApplyNow() {
    SceneObject& container = Object();
    if (stretchToParent) {
        container.Pivot = Align::Centre;
        container.Stretch();
    }
    if (forceRootScaleOne) container.Scale = {1, 1};
    if (forceRootAnchoredPosZero) container.Position = {};
    // A tile added later keeps its own size until the next run.
    for (SceneObject* tile : container.Children()) {
        if (controlTileSize) tile->Size = tileSize;
        if (controlTileScale) tile->Scale = tileScale;
    }
}

} // namespace Tavelorin::DadaradAdid
