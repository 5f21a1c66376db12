#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

class BattleLobbyChar;

/// The hub's character corner. It fills a parent of 330 x 440.
void BuildSelectedCharacterWidget(SceneObject& parent);

/// The duel lobby's character window, "CharasterCarousel", closed. It needs a canvas of at least 1500 x 940.
SceneObject& BuildCharacterWindow(SceneObject& canvas, BattleLobbyChar& figure);

} // namespace Tavelorin::DadaradAdid
