#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DuveZuva {

class OkeyPlayerSeat;
class OkeyTurnManager;

/// Ends the round with a win or a draw and shows the result. It must not lie on the panel that it hides.
class OkeyWinController : public Component {
public:
    Ref<OkeyTurnManager> TurnManager;
    Ref<SceneObject> WinPanel;
    Ref<Label> WinText;

    bool GameEnded() const { return gameEnded; }
    /// -1 without a winner.
    int WinnerSeatIndex() const { return winnerSeatIndex; }
    bool IsDraw() const { return gameEnded && winnerSeatIndex < 0; }
    bool IsCifteWin() const { return isCifteWin; }

    /// Ends the round when the seat's hand wins.
    bool TryDeclareWin(const OkeyPlayerSeat* seat);
    bool DeclareDraw();
    void ResetRound();

private:
    void OnStart() override { ShowResult(); }
    void ShowResult();

    bool gameEnded = false;
    int winnerSeatIndex = -1;
    bool isCifteWin = false;
};

} // namespace Tavelorin::DuveZuva
