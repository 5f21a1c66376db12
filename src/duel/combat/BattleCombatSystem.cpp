/*
 * Keeps the round's hit points and tells listeners and labels about every change. StartCombat
 * settles the statistics, fills both sides and opens the round; matched pairs then lead to
 * ApplyDamage, and a side that reaches zero leads to FinishCombat. The flags combatStarted and
 * combatFinished gate damage and healing. Handlers run synchronously in the middle of these
 * methods, so state is stored before an event is raised.
 */
#include "duel/combat/BattleCombatSystem.h"

#include "characters/BattleCharacterSelectionService.h"
#include "characters/BattleStatsHub.h"
#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/match/BattleMatchController.h"
#include "engine/ui/Label.h"
#include "mahjong/MahjongSession.h"

namespace Tavelorin::DadaradAdid {

void BattleCombatSystem::OnEnable() {
    ResolveLinks();
    SetBoards(boards.Player, boards.Opponent);
}

// Closing the duel here matters as much as unsubscribing: a duel cut short would otherwise leave
// both boards locked. The board references are kept, so OnEnable can subscribe to them again.
void BattleCombatSystem::OnDisable() {
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->PairMatched.RemoveAll(this);
    CloseZoneDuel();
}

void BattleCombatSystem::ResolveLinks() {
    if (!matchController) matchController = Object().Get<BattleMatchController>();
    if (!statsHub) statsHub = InstanceOrFind(BattleStatsHub::Instance, Search::WithInactive);
    for (BattleBoardSide side : BothSides)
        if (!boards[side]) boards[side] = BattleBoard::Find(side);
}

void BattleCombatSystem::RemoveHandlersOf(const Entity* listener) {
    // An event added to the class must also be listed here, or its handlers outlive the listener's
    // request to be removed.
    const std::initializer_list<EventBase*> events{&CombatStarted,     &CombatReset,   &StateChanged,  &PlayerHpChanged,
                                                   &OpponentHpChanged, &DamageApplied, &CombatFinished};
    for (EventBase* event : events) event->RemoveAll(listener);
}

void BattleCombatSystem::SetBoards(Ref<BattleBoard> player, Ref<BattleBoard> opponent) {
    // The old subscriptions go first, since OnEnable passes in the boards already held. Without
    // this, a pair on the same board would strike twice.
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->PairMatched.RemoveAll(this);
    boards = {player, opponent};
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->PairMatched.Add(this, [this, side] { HandlePairMatched(side); });
    RefreshUi();
    NotifyStateChanged();
}

void BattleCombatSystem::SetMatchController(Ref<BattleMatchController> controller) {
    matchController = controller;
    NotifyStateChanged();
}

void BattleCombatSystem::SetHpTexts(Ref<Label> player, Ref<Label> opponent) {
    playerHpText = player;
    opponentHpText = opponent;
    RefreshUi();
    NotifyStateChanged();
}

// Lowering a maximum cuts the current hit points, raising it does not heal: 80 of 100 becomes 60
// of 60, or 80 of 120. Outside a running round only the maxima change, and the next StartCombat
// replaces them with the resolved statistics.
void BattleCombatSystem::SetMaxHp(int player, int opponent) {
    maxPlayerHp = std::max(1, player);
    maxOpponentHp = std::max(1, opponent);
    if (IsRoundRunning()) {
        hp = {std::min(hp.Player, maxPlayerHp), std::min(hp.Opponent, maxOpponentHp)};
        for (BattleBoardSide side : BothSides) AnnounceHp(side);
    }
    NotifyStateChanged();
}

void BattleCombatSystem::SetDamagePerPair(int value) {
    damagePerPair = std::max(1, value);
    NotifyStateChanged();
}

void BattleCombatSystem::StartCombat() {
    // The order matters: strikes left from the previous round are stopped first, the statistics
    // then set the maxima, and Refill copies those maxima into the hit points. Listeners of
    // CombatStarted therefore read the new round's values.
    CloseZoneDuel();
    ResolveCombatStats();
    Refill(true);
    CombatStarted.Raise(*this);
    NotifyStateChanged();
    Trace("Combat started | PlayerHP={0} OpponentHP={1} | PlayerAttack={2} OpponentAttack={3}", hp.Player, hp.Opponent,
          stats.Player.Attack, stats.Opponent.Attack);
}

void BattleCombatSystem::ResetCombat() {
    CloseZoneDuel();
    Refill(false);
    CombatReset.Raise(*this);
    NotifyStateChanged();
    Trace("Combat reset");
}

void BattleCombatSystem::ResolveCombatStats() {
    if (!statsHub) statsHub = InstanceOrFind(BattleStatsHub::Instance, Search::WithInactive);
    if (!statsHub && createStatsHubIfMissing) statsHub = SceneObject::Create("BattleStatsHub").Add<BattleStatsHub>();

    const bool fromHub = useSelectedCharacterStats && statsHub;
    const BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance;
    // The selected character must be written to the hub before the snapshot below is taken, or the
    // round would use the hub's earlier values.
    if (fromHub && selection && selection->ApplySelectedCharacterStatsToHub())
        Trace("Selected character stats applied | Character='{}'", selection->SelectedCharacterId());

    stats.Player = NormalizePlayerStats(fromHub ? statsHub->GetSnapshot() : PlainPlayerStats());
    // The opponent is derived from the player's normalized statistics and the opponent's rank, so
    // the player's side has to be resolved first.
    stats.Opponent = BuildOpponentStats(stats.Player, MahjongSession::BattleOpponentRankTier(),
                                        MahjongSession::BattleOpponentRankPoints());
    maxPlayerHp = stats.Player.MaxHp;
    maxOpponentHp = stats.Opponent.MaxHp;
}

void BattleCombatSystem::Refill(bool started) {
    combatStarted = started;
    combatFinished = false;
    // Both sides are filled before either is announced, so a handler for one side never reads the
    // other's old value.
    hp = {maxPlayerHp, maxOpponentHp};
    for (BattleBoardSide side : BothSides) AnnounceHp(side);
}

// Hit points stop at zero, while the event carries the full amount: 12 damage to a side with 5
// left reports 12 and 0.
bool BattleCombatSystem::ApplyDamage(BattleBoardSide target, int amount) {
    if (!IsRoundRunning() || amount <= 0) return false;
    const int before = hp[target];
    const int after = hp[target] = std::max(0, before - amount);
    AnnounceHp(target);
    DamageApplied.Raise(*this, target, amount, after);
    NotifyStateChanged();
    Trace("{0} damaged | {1} -> {2} | Damage={3}", SideName(target), before, after, amount);
    // Read again instead of using the stored result, because a handler above may have healed the
    // target, and then the round goes on.
    if (hp[target] == 0) FinishCombat(target);
    return true;
}

bool BattleCombatSystem::Heal(BattleBoardSide side, int amount) {
    if (!IsRoundRunning() || amount <= 0 || hp[side] >= MaxHp(side)) return false;
    // The saturating sum keeps a huge amount from overflowing before it is capped. Healing 25 at
    // 90 of 100 gives 100, and exchange hands back 90 for the log.
    const int before = std::exchange(hp[side], std::min(MaxHp(side), SaturatingAdd(hp[side], amount)));
    AnnounceHp(side);
    NotifyStateChanged();
    Trace("{0} healed | {1} -> {2} | Heal={3}", SideName(side), before, hp[side], amount);
    return true;
}

void BattleCombatSystem::FinishCombat(BattleBoardSide deadSide) {
    // Setting the flag before the event makes a nested call return here, and makes damage or
    // healing from a handler fail.
    if (std::exchange(combatFinished, true)) return;
    CombatFinished.Raise(*this, deadSide);
    NotifyStateChanged();
    Trace("Combat finished | DeadSide={0}", SideName(deadSide));
    // The match controller receives true when the opponent died and false when the player did.
    if (finishMatchDirectlyOnDeath && matchController)
        matchController->ForceFinishMatch(deadSide == BattleBoardSide::Opponent);
}

void BattleCombatSystem::AnnounceHp(BattleBoardSide side) {
    BySide(side, PlayerHpChanged, OpponentHpChanged).Raise(*this, Hp(side), MaxHp(side));
    RefreshUi();
}

std::string BattleCombatSystem::GetHpText(BattleBoardSide side) const {
    return fmt::format("{0}{1}/{2}", hpPrefix, Hp(side), MaxHp(side));
}

void BattleCombatSystem::RefreshUi() {
    if (playerHpText) playerHpText->Text = GetPlayerHpText();
    if (opponentHpText) opponentHpText->Text = GetOpponentHpText();
}

} // namespace Tavelorin::DadaradAdid
