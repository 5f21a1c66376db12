#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle {

// The hub's look, for objects that a screen has built. A missing picture leaves the object as it was.

/// The standard button, which keeps its aspect of about 2.9:1, and its first label, which shrinks to fit on one line.
void Apply(Button& button, bool keepLabelVisible = true);

void ApplyFont(Label& text);
void ApplySilverTextEffect(Label& text);

/// Frames with a clear middle.
void ApplyAvatarCard(Image& image);
void ApplyMainFrame(Image& image);

void ApplyProfileWindow(Image& image);
void ApplyStoreBankWindow(Image& image);

Sprite GoldCurrencySprite();
Sprite AmetistCurrencySprite();

} // namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle
