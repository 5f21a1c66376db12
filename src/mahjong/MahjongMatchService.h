#pragma once

#include "engine/scene/Component.h"
#include "mahjong/MahjongMatchResultData.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

/// Books a finished match into the current profile: gold, statistics and titles, saved and announced. It is placed in
/// the entry scene; without it nothing is booked.
class MahjongMatchService : public Component {
public:
    static inline Ref<MahjongMatchService> I;

    /// Notes the gold in `matchResult`.
    MahjongMatchProcessResult ProcessMatch(MahjongMatchResultData& matchResult);
    MahjongMatchProcessResult ProcessMatch(MahjongMatchResultData&& matchResult) { return ProcessMatch(matchResult); }

    /// The outcome of the last booking, failed ones included.
    const std::optional<MahjongMatchProcessResult>& LastProcessedResult() const { return lastProcessedResult; }
    void ClearLastProcessedResult() { lastProcessedResult.reset(); }

private:
    void OnCreate() override;

    std::optional<MahjongMatchProcessResult> lastProcessedResult;
};

/// Creates the reward and title services, which a booking draws on, unless they exist.
void EnsureMahjongRewardServices();

} // namespace Tavelorin::DadaradAdid
