/*
 * Gives tests short ways to the table, seats, rack and tiles of the current scene, mostly through
 * the turn manager, which is looked up again on each call. The scene must therefore be loaded
 * before a call.
 */
#pragma once

#include "drive/Player.h"
#include "okey/rack/OkeyRackBoard.h"
#include "okey/rules/BotRules.h"
#include "okey/table/OkeyBotController.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva::Testing {

// Ways into the table of the current scene.

inline OkeyTurnManager& Turns() { return *Scenes::Find<OkeyTurnManager>(); }
inline OkeyTableModule& Table() { return *Turns().Table; }
inline OkeyPlayerSeat& Me() { return *Turns().LocalSeat; }
inline OkeyDiscardPile& Pile(int seat) { return *Turns().SeatAt(seat)->DiscardPile; }
inline TileList Rack() { return Me().RackBoard->GetSlotLayout(); }

inline Vec2 PlaceOf(const Component& part) { return part.Object().WorldPosition(); }
inline Vec2 Slot(int index) { return PlaceOf(*Me().RackBoard->Slots().at(index)); }
inline Vec2 Deck() { return Player::Locate("DrawPile"); }

// A locked game counts too, so that waiting on this can end without another turn.
inline bool WaitsForMe() { return Turns().IsLocalPlayersTurn() || Turns().IsGameLocked(); }

inline OkeyTileInstance& MyWorstTile() {
    return *Me().TileOf(BotRules::RankDiscards(Me().Hand(), Table().Okey(), BotStrategy::Normal).front());
}

// Reaches only the bots that exist at the time of the call, so it belongs after the scene is
// loaded.
inline void HurryBots() {
    for (OkeyBotController* bot : Scenes::FindAll<OkeyBotController>())
        bot->DrawDelay = bot->DiscardDelay = bot->PostDrawStabilizeDelay = bot->ExtraPhaseRecoveryDelay = 0;
}

} // namespace Tavelorin::DuveZuva::Testing
