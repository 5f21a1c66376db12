#include "duel/match/BattleMatchSync.h"

#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleBotController.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Far more than a person makes while a board is busy.
constexpr std::size_t MaxHeldPicks = 1024;

/// Whether the board refuses the pick only for the moment. Trying anyway would not do: the board falls back on the
/// tile's kind, and could turn its twin.
bool IsBusyFor(const BattleBoard& board, int tileIndex) {
    // A cleared board comes back as it was, and the peer may be playing on it already.
    if (!board.IsBuilt() || board.IsFinished() || board.IsInteractionLocked()) return true;
    const BattleTile* first = board.FirstRevealedTile();
    const BattleTile* second = board.SecondRevealedTile();
    if (!first || !second) return false;
    return first->id == second->id || tileIndex == board.GetSpawnedTileIndex(first) ||
           tileIndex == board.GetSpawnedTileIndex(second);
}

} // namespace

void BattleMatchSync::Configure(Ref<BattleMatchController> controller, Ref<BattleBoard> player,
                                Ref<BattleBoard> opponent, Ref<BattleBotController> bot,
                                Ref<BattleCombatSystem> combat) {
    Unbind();
    matchController = controller;
    boards = {player, opponent};
    botController = bot;
    combatSystem = combat;
    Attach();
}

void BattleMatchSync::OnEnable() {
    AutoResolveLinks();
    Attach();
}

void BattleMatchSync::OnUpdate() {
    if (!HasDuelBegun()) return;
    if (IsLinked()) DrainPendingEvents();
    for (BattleBoardSide side : BothSides) ReplayHeldPicks(side);
}

void BattleMatchSync::AutoResolveLinks() {
    if (!matchController) matchController = Object().Get<BattleMatchController>();
    if (!botController) botController = Object().Get<BattleBotController>();
    if (!combatSystem) combatSystem = Object().Get<BattleCombatSystem>();
    for (BattleBoardSide side : BothSides)
        if (!boards[side]) boards[side] = BattleBoard::Find(side);
}

void BattleMatchSync::Attach() {
    if (!boards.Player || !boards.Opponent || !combatSystem) return;
    // A tap raises the one or the other, as the board needs approval or not.
    boards.Player->TileSelectionRequested.Add(this, &BattleMatchSync::HandleLocalTileSelected);
    boards.Player->TileSelected.Add(this, &BattleMatchSync::HandleLocalTileSelected);
    combatSystem->DamageApplied.Add(this, &BattleMatchSync::HandleLocalDamageApplied);
    Bind();
    if (!IsLinked()) return;

    if (botController) {
        botController->SetAutoStartOnEnable(false);
        botController->StopBot();
    }
    boards.Opponent->SetAllowPlayerInput(false);
    // The strike for a peer's pair comes over the link.
    combatSystem->SetNetworkPairDamageSuppressed(true, BattleBoardSide::Opponent);
    ApplyLinkedSettings();
}

void BattleMatchSync::Unbind() {
    for (BattleBoardSide side : BothSides)
        if (boards[side]) boards[side]->RemoveHandlersOf(this);
    if (combatSystem) {
        combatSystem->RemoveHandlersOf(this);
        combatSystem->SetNetworkPairDamageSuppressedForBoth(false);
    }
    UnbindLink();
}

bool BattleMatchSync::HasDuelBegun() const {
    return combatSystem && combatSystem->IsCombatStarted() && boards.Player && boards.Opponent &&
           boards.Opponent->IsBuilt();
}

int BattleMatchSync::RoundNumber() const { return matchController ? matchController->CurrentRoundNumber() : 1; }

void BattleMatchSync::HandleLocalTileSelected(BattleBoard& board, BattleTile& tile) {
    // Between two rounds the peer may have the next boards already, where the index names another tile.
    if (!IsLinked() || applyingRemotePick || combatSystem->IsCombatFinished()) return;
    const int index = board.GetSpawnedTileIndex(&tile);
    SendTilePick(index, tile.id);
    Trace("Sent tile pick: {0} / {1}", index, tile.id);
}

void BattleMatchSync::HandleLocalDamageApplied(BattleCombatSystem&, BattleBoardSide targetSide, int damage, int) {
    if (!IsLinked() || applyingRemoteDamage) return;
    SendDamage(targetSide, damage);
    Trace("Sent damage | Target={0} Damage={1}", SideName(targetSide), damage);
}

void BattleMatchSync::ApplyRemotePick(BattleBoardSide side, PendingTilePick pick) {
    if ((pick.TileIndex < 0 && IsBlank(pick.TileId)) || heldPicks[side].size() >= MaxHeldPicks) return;
    heldPicks[side].push_back({std::move(pick), RoundNumber()});
    ReplayHeldPicks(side);
}

void BattleMatchSync::ReplayHeldPicks(BattleBoardSide side) {
    std::deque<HeldPick>& picks = heldPicks[side];
    std::erase_if(picks, [this](const HeldPick& pick) { return pick.RoundNumber != RoundNumber(); });
    while (!picks.empty() && boards[side] && !IsBusyFor(*boards[side], picks.front().TileIndex)) {
        const HeldPick pick = std::move(picks.front());
        picks.pop_front();
        if (pick.NamesKind) boards[side]->ApplyServerTileId(pick.TileIndex, pick.TileId);
        applyingRemotePick = true;
        const BattleTile* tile = boards[side]->TryRevealServerApprovedTileBySpawnedIndex(pick.TileIndex, pick.TileId);
        applyingRemotePick = false;
        Trace("{0} '{1} / {2}' -> {3}", pick.Source, pick.TileIndex, pick.TileId, BoolText(tile));
    }
}

void BattleMatchSync::ApplyRemoteDamage(PendingDamage damage) {
    applyingRemoteDamage = true;
    combatSystem->ApplyDamage(damage.TargetSide, damage.Amount);
    applyingRemoteDamage = false;
}

} // namespace Tavelorin::DadaradAdid
