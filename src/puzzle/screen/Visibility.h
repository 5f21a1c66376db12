#pragma once

#include "engine/ui/Canvas.h"

namespace Tavelorin::DadaradAdid {

/// Activates or deactivates an object, and opens or closes its canvas group if it has one. Null is ignored.
inline void SetShown(SceneObject* object, bool shown) {
    if (!object) return;
    object->SetActive(shown);
    if (CanvasGroup* group = object->Get<CanvasGroup>()) {
        group->Alpha = shown ? 1 : 0;
        group->Interactable = group->BlocksHits = shown;
    }
}

inline void SetShown(const Component* widget, bool shown) {
    if (widget) SetShown(&widget->Object(), shown);
}

} // namespace Tavelorin::DadaradAdid
