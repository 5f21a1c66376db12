#pragma once

#include "characters/BattleCharacterData.h"

namespace Tavelorin {
class Label;
} // namespace Tavelorin

/// The rich texts of a character card and of the preview panel, in the current language.
namespace Tavelorin::DadaradAdid::CharacterCardTexts {

/// Two lines, each highlighted when a backdrop colour is given.
std::string Summary(const BattleCharacterStats& stats, std::optional<Color> backdrop);
/// All six statistics, one a line.
std::string Sheet(const BattleCharacterStats& stats);

std::string Emphasised(std::string_view text, Color color);
std::string GoldName();
/// "10,000 Ix Gold".
std::string GoldPrice(int price);
std::string PurchaseError(int price);

void ApplyNameStyle(Label& label);
void ApplyStatsStyle(Label& label, Color color);

} // namespace Tavelorin::DadaradAdid::CharacterCardTexts
