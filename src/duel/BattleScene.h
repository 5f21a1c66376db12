#pragma once

namespace Tavelorin::DadaradAdid {

/// "GameMahjongBattle": two boards, the match that is played on them, and the parry window.
void BuildBattleScene();

/// Gives up the scene's duel, if one is still being played.
void SurrenderCurrentBattle();

} // namespace Tavelorin::DadaradAdid
