#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// The message at the bottom of the screen that all character cards share when a purchase fails.
class PurchaseToast : public Component {
public:
    /// Shows on the canvas of `origin`, replacing an earlier message. The times are real seconds.
    static void Show(const SceneObject& origin, std::string message, float seconds, float fadeSeconds);

private:
    Routine Linger(float seconds, float fadeSeconds);

    static inline Ref<PurchaseToast> instance;
};

} // namespace Tavelorin::DadaradAdid
