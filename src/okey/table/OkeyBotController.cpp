/*
 * Plays one turn for a seat as a timed routine: draw when the hand is at resting size, then
 * discard. StartBotTurn checks that the turn is this seat's and launches PlayRoutine, which gets
 * its choices from BotRules and asks the turn manager to carry out each move. The strategy is
 * worked out again from the hand at each use, because a draw can change it. The game may lock
 * during a wait, so the lock is read again before the draw and before the discard.
 */
#include "okey/table/OkeyBotController.h"

#include "engine/core/Log.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {
namespace {

std::string_view NameOf(BotStrategy strategy) { return strategy == BotStrategy::Cifte ? "Cifte" : "Normal"; }

} // namespace

void OkeyBotController::StartBotTurn(OkeyTurnManager& turnManager) {
    seat = Object().Get<OkeyPlayerSeat>();
    if (!seat || turnManager.IsGameLocked()) return;
    turns = turnManager;
    // Comes before the turn check, so a call that turns out to be for another seat still ends a
    // routine left running from an earlier call.
    playRoutine.Stop();
    if (turns->CurrentSeatIndex() != seat->SeatIndex) return Log::Warning("[Bot P{}] Not my turn.", seat->SeatIndex);
    playRoutine = StartRoutine(PlayRoutine());
}

Routine OkeyBotController::PlayRoutine() {
    // A hand above the resting size already has its extra tile, as the starting seat's does after
    // the deal, so the turn goes straight to the discard.
    if (seat->HandCount() <= RestingHandSize) {
        co_await Seconds(DrawDelay);
        if (turns->IsGameLocked()) co_return;
        const std::string source = Draw();
        if (source.empty()) co_return Log::Warning("[Bot P{}] Draw failed.", seat->SeatIndex);

        co_await NextFrame();
        if (PostDrawStabilizeDelay > 0) co_await Seconds(PostDrawStabilizeDelay);
        Log::Info("[Bot P{}] Draw OK from {}. Strategy={}. HandCount={}", seat->SeatIndex, source,
                  NameOf(ChooseStrategy()), seat->HandCount());
    }

    if (seat->HandCount() <= RestingHandSize)
        co_return Log::Warning("[Bot P{}] Cannot continue. Phase={}, HandCount={}.", seat->SeatIndex,
                               NameOf(turns->CurrentPhase()), seat->HandCount());
    // The phase is waited for once, not polled. After the delay the discard is tried whatever the
    // phase has become, and the turn manager accepts or refuses it.
    if (turns->CurrentPhase() != TurnPhase::MustDiscard && ExtraPhaseRecoveryDelay > 0)
        co_await Seconds(ExtraPhaseRecoveryDelay);
    co_await Seconds(DiscardDelay);
    if (!turns->IsGameLocked()) Discard();
}

BotStrategy OkeyBotController::ChooseStrategy() const {
    return BotRules::ChooseStrategy(seat->Hand(), turns->Table->Okey(), *this);
}

std::string OkeyBotController::Draw() {
    OkeyDiscardPile* pile = turns->GetPreviousSeatDiscardPile(seat->SeatIndex);
    // The take comes last in the chain because it is the only condition that moves a tile. When
    // any condition fails, including a refused take, control falls through to the deck.
    if (CanTakeFromPreviousDiscard && pile && pile->HasTile() &&
        BotRules::ShouldTakePreviousDiscard(pile->TopTile()->Value(), seat->Hand(), turns->Table->Okey(),
                                            ChooseStrategy(), *this) &&
        turns->TryTakeTopDiscardForSeat(seat->SeatIndex, pile))
        return fmt::format("DISCARD P{}", pile->OwnerSeatIndex);
    return turns->TryDrawForSeat(seat->SeatIndex) ? "DECK" : "";
}

void OkeyBotController::Discard() {
    const BotStrategy strategy = ChooseStrategy();
    const Tiles ranked = BotRules::RankDiscards(seat->Hand(), turns->Table->Okey(), strategy);
    if (ranked.empty())
        return Log::Warning("[Bot P{}] No tile to discard. HandCount={}", seat->SeatIndex, seat->HandCount());

    // The ranking holds values, so each one is mapped back to a tile of the hand. If the first is
    // refused and the second accepted, the second is logged as a fallback and the third is never
    // tried.
    for (const Tile& candidate : ranked) {
        OkeyTileInstance* tile = seat->TileOf(candidate);
        if (!turns->TryDiscardForSeat(seat->SeatIndex, tile)) continue;
        if (candidate != ranked.front()) Log::Info("[Bot P{}] Fallback discard OK: {}", seat->SeatIndex, tile->Name());
        return Log::Info("[Bot P{}] Discard OK. Strategy={}", seat->SeatIndex, NameOf(strategy));
    }
    Log::Warning("[Bot P{}] Discard failed. HandCount={}, Phase={}", seat->SeatIndex, seat->HandCount(),
                 NameOf(turns->CurrentPhase()));
}

} // namespace Tavelorin::DuveZuva
