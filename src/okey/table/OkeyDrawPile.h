#pragma once

#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

/// Shows the deck as a face-down stack whose top tiles fan out, over a few backs that give it thickness.
class OkeyDrawPile : public Component {
public:
    /// Its children are the deck's tiles, the top one last. Unless set: the child "DrawPileRoot", or this object.
    Ref<SceneObject> DrawPileRoot;
    /// Made invisible, it takes the drag. Unless set: the image of the child "Image", or that of this object.
    Ref<Image> HitAreaImage;
    int VisibleTopCount = 3;
    Vec2 StackOffset{0, -6};
    int BackgroundBackCount = 2;
    Vec2 BackgroundBackOffset{0, -6};

    void RefreshView();
    void ForceRefresh() { RefreshView(); }
    void PutOnTop(OkeyTileInstance& tile);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    SceneObject& Root();
    void DrawBackground(const std::vector<OkeyTileInstance*>& stack);

    Ref<SceneObject> backgroundRoot;
    int shownChildCount = -1;
};

} // namespace Tavelorin::DuveZuva
