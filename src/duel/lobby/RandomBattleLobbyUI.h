#pragma once

#include "duel/lobby/BattleSearchOverlay.h"

namespace Tavelorin::DadaradAdid {

/// The search in the server's random queue.
class RandomBattleLobbyUI : public BattleSearchOverlay {
public:
    float onlineSearchSeconds = 5;

    RandomBattleLobbyUI();
    static RandomBattleLobbyUI& Show(std::string_view battleSceneName);

private:
    void JoinQueue() const override;
    float CountdownSeconds() const override;
};

} // namespace Tavelorin::DadaradAdid
