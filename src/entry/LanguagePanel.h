#pragma once

#include "engine/ui/Control.h"

namespace Tavelorin::DadaradAdid {

/// The screen that asks a new player for the language.
struct LanguagePanel {
    SceneObject& Root;
    Button& Russian;
    Button& English;
    Button& Turkish;
};

/// Covers `parent`, and starts hidden.
LanguagePanel BuildLanguagePanel(SceneObject& parent);

} // namespace Tavelorin::DadaradAdid
