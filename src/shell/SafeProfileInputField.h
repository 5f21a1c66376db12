#pragma once

#include "engine/ui/InputField.h"

namespace Tavelorin::DadaradAdid {

/// A text field that a finger sliding across it does not disturb. Taps and typing work as usual.
class SafeProfileInputField : public InputField {
public:
    void OnDrag(PointerEvent&) override {}
};

} // namespace Tavelorin::DadaradAdid
