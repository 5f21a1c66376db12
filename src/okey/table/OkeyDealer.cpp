/*
 * Takes the table from the remains of one round to the first turn of the next, in a fixed order:
 * clear, build the deck, show the indicator, deal, lay the draw pile, hand over to the turn
 * manager. Dealing draws from the deck that the table module has just built, and what is left
 * under the table afterwards becomes the visible pile, so these steps cannot be swapped. A frame
 * stamp keeps several callers in one frame from dealing twice.
 */
#include "okey/table/OkeyDealer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyDrawPile.h"
#include "okey/table/OkeyIndicatorView.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyRoundFlow.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"
#include "okey/table/OkeyWinController.h"

namespace Tavelorin::DuveZuva {

void OkeyDealer::OnStart() {
    if (AutoPrepareOnPlay) PrepareNewRound();
}

void OkeyDealer::PrepareNewRoundAndStartFlow(OkeyRoundFlow* roundFlow) {
    Log::Info("[OkeyDealer] PrepareNewRoundAndStartFlow CALLED");
    // The flow's own start calls PrepareNewRound on its dealer. When that is this dealer and the
    // frame is still the same, the frame stamp turns the second call away and the round prepared
    // here stands.
    if (!roundPrepared) PrepareNewRound();
    if (roundFlow) roundFlow->StartPreparedRound();
}

void OkeyDealer::PrepareNewRound() {
    // The stamp is written before readiness is checked, so a failed attempt uses up the frame too.
    // With 7 stored, a call in frame 8 stores 8, compares 7 with 8 and goes on; another call in
    // frame 8 finds 8 and is skipped.
    if (std::exchange(lastPrepareFrame, Time::Frame()) == Time::Frame())
        return Log::Warning("[OkeyDealer] PrepareNewRound skipped: already called this frame.");
    Log::Info("[OkeyDealer] PrepareNewRound CALLED");
    if (!IsReadyToDeal()) return;

    roundPrepared = false;
    ClearPreviousRound();
    Table->BuildDeck(true);
    if (IndicatorView && Table->IndicatorTile()) IndicatorView->ShowIndicator(Table->IndicatorTile());
    DealOpeningHands();
    LayDrawPile();
    if (TurnManager) TurnManager->InitializeRoundAfterDeal(StartPlayerIndex);
    roundPrepared = true;

    for (const auto& seat : Seats) Log::Info("[OkeyDealer] Seat {} hand={}", seat->SeatIndex, seat->HandCount());
    Log::Info("[OkeyDealer] ROUND PREPARED. StartPlayer=P{}, DeckLeft={}", StartPlayerIndex, Table->DeckCount());
}

bool OkeyDealer::IsReadyToDeal() const {
    // The distance from the start that is logged below is a position in the list, not a SeatIndex.
    const auto missingSeat = std::find(Seats.begin(), Seats.end(), nullptr);
    if (!Table)
        Log::Error("[OkeyDealer] Table is NULL.");
    else if (Seats.size() != SeatCount)
        Log::Error("[OkeyDealer] Seats must contain exactly 4 players.");
    else if (missingSeat != Seats.end())
        Log::Error("[OkeyDealer] Seats[{}] is NULL.", missingSeat - Seats.begin());
    else
        return true;
    return false;
}

void OkeyDealer::ClearPreviousRound() {
    if (TurnManager && TurnManager->WinController) TurnManager->WinController->ResetRound();
    // ClearHand also empties the pile that the seat refers to. The sweep under DiscardPileRoot
    // then reaches piles that no seat refers to.
    for (const auto& seat : Seats) seat->ClearHand();
    if (DiscardPileRoot)
        for (OkeyDiscardPile* pile : DiscardPileRoot->GetAllInChildren<OkeyDiscardPile>()) pile->ClearPile();
    if (IndicatorView) IndicatorView->ClearIndicator();

    // The deck and any stray tile go under the table, whose next build destroys them.
    if (SceneObject* canvas = CanvasRoot ? CanvasRoot.Get() : DrawPileRoot ? &DrawPileRoot->Root() : nullptr)
        for (OkeyTileInstance* tile : canvas->GetAllInChildren<OkeyTileInstance>())
            tile->Object().SetParent(&Table->Object());
}

void OkeyDealer::DealOpeningHands() {
    for (int seatIndex = 0; seatIndex < SeatCount; ++seatIndex) {
        OkeyPlayerSeat* seat = FindSeat(Seats, seatIndex);
        if (!seat) {
            Log::Error("[OkeyDealer] Seat with SeatIndex={} not found.", seatIndex);
            continue;
        }
        // With StartPlayerIndex 2, seats 0, 1 and 3 get RestingHandSize tiles and seat 2 gets
        // FullHandSize, so seat 2 can open with a discard instead of a draw.
        const int target = seatIndex == StartPlayerIndex ? FullHandSize : RestingHandSize;
        for (int dealt = 0; dealt < target; ++dealt) {
            OkeyTileInstance* tile = Table->DrawFromTop();
            if (!tile)
                return Log::Error("[OkeyDealer] Deck ended during dealing. seat={}, target={}, dealt={}", seatIndex,
                                  target, dealt);
            seat->AddToHand(*tile);
        }
    }
}

/// What the deal has left under the table is the deck, bottom first.
void OkeyDealer::LayDrawPile() {
    if (!DrawPileRoot) return;
    // Without an IndicatorView the indicator is still a child of the table at this point, and this
    // test keeps it from being laid in the pile as if it could be drawn.
    for (OkeyTileInstance* tile : Table->Object().GetAllInChildren<OkeyTileInstance>())
        if (tile != Table->IndicatorTile()) tile->LayIn(*DrawPileRoot);
    if (DrawPileView) DrawPileView->RefreshView();
}

} // namespace Tavelorin::DuveZuva
