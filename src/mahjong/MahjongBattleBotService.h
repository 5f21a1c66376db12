#pragma once

#include "engine/scene/Component.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongBattleOpponentData.h"

namespace Tavelorin::DadaradAdid {

/// Invents believable duel opponents: a name, a rank near the player's and a match history that suits it.
class MahjongBattleBotService : public Component {
public:
    static inline Ref<MahjongBattleBotService> I;

    static MahjongBattleBotService& EnsureInstance();

    MahjongBattleOpponentData CreateOpponent(MahjongBattleLobbyMode mode, int playerRankPoints) const;

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
