/*
 * Pairs each scene's name with the function that builds it, for the engine configuration that
 * Application fills. Builders take no arguments and return nothing; where a scene needs parts from
 * two modules, a small wrapper here calls both.
 */
#include "app/Application.h"

#include "blocks/FallingBlocksScene.h"
#include "duel/BattleScene.h"
#include "duel/lobby/BattleLobbyScene.h"
#include "entry/EntryScene.h"
#include "hub/MainScene.h"
#include "hub/cards/LobbyProfilePanel.h"
#include "hub/codex/CodexArchiveUI.h"
#include "okey/OkeyScenes.h"
#include "puzzle/PuzzleScenes.h"
#include "shooter/ShooterScene.h"
#include "world/ClusterScenes.h"

namespace Tavelorin::DadaradAdid {
namespace {

void BuildPuzzleLobbyWithProfile() {
    // The lobby has to be built first, since the profile panel goes into a slot inside it. The
    // lookup result is dereferenced directly, so the lobby must keep an object at the path
    // MainPanel/ProfileSlot.
    BuildPuzzleLobbyScene();
    BuildLobbyProfilePanel(*Scenes::FindObject("MainPanel/ProfileSlot"));
}

} // namespace

std::vector<SceneEntry> SceneList() {
    return {
        {"Entry", BuildEntryScene},
        {"Codex", BuildCodexScene},
        {"Main", BuildMainScene},
        {"LobbyOkey", DuveZuva::BuildOkeyLobbyScene},
        {"GameOkey", DuveZuva::BuildOkeyTableScene},
        {"Qurnel", ZadoVadadadi::BuildShooterScene},
        {"FallingBlocks", BuildFallingBlocksScene},
        {"LobbyMahjong", BuildPuzzleLobbyWithProfile},
        {"GameMahjong", BuildPuzzleScene},
        {"LobbyMahjongBattle", BuildBattleLobbyScene},
        {"GameMahjongBattle", BuildBattleScene},
        {"ClusterElysium", Clusters::BuildElysiumScene},
        {"ClusterSlums", Clusters::BuildSlumsScene},
    };
}

} // namespace Tavelorin::DadaradAdid
