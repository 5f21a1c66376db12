#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid::BattleCharacterRuntimeBootstrap {

inline constexpr std::string_view DatabaseTemplatePath = "BattleCharacters/BattleCharasterDatabase";
inline constexpr std::string_view SelectionTemplatePath = "BattleCharacters/BattleCharasterSelectionService";

/// Start-up hook: creates the character catalogue and then the selection service, unless they exist.
void EnsureBattleCharacterServices();

/// Forgets the selection, the unlocks and the purchases, whether or not the selection service exists.
void ResetCharacterSelection();

} // namespace Tavelorin::DadaradAdid::BattleCharacterRuntimeBootstrap
