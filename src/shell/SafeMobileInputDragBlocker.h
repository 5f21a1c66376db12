#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Tavelorin::DadaradAdid {

/// Swallows every drag that starts on its object: being the nearest handler, it keeps them from those behind it.
class SafeMobileInputDragBlocker : public Component, public DragHandler {};

} // namespace Tavelorin::DadaradAdid
