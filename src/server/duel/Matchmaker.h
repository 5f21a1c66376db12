#pragma once

#include "server/duel/Referee.h"

#include <deque>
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
    void Leave(int player);
};

/// The duel queues and the matches that came of them, all in memory. Whoever waits is paired with the next to come,
/// as long as both will hear of it before their searches give up.
class Matchmaker {
public:
    static constexpr Ticks MaxQueueSilence = 5 * TicksPerSecond;
    static constexpr Ticks KeptAfterEnd = TicksPerMinute;
    /// Of one pair of accounts, so that pairing and leaving over and over keeps no more.
    static constexpr std::size_t KeptPerPair = 4;
    /// The client's rhythm: a queue post 2 s after each answer, until its count-down from the search's first post
    /// ends and a bot takes the opponent's place.
    static constexpr Ticks PostsEvery = 2 * TicksPerSecond;
    static constexpr Ticks RankedCountDown = 10 * TicksPerSecond;
    static constexpr Ticks RandomCountDown = 5 * TicksPerSecond;
    /// For the jitter of a link, and the frames of a client.
    static constexpr Ticks HearingMargin = TicksPerSecond / 2;
    /// The slowest link that the game serves in both its queues: over it a search of the random queue, the shorter,
    /// is answered a second time just as its count-down ends. Assumed of a link until the pause between two of its
    /// posts has timed it.
    static constexpr Ticks SlowestRoundTrip = (RandomCountDown - PostsEvery) / 2;

    static Ticks CountDownOf(std::string_view queue);

    /// Brings everything up to this moment of the steady clock, at which the calls that follow happen. The wall clock
    /// only stamps the events.
    void Advance(Ticks moment, Ticks wallClock = 0);

    /// The seeker's match, or null while he waits. To search from inside a duel is to leave it.
    Match* Seek(const std::string& queue, Duellist seeker);
    /// Leaves the queue, or the match that was made in the meantime.
    void Cancel(std::int64_t profileId);
    Match* Find(const std::string& matchId);
    std::size_t MatchesKept() const { return matches.size(); }

private:
    struct Waiting {
        Duellist Who;
        Ticks FirstAskedAt = 0, LastAskedAt = 0;
        /// None until it has posted twice.
        std::optional<Ticks> RoundTrip;
    };

    Ticks RoundTripOf(const Waiting& entry) const;
    bool HearsInTime(const Waiting& seeker, const std::string& queue, Ticks heardAt) const;
    Match& Pair(const std::string& queue, Duellist first, Duellist second);
    /// With the player's number in it.
    std::pair<Match*, int> RunningMatchOf(std::int64_t profileId);
    void Forget(std::map<std::string, Match>::iterator match);

    Ticks now = 0, wallNow = 0;
    Ticks sweptAt = 0;
    /// By queue, in the order in which they came.
    std::map<std::string, std::vector<Waiting>> waiting;
    std::map<std::string, Match> matches;
    /// The match of each player who takes part in one, and those of each pair of accounts, oldest first.
    std::map<std::int64_t, std::string> matchOf;
    std::map<std::pair<std::int64_t, std::int64_t>, std::deque<std::string>> matchesOfPair;
};

} // namespace Tavelorin::Server
