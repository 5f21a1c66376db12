/*
 * Runs the bot's turns as a routine: it waits, picks a first tile, waits, picks a second, then
 * pauses and repeats until the round or the board is finished. TryPickSingleMove makes the same
 * two choices without waiting. Both paths choose through ChooseFirstTile and ChooseSecondTile,
 * which roll against adaptiveSkill to decide whether memory is used. The first choice also
 * refreshes that skill from the round's form and the hit point lead.
 */
#include "duel/combat/BattleBotController.h"

#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleCombatSystem.h"
#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float ShortestWait = 0.02f;

// The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0. A maximum
// of zero counts as full health, which avoids dividing by it.
float HpShare(const BattleCombatSystem& combat, BattleBoardSide side) {
    return combat.MaxHp(side) > 0 ? static_cast<float>(combat.Hp(side)) / static_cast<float>(combat.MaxHp(side)) : 1;
}

} // namespace

Routine BattleBotController::BotLoop() {
    const float firstThought = Random::Float(minThinkDelay, maxThinkDelay);
    co_await WaitScaled(firstThought);
    Trace("BotLoop started | initial delay={0:.2f}", firstThought);

    // Tested again after every move and pause, since the round can end or the board can go while
    // the routine waits.
    while (activeRound && opponentBoard && !opponentBoard->IsFinished()) {
        const bool moved = co_await PlayMove();
        co_await WaitScaled(moved ? Random::Float(minThinkDelay, maxThinkDelay) : retryDelay);
    }
    Trace("BotLoop ended | activeRound={0} | boardNull={1} | boardFinished={2}", BoolText(activeRound),
          BoolText(!opponentBoard), BoolText(opponentBoard && opponentBoard->IsFinished()));
    // The handle is emptied before the event, so listeners do not see the finished loop's handle.
    loop = {};
    NotifyStateChanged();
}

RoutineOf<bool> BattleBotController::PlayMove() {
    if (opponentBoard->IsResolvingPair()) {
        if (verboseLoopLogs) Trace("Board is resolving pair, waiting...");
        co_return false;
    }
    if (verboseLoopLogs)
        Trace("BotLoop tick | activeRound={0} | boardFinished={1} | activeTiles={2} | memory={3}",
              BoolText(activeRound), BoolText(opponentBoard->IsFinished()), opponentBoard->ActiveTileCount(),
              memory.Count());

    const Ref<BattleTile> first = ChooseFirstTile();
    if (!first) {
        Trace("No clickable closed first tile found, retrying...");
        co_return false;
    }
    Trace("First choice: '{}'", first->Name());
    co_await WaitScaled(Random::Float(minPickDelay, maxPickDelay));
    // Pick tests the tile and the board once more, because either may have changed during the
    // wait. A refused first tile ends the move, and the loop tries again after retryDelay.
    if (!Pick(first, "first")) co_return false;

    const Ref<BattleTile> second = ChooseSecondTile(*first);
    if (!second) {
        Trace("No second tile available, retrying...");
        co_return false;
    }
    Trace("Second choice: '{}'", second->Name());
    co_await WaitScaled(Random::Float(minPickDelay, maxPickDelay));
    // The result is not used: once a second tile was found the move counts as made, and the loop
    // takes a full thinking pause.
    Pick(second, "second");
    co_return true;
}

bool BattleBotController::TryPickSingleMove() {
    if (!opponentBoard || opponentBoard->IsFinished() || opponentBoard->IsResolvingPair()) return false;
    BattleTile* first = ChooseFirstTile();
    if (!PickAtOnce(first, "first")) return false;
    // Dereferencing is sound here because PickAtOnce returns false for a null tile. The final
    // result is that of the second pick, so false can also follow an accepted first one.
    BattleTile* second = ChooseSecondTile(*first);
    const bool accepted = PickAtOnce(second, "second");
    if (second) NotifyStateChanged();
    return accepted;
}

bool BattleBotController::PickAtOnce(BattleTile* tile, std::string_view which) {
    if (!tile) {
        Trace("TryPickSingleMove failed: {} tile not found", which);
        return false;
    }
    Trace("TryPickSingleMove -> {} '{}'", which, tile->Name());
    const bool accepted = opponentBoard->TrySelectTile(tile);
    Trace("Select {0} tile result = {1}", which, BoolText(accepted));
    if (accepted) BotPickedTile.Raise(*this, *tile);
    return accepted;
}

// Skill scales the wait and speed divides it. With a multiplier of 1, 1.2 seconds at speed 2
// become 0.6, while speed 0.05 is treated as 0.1 and gives 12. The lower bound on speed also rules
// out division by zero.
Wait BattleBotController::WaitScaled(float seconds) const {
    return Seconds(
        std::max(ShortestWait, WaitMultiplier(adaptiveSkill) * seconds / std::max(MinSpeedFactor, speedFactor)));
}

BattleTile* BattleBotController::ChooseFirstTile() {
    UpdateAdaptiveSkill();
    const BattleBoard::Tiles closed = opponentBoard->GetClickableClosedTiles();
    if (BattleTile* known = Roll(MemoryUseChance(adaptiveSkill)) ? memory.FirstOfKnownPair(closed) : nullptr)
        return known;
    return closed.empty() ? nullptr : Random::Pick(closed);
}

BattleTile* BattleBotController::ChooseSecondTile(const BattleTile& first) const {
    BattleBoard::Tiles closed = opponentBoard->GetClickableClosedTiles();
    std::erase(closed, &first);
    // Two rolls must both go well. With a mistake chance of 0.2 and a memory use chance of 0.8, a
    // known match is looked up in 0.8 * 0.8 = 64% of moves. Otherwise, or when no match is known,
    // UnknownTile decides.
    const bool usesMemory = !Roll(MistakeChance(adaptiveSkill)) && Roll(MemoryUseChance(adaptiveSkill));
    BattleTile* known = usesMemory ? memory.KnownMatch(closed, first) : nullptr;
    return known ? known : memory.UnknownTile(closed);
}

bool BattleBotController::Pick(BattleTile* tile, std::string_view which) {
    if (!tile || !opponentBoard) return false;
    const bool accepted = opponentBoard->TrySelectTile(tile);
    Trace("TrySelectTile({0}='{1}') -> {2}", which, tile->Name(), BoolText(accepted));
    if (!accepted) return false;
    BotPickedTile.Raise(*this, *tile);
    NotifyStateChanged();
    return true;
}

// A drop also forgets what was known before: with a drop chance of 0.1, one roll in ten erases the
// tile even if it had been remembered earlier.
bool BattleBotController::RollMemory(BattleTile& tile) {
    const bool kept = !Roll(memoryDropChance);
    kept ? memory.Remember(tile) : memory.Forget(tile);
    return kept;
}

void BattleBotController::ClearMemory() {
    memory.Clear();
    Trace("Memory cleared");
}

void BattleBotController::ResetRoundStatistics() {
    form = {};
    adaptiveSkill = StartingSkill();
}

// The lead is the difference of the health shares: 80 of 100 against 50 of 100 gives 0.3, and a
// negative value means the opponent leads. Without a started combat it stays 0. The previous skill
// is passed in, so each update builds on the last.
void BattleBotController::UpdateAdaptiveSkill() {
    float playerLead = 0;
    if (combatSystem && combatSystem->IsCombatStarted())
        playerLead =
            HpShare(*combatSystem, BattleBoardSide::Player) - HpShare(*combatSystem, BattleBoardSide::Opponent);
    adaptiveSkill = AdaptSkill(*this, adaptiveSkill, form, playerLead);
}

} // namespace Tavelorin::DadaradAdid
