/*
 * Declares the ranked variant of the search overlay, with the two times that decide its countdown.
 */
#pragma once

#include "duel/lobby/BattleSearchOverlay.h"

namespace Tavelorin::DadaradAdid {

/// The search in the server's ranked queue.
class OnlineRankedBattleLobbyUI : public BattleSearchOverlay {
public:
    // Caps botFallbackSeconds; a value below 1 counts as 1.
    float maxOnlineSearchSeconds = 30;
    float botFallbackSeconds = 10;

    OnlineRankedBattleLobbyUI();
    static OnlineRankedBattleLobbyUI& Show(std::string_view battleSceneName);

private:
    void JoinQueue() const override;
    float CountdownSeconds() const override;
};

} // namespace Tavelorin::DadaradAdid
