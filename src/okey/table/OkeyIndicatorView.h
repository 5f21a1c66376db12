#pragma once

#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

/// Shows the round's indicator tile face up.
class OkeyIndicatorView : public Component {
public:
    /// The view's own object, unless set.
    Ref<SceneObject> VisualRoot;

    void ShowIndicator(OkeyTileInstance* tile);
    void ClearIndicator();

private:
    Ref<OkeyTileInstance> currentIndicator;
};

} // namespace Tavelorin::DuveZuva
