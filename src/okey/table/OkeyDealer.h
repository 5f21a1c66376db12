#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DuveZuva {

class OkeyDrawPile;
class OkeyIndicatorView;
class OkeyPlayerSeat;
class OkeyRoundFlow;
class OkeyTableModule;
class OkeyTurnManager;

/// Prepares a round: clears the last one away, has a new set built, deals it and starts the first turn.
class OkeyDealer : public Component {
public:
    Ref<OkeyTableModule> Table;
    std::vector<Ref<OkeyPlayerSeat>> Seats;
    Ref<OkeyTurnManager> TurnManager;
    Ref<OkeyIndicatorView> IndicatorView;
    Ref<OkeyDrawPile> DrawPileView;
    Ref<SceneObject> DrawPileRoot;
    Ref<SceneObject> DiscardPileRoot;
    /// Where stray tiles are looked for.
    Ref<SceneObject> CanvasRoot;
    /// This seat gets fifteen tiles and plays first.
    int StartPlayerIndex = 0;
    bool AutoPrepareOnPlay = true;

    /// At most once a frame, however many ask.
    void PrepareNewRound();
    void PrepareNewRoundAndStartFlow(OkeyRoundFlow* roundFlow);

private:
    void OnStart() override;
    bool IsReadyToDeal() const;
    void ClearPreviousRound();
    void DealOpeningHands();
    void LayDrawPile();

    bool roundPrepared = false;
    std::int64_t lastPrepareFrame = -1;
};

} // namespace Tavelorin::DuveZuva
