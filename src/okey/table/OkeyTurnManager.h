#pragma once

#include "okey/table/OkeyTileInstance.h"

#include <array>

namespace Tavelorin::DuveZuva {

class OkeyDiscardPile;
class OkeyPlayerSeat;
class OkeyTableModule;
class OkeyWinController;

enum class TurnPhase { MustDraw = 0, MustDiscard = 1 };
enum class PendingDrawSource { None = 0, Deck = 1, Discard = 2 };

std::string_view NameOf(TurnPhase phase);

/// The table's authority on turns. A turn is one draw, from the deck or from the previous seat's pile, and one discard;
/// the seat that starts with fifteen tiles only discards. What it refuses changes nothing.
class OkeyTurnManager : public Component {
public:
    Ref<OkeyTableModule> Table;
    /// Follows from `Seats` and `LocalSeatIndex`.
    Ref<OkeyPlayerSeat> LocalSeat;
    std::vector<Ref<OkeyPlayerSeat>> Seats;
    Ref<OkeyWinController> WinController;
    int LocalSeatIndex = 0;

    int CurrentSeatIndex() const { return currentSeatIndex; }
    /// The phase of the seat that was last asked about, which during a bot's turn is often the local one.
    TurnPhase CurrentPhase() const { return currentPhase; }
    bool IsLocalPlayersTurn() const { return LocalSeatIndex == currentSeatIndex; }
    bool IsGameLocked() const;
    bool IsGameEnded() const { return IsGameLocked(); }
    OkeyPlayerSeat* SeatAt(int seatIndex) const;
    OkeyDiscardPile* GetPreviousSeatDiscardPile(int seatIndex) const;

    void InitializeRoundAfterDeal(int startSeatIndex);

    // Drawing in one step.

    bool TryDrawForSeat(int seatIndex);
    bool TryTakeTopDiscardForSeat(int seatIndex, OkeyDiscardPile* pile);
    bool TryDrawForLocalPlayer();
    bool TryTakeTopDiscardForLocalPlayer(OkeyDiscardPile* pile) {
        return TryTakeTopDiscardForSeat(LocalSeatIndex, pile);
    }

    // Drawing by drag: the tile is pending from when it is picked up until it lies in the hand or is put back.

    bool CanLocalPlayerTakeOneTile() { return CanSeatDraw(LocalSeatIndex); }
    bool CanStartLocalDrawFromDeck() { return CanLocalPlayerTakeOneTile(); }
    bool CanStartLocalDrawFromDiscard(const OkeyDiscardPile* pile);
    /// Reaching for an empty deck ends the round in a draw.
    OkeyTileInstance* BeginLocalDrawFromDeck();
    OkeyTileInstance* BeginLocalDrawFromDiscard(OkeyDiscardPile* pile);
    /// Whether this completed the draw.
    bool ConfirmLocalDrawPlacedIntoHand() { return CompletePendingDraw(); }
    void CancelPendingLocalDraw();
    bool HasPendingLocalDraw() const { return pendingDrawTile != nullptr; }
    OkeyTileInstance* PendingDrawTile() const { return pendingDrawTile; }
    PendingDrawSource CurrentPendingDrawSource() const;

    // Discarding.

    bool MustLocalPlayerDiscard();
    bool TryDiscardForSeat(int seatIndex, OkeyTileInstance* tile);
    bool TryDiscardForLocalPlayer(OkeyTileInstance* tile) { return TryDiscardForSeat(LocalSeatIndex, tile); }

    // Declaring çifte, once a round. It plays no part in the win test.

    bool CanLocalPlayerDeclareCifte();
    bool TryDeclareCifteForLocalPlayer();
    bool HasSeatDeclaredCifte(int seatIndex) const { return IsSeatIndex(seatIndex) && seatDeclaredCifte[seatIndex]; }
    bool HasLocalDeclaredCifte() const { return HasSeatDeclaredCifte(LocalSeatIndex); }
    void ClearCifteDeclaration(int seatIndex);

private:
    void OnCreate() override;
    void AdvanceTurn();
    void StartTurnForCurrentSeat();
    void SyncTurnStateWithSeat(int seatIndex);
    bool MayAct(int seatIndex);

    // A tile's `origin` is the pile that it was taken from, or none for the deck.

    bool CanSeatDraw(int seatIndex);
    OkeyTileInstance* TakeFromDeck();
    void DeclareDrawIfDeckEmpty();
    bool Receive(int seatIndex, OkeyTileInstance& tile, OkeyDiscardPile* origin);
    OkeyTileInstance* BeginPendingDraw(OkeyTileInstance* tile, OkeyDiscardPile* origin);
    bool CompletePendingDraw();
    void ClearPendingDraw();
    void PutBack(OkeyTileInstance& tile, OkeyDiscardPile* origin);

    int currentSeatIndex = 0;
    TurnPhase currentPhase = TurnPhase::MustDraw;
    Ref<OkeyTileInstance> pendingDrawTile;
    Ref<OkeyDiscardPile> pendingDiscardPile;
    bool drawTakenThisTurn = false;
    std::array<bool, SeatCount> seatDeclaredCifte{};
};

} // namespace Tavelorin::DuveZuva
