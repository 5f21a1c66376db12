#pragma once

namespace Tavelorin::DadaradAdid {

/// "LobbyMahjongBattle": the terrace where the player chooses a character and looks for an opponent.
void BuildBattleLobbyScene();

} // namespace Tavelorin::DadaradAdid
