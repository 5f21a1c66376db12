#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid::BattlePopupStyle {

// The look of the duel's popups. A missing picture leaves the object as it was, and the result is then false.

bool ApplyWindow(Image& image, bool raycastTarget = true);
/// An inner panel: the window with a narrower border.
bool ApplyFront(Image& image, bool raycastTarget = false);
/// Size the button first: its label's margins depend on that.
bool ApplyButton(Button& button, bool preserveCurrentColor = false, bool keepLabelVisible = true);
void ApplyText(Label& text, bool silver);

Sprite WindowSprite();

} // namespace Tavelorin::DadaradAdid::BattlePopupStyle
