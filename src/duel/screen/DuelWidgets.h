#pragma once

#include "duel/screen/HudLayout.h"
#include "engine/ui/Widgets.h"

// What the duel's cards, result panel and parry window build alike.

namespace Tavelorin::DadaradAdid {

struct BattleCharacterData;

/// One white line that ends in an ellipsis.
Label& AddLine(SceneObject& parent, std::string name, std::string text = {}, const Label* fontSource = nullptr);

void Apply(const Placement& placement, SceneObject& object);
/// Also centres the text on one line. A missing label is skipped.
void Apply(const TextPlacement& placement, Label* label);

/// Shows the character's model in the image's place, or else its sprite in the image; for no character, nothing.
void ShowFighter(Image& image, const BattleCharacterData* character, bool flipModel, bool flipSprite);
/// Hides the model, if there is one.
void ShowFighterSprite(Image& image, Sprite sprite, bool flipX);
/// False when there is no model, or it has no animation of its own for the action.
bool PlayFighterAction(const Image* image, bool isAttack);

} // namespace Tavelorin::DadaradAdid
