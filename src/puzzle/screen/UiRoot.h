#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// Lays the puzzle screen out within the safe area: the tray at the top, and the board area under it.
class UiRoot : public Component {
public:
    Ref<SceneObject> safeRoot;
    Ref<SceneObject> boardArea;
    Ref<SceneObject> trayArea;
    /// Kept centred in the board area at scale 1, so never the root that a board scales to fit.
    Ref<SceneObject> tilesRoot;
    float sidePadding = 40;
    float topPadding = 24;
    float bottomPadding = 24;
    float trayTopOffset = 30;
    float gapBetweenTrayAndBoard = 20;
    float boardTopPadding = 0;
    float boardBottomPadding = 0;

    /// Does nothing unless the safe root, the board area and the tray area are set.
    void Apply();

private:
    void OnEnable() override { Apply(); }
    void OnStart() override { Apply(); }
    void OnUpdate() override;
    void OnLateUpdate() override { KeepUpright(); }

    void KeepUpright() const;

    Vec2 lastScreenSize;
};

} // namespace Tavelorin::DadaradAdid
