#pragma once

#include "server/duel/Referee.h"

#include <map>

namespace Tavelorin::Server {

/// Somebody who looks for a duel, as the opponent will be told of him.
struct Duellist {
    std::int64_t ProfileId = 0;
    std::string TokenHash;
    std::string Name, PublicId;
    std::int64_t AvatarId = 0;
    std::string RankTier;
    std::int64_t RankPoints = 0;
};

struct Match {
    std::string Id;
    std::string Queue;
    int Seed = 0;
    /// The players 1 and 2.
    std::array<Duellist, 2> Players;
    Referee Judge;

    /// 1 or 2; 0 for any other session.
    int PlayerWith(std::string_view tokenHash) const;
};

/// The duel queues and the matches that came of them, all in memory. Whoever waits is paired with the next to come.
class Matchmaker {
public:
    static constexpr Ticks MaxQueueSilence = 5 * TicksPerSecond;
    static constexpr Ticks KeptAfterEnd = TicksPerMinute;

    /// Brings everything up to this moment, at which the calls that follow happen.
    void Advance(Ticks moment);

    /// The seeker's match, or null while he waits. To search from inside a duel is to forfeit it.
    Match* Seek(const std::string& queue, Duellist seeker);
    /// Leaves the queue, or forfeits the match that was made in the meantime.
    void Cancel(std::int64_t profileId);
    Match* Find(const std::string& matchId);

private:
    struct Waiting {
        Duellist Who;
        Ticks AskedAt = 0;
    };

    /// With the player's number in it.
    std::pair<Match*, int> RunningMatchOf(std::int64_t profileId);

    Ticks now = 0;
    /// By queue.
    std::map<std::string, Waiting> waiting;
    std::map<std::string, Match> matches;
};

} // namespace Tavelorin::Server
