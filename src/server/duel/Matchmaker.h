#pragma once

#include "server/duel/Referee.h"
#include "server/transport/Errand.h"

#include <deque>
#include <map>
#include <memory>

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
    /// The held queue post of each player that is answered with the match, if any: only compared, never followed.
    std::array<const Errand*, 2> Told{};

    /// 1 or 2; 0 for any other session.
    int PlayerWith(std::string_view tokenHash) const;
    void Leave(int player);
};

/// The duel queues and the matches that came of them, all in memory. A post to a queue that finds nobody waits there
/// for a partner: its answer is held back, on no worker, until another post comes into the queue, and then both are
/// told of their match at once; or until the last moment at which an answer could still reach the seeker before its
/// search gives up, and then it is told that it was not matched. So whoever searches while another waits hears of the
/// match within one leg of its own link, and so does the one who waited, however slow either link is.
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
    /// The slowest link that the game serves in both its queues: over it a client of the random queue, the shorter,
    /// that is answered at once posts a second time and is answered again just as its count-down ends. Assumed of a
    /// link until the pause between an answer and the next post has timed it.
    static constexpr Ticks SlowestRoundTrip = (RandomCountDown - PostsEvery) / 2;

    /// What a queue post is answered.
    struct Sought {
        /// The seeker's match, or null.
        Match* Found = nullptr;
        /// For a post held for a partner: when its hold ends, on the steady clock, unless a partner comes first.
        std::optional<Ticks> HeldUntil;
    };

    static Ticks CountDownOf(std::string_view queue);

    /// Brings everything up to this moment of the steady clock, at which the calls that follow happen. The wall clock
    /// only stamps the events.
    void Advance(Ticks moment, Ticks wallClock = 0);

    /// Answers a post of the seeker to the queue. To search from inside a duel is to leave it. A post that finds no
    /// partner is held when it comes with its `post`, which the caller then holds until `HeldUntil`, and which is woken
    /// when a partner comes, a newer post of the seeker or a cancel answers it, or its client goes; each post of an
    /// account answers its older one. Posted again once woken, it is answered with its match or nothing.
    Sought Seek(const std::string& queue, Duellist seeker, const std::shared_ptr<Errand>& post = nullptr);
    /// Leaves the queue, or the match that was made in the meantime.
    void Cancel(std::int64_t profileId);
    /// Wakes every held post, at the stop: it is then refused, and no post is held any more.
    void WakeEveryHeld();
    Match* Find(const std::string& matchId);
    std::size_t MatchesKept() const { return matches.size(); }

private:
    struct Waiting {
        Duellist Who;
        /// When its search's first post came, and when its last post was answered.
        Ticks FirstAskedAt = 0, AnsweredAt = 0;
        /// None until it has posted twice.
        std::optional<Ticks> RoundTrip;
        /// Its post whose answer waits for a partner until `HeldUntil`, if any.
        std::weak_ptr<Errand> Post;
        Ticks HeldUntil = 0;

        bool IsHeld() const { return !Post.expired(); }
        /// Wakes its held post, if any, which is told that it was not matched.
        void Release();
    };

    Sought AnswerAgain(const std::string& queue, const Duellist& seeker, const Errand* post);
    /// Takes the account out of the queue, waking its held post.
    static void Withdraw(std::vector<Waiting>& line, std::int64_t profileId);
    /// The last moment at which an answer can reach the seeker before its count-down ends.
    Ticks LatestAnswer(const Waiting& seeker, const std::string& queue) const;
    Match& Pair(const std::string& queue, Duellist first, Duellist second, std::string id);
    /// With the player's number in it.
    std::pair<Match*, int> RunningMatchOf(std::int64_t profileId);
    void Forget(std::map<std::string, Match>::iterator match);

    Ticks now = 0, wallNow = 0;
    Ticks sweptAt = 0;
    bool stopped = false;
    /// By queue, in the order in which they came.
    std::map<std::string, std::vector<Waiting>> waiting;
    std::map<std::string, Match> matches;
    /// The match of each player who takes part in one, and those of each pair of accounts, oldest first.
    std::map<std::int64_t, std::string> matchOf;
    std::map<std::pair<std::int64_t, std::int64_t>, std::deque<std::string>> matchesOfPair;
};

} // namespace Tavelorin::Server
