/*
 * Connects the match controller to the boards, the combat system and the services, and ties those
 * connections to the component's lifecycle. OnEnable finds the links before it subscribes to them,
 * OnStart begins the match, and OnDisable takes the subscriptions back and stops the routines. The
 * setters swap a link later on; where handlers hang on the old object, they are removed before the
 * reference is overwritten. Each setter ends by raising MatchStateChanged, so listeners can read
 * the new link.
 */
#include "duel/match/BattleMatchController.h"

#include "characters/BattleCharacterSelectionService.h"
#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/board/BattleTileStore.h"
#include "duel/combat/BattleCombatSystem.h"
#include "mahjong/BattleLayoutPresetService.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view LobbyObjectNames[] = {
    "ButtonRandomMatch",           "ButtonRankedBattle",  "ButtonLocalWifiBattle", "ButtonBattleShop",
    "ButtonReturnToLobby",         "BattleProgressPanel", "BattleShopOverlay",     "BattleEnergyAdButton",
    "OpenCharacterCarouselButton", "LobbyCharacterImage", "CharasterCarousel"};

void HideLobbyRuntimeUi() {
    // Matches are gathered first and hidden afterwards, so nothing is switched off while the walk
    // is still going through the scene. The null test skips any that have gone by then.
    std::vector<Ref<SceneObject>> leftovers;
    Scenes::Walk(Search::WithInactive, [&](SceneObject& object) {
        if (std::ranges::count(LobbyObjectNames, object.Name) > 0) leftovers.emplace_back(object);
        return false;
    });
    for (SceneObject* object : leftovers)
        if (object) object->SetActive(false);
}

} // namespace

void BattleMatchController::OnEnable() {
    // Must come first: the layout and the board handlers below both work on the boards it finds.
    AutoResolveLinks();
    EnsureBattleBoardsLayout();
    BindBoards();
    ProfileService::ProfileChanged.Add(this, &BattleMatchController::ApplyPlayerProfileUi);
    BindCharacterSelectionService();
}

void BattleMatchController::OnStart() {
    HideLobbyRuntimeUi();
    StartMatch();
}

void BattleMatchController::OnUpdate() {
    // Sizes are polled each frame; the boards are refitted only when their area differs from the
    // last size seen.
    RefitBoardsWhenAreaSizeChanges();
    RefitBattleHudWhenCanvasSizeChanges();
}

void BattleMatchController::OnDisable() {
    ProfileService::ProfileChanged.RemoveAll(this);
    UnbindCharacterSelectionService();
    UnbindBoards();
    UnbindCombatSystem();
    StopAllRoutines();
}

void BattleMatchController::AutoResolveLinks() {
    // A link that is already set is kept, so what the scene or a setter has assigned wins over the
    // search.
    if (!battleStore) battleStore = InstanceOrFind(BattleTileStore::I);
    if (!battleLayoutPresetService) battleLayoutPresetService = InstanceOrFind(BattleLayoutPresetService::I);
    if (!combatSystem) combatSystem = Object().Get<BattleCombatSystem>();
    for (BattleBoardSide side : BothSides)
        if (!boards[side]) boards[side] = BattleBoard::Find(side);
    BindCombatSystem();
    ConfigureBoardInputOwnership();
}

void BattleMatchController::ConfigureBoardInputOwnership() {
    // Hand input goes to the player's board alone; the opponent's board is played by the bot or by
    // a linked person.
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->SetAllowPlayerInput(side == BattleBoardSide::Player);
}

void BattleMatchController::BindBoards() {
    // Clearing first means a repeated call leaves one set of handlers on each board, not two.
    UnbindBoards();
    for (BattleBoardSide side : BothSides) {
        if (!boards[side]) continue;
        // The side is captured by value, since the shared handler has to know which board
        // reported.
        boards[side]->Cleared.Add(this, [this, side] { HandleBoardCleared(side); });
        boards[side]->Failed.Add(this, [this, side] { HandleBoardFailed(side); });
    }
}

void BattleMatchController::UnbindBoards() {
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->RemoveHandlersOf(this);
}

void BattleMatchController::BindCombatSystem() {
    if (!combatSystem) return;
    combatSystem->SetMatchController(this);
    combatSystem->SetBoards(boards.Player, boards.Opponent);
    combatSystem->CombatFinished.Add(this, &BattleMatchController::HandleCombatFinished);
    combatSystem->PlayerHpChanged.Add(this, &BattleMatchController::RefreshHud);
    combatSystem->OpponentHpChanged.Add(this, &BattleMatchController::RefreshHud);
    combatSystem->DamageApplied.Add(this, &BattleMatchController::HandleDamageApplied);
}

void BattleMatchController::UnbindCombatSystem() {
    if (combatSystem) combatSystem->RemoveHandlersOf(this);
}

void BattleMatchController::BindCharacterSelectionService() {
    BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance;
    // Without a selection service the match still runs, but changes of character are not followed.
    if (!selection) return;
    selection->SelectedCharacterChanged.Add(this, &BattleMatchController::HandleSelectedCharacterChanged);
    selection->SelectionStateChanged.Add(this, &BattleMatchController::ApplyPlayerBattleSpriteUi);
}

void BattleMatchController::UnbindCharacterSelectionService() {
    BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance;
    if (!selection) return;
    selection->SelectedCharacterChanged.RemoveAll(this);
    selection->SelectionStateChanged.RemoveAll(this);
}

void BattleMatchController::SetBoards(Ref<BattleBoard> player, Ref<BattleBoard> opponent) {
    // Has to precede the assignment: UnbindBoards goes through the member, and afterwards the old
    // boards could no longer be reached from here.
    UnbindBoards();
    boards = {player, opponent};
    ConfigureBoardInputOwnership();
    // The combat system holds its own board links, which have to follow the change.
    if (combatSystem) combatSystem->SetBoards(player, opponent);
    BindBoards();
    NotifyStateChanged();
}

void BattleMatchController::SetCombatSystem(Ref<BattleCombatSystem> combat) {
    // As with the boards, the old system must lose its handlers while the member still points to
    // it. A null replacement is accepted and simply binds nothing.
    UnbindCombatSystem();
    combatSystem = combat;
    BindCombatSystem();
    ConfigureBoardInputOwnership();
    NotifyStateChanged();
}

void BattleMatchController::SetBotController(Ref<BattleBotController> controller) {
    // The new bot is not started here; that happens when the opponent's board is next built,
    // provided no person is linked.
    botController = controller;
    NotifyStateChanged();
}

void BattleMatchController::SetBattleStore(Ref<BattleTileStore> store) {
    // Takes effect at the next board build, which reads the store afresh.
    battleStore = store;
    NotifyStateChanged();
}

void BattleMatchController::SetBattleLayoutPresetService(Ref<BattleLayoutPresetService> service) {
    battleLayoutPresetService = service;
    NotifyStateChanged();
}

void BattleMatchController::SetRoundUi(Ref<Label> round, Ref<Label> score, Ref<Label> state) {
    roundText = round;
    scoreText = score;
    stateText = state;
    // Fills the newly assigned labels at once, without waiting for the next change in the match.
    RefreshHud();
    NotifyStateChanged();
}

} // namespace Tavelorin::DadaradAdid
