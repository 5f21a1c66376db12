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
    AutoResolveLinks();
    EnsureBattleBoardsLayout();
    Bind();
    ProfileService::ProfileChanged.Add(this, &BattleMatchController::ApplyPlayerProfileUi);
    // Every change of the selected character is followed by this event.
    if (BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance)
        selection->SelectionStateChanged.Add(this, &BattleMatchController::ApplyBattleSpriteUi);
}

void BattleMatchController::OnStart() {
    HideLobbyRuntimeUi();
    StartMatch();
}

void BattleMatchController::OnUpdate() {
    RefitBoardsWhenAreaSizeChanges();
    const HudFrame hud = MeasureHud();
    if (Distance(hud.Size, lastHud.Size) >= 1 || hud.Boards != lastHud.Boards) ApplyBattleProfileLayout();
}

void BattleMatchController::OnDisable() {
    ProfileService::ProfileChanged.RemoveAll(this);
    if (BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance)
        selection->SelectionStateChanged.RemoveAll(this);
    Unbind();
    StopAllRoutines();
}

void BattleMatchController::AutoResolveLinks() {
    if (!battleStore) battleStore = InstanceOrFind(BattleTileStore::I);
    if (!battleLayoutPresetService) battleLayoutPresetService = InstanceOrFind(BattleLayoutPresetService::I);
    if (!combatSystem) combatSystem = Object().Get<BattleCombatSystem>();
    for (BattleBoardSide side : BothSides)
        if (!boards[side]) boards[side] = BattleBoard::Find(side);
}

void BattleMatchController::Bind() {
    Unbind();
    for (BattleBoardSide side : BothSides) {
        if (!boards[side]) continue;
        boards[side]->SetAllowPlayerInput(side == BattleBoardSide::Player);
        boards[side]->Cleared.Add(this, [this, side] { HandleBoardFinished(side, true); });
        boards[side]->Failed.Add(this, [this, side] { HandleBoardFinished(side, false); });
    }
    if (!combatSystem) return;
    combatSystem->SetMatchController(this);
    combatSystem->SetBoards(boards.Player, boards.Opponent);
    combatSystem->CombatFinished.Add(this, &BattleMatchController::HandleCombatFinished);
    combatSystem->PlayerHpChanged.Add(this, &BattleMatchController::RefreshHud);
    combatSystem->OpponentHpChanged.Add(this, &BattleMatchController::RefreshHud);
    combatSystem->DamageApplied.Add(this, &BattleMatchController::HandleDamageApplied);
}

void BattleMatchController::Unbind() {
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->RemoveHandlersOf(this);
    if (combatSystem) combatSystem->RemoveHandlersOf(this);
}

void BattleMatchController::SetBoards(Ref<BattleBoard> player, Ref<BattleBoard> opponent) {
    Unbind();
    boards = {player, opponent};
    Bind();
    NotifyStateChanged();
}

void BattleMatchController::SetCombatSystem(Ref<BattleCombatSystem> combat) {
    Unbind();
    combatSystem = combat;
    Bind();
    NotifyStateChanged();
}

void BattleMatchController::SetBotController(Ref<BattleBotController> controller) {
    botController = controller;
    NotifyStateChanged();
}

void BattleMatchController::SetBattleStore(Ref<BattleTileStore> store) {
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
    RefreshHud();
    NotifyStateChanged();
}

} // namespace Tavelorin::DadaradAdid
