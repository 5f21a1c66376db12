#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DuveZuva {

class OkeyDealer;
class OkeyPlayerSeat;
class OkeyTurnManager;

/// The end of a round is the win controller's to know, so the flow never reports `Ended`.
enum class RoundStage { Idle = 0, Dealing = 1, WaitingInitialDiscard = 2, Playing = 3, Ended = 4 };

/// Has the dealer prepare a round, and reports how far that round has come.
class OkeyRoundFlow : public Component {
public:
    Ref<OkeyDealer> Dealer;
    Ref<OkeyTurnManager> TurnManager;
    /// The turn manager's, unless set.
    std::vector<Ref<OkeyPlayerSeat>> Seats;
    int StartPlayerIndex = 0;
    bool AutoStartOnPlay = true;

    RoundStage Stage() const { return stage; }
    bool IsBusy() const { return startRoutine.IsRunning(); }
    void StartPreparedRound();

private:
    void OnCreate() override { LinkLocalSeat(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { startRoutine.Stop(); }
    void LinkLocalSeat();
    Routine Deal();
    bool AwaitsInitialDiscard() const;

    RoundStage stage = RoundStage::Idle;
    RoutineHandle startRoutine;
};

} // namespace Tavelorin::DuveZuva
