#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// The score of the stage being played, and the lifetime total of all stages won.
class ScoreSystem : public Component {
public:
    static inline Ref<ScoreSystem> I;
    static constexpr std::string_view TotalScoreKey = "Mahjong_TotalScore";

    int basePairScore = 100;
    int CurrentLevelScore = 0;
    int TotalScore = 0;

    /// Scores a pair with the combo's present bonus, so register it with the combo first. Returns the points.
    int AddPairScore();
    /// Saves at once.
    void CommitLevelScoreToTotal();

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
