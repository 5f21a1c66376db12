#pragma once

#include "engine/scene/Component.h"
#include "okey/rules/BotRules.h"

namespace Tavelorin::DuveZuva {

class OkeyPlayerSeat;
class OkeyTurnManager;

/// Plays the seat on its own object, at a pace that a person can follow. It remembers nothing between turns.
class OkeyBotController : public Component, public BotTemperament {
public:
    float DrawDelay = 0.6f;
    float DiscardDelay = 0.8f;
    float PostDrawStabilizeDelay = 0.1f;
    /// Added when the table's shared phase was last brought up to date for another seat.
    float ExtraPhaseRecoveryDelay = 0.15f;
    bool CanTakeFromPreviousDiscard = true;

    void StartBotTurn(OkeyTurnManager& turnManager);

private:
    Routine PlayRoutine();
    BotStrategy ChooseStrategy() const;
    /// Names where the tile came from; empty when the draw was refused.
    std::string Draw();
    void Discard();

    Ref<OkeyPlayerSeat> seat;
    Ref<OkeyTurnManager> turns;
    RoutineHandle playRoutine;
};

} // namespace Tavelorin::DuveZuva
