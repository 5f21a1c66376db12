#pragma once

namespace Tavelorin::DadaradAdid {

/// "LobbyMahjong": the mode menu. Its object "MainPanel/ProfileSlot" is left empty for the player's profile card.
void BuildPuzzleLobbyScene();
/// "GameMahjong": one stage of the puzzle, the one that the launch record names.
void BuildPuzzleScene();

} // namespace Tavelorin::DadaradAdid
