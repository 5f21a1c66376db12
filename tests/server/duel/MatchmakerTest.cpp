#include "server/duel/Matchmaker.h"

#include <gtest/gtest.h>
#include <queue>
#include <random>

namespace Tavelorin::Server {
namespace {

constexpr Ticks Second = TicksPerSecond, Ms = TicksPerSecond / 1000;

/// A queue post in memory, as the transport would hold it: it counts its wakes, and its client may go.
class HeldPost final : public Errand {
public:
    void Resume() override {
        ++Wakes;
        if (OnWake) OnWake();
    }
    void Refuse(int, std::string_view, const std::string&) override {}
    void Hold(std::chrono::steady_clock::time_point) override { holding = Holding::Held; }

    void Leave() {
        gone = true;
        Wake();
    }

    int Wakes = 0;
    std::function<void()> OnWake;
};

/// The seekers, and the answers that each of their posts is given in the end.
class Queues : public testing::Test {
protected:
    using Post = std::shared_ptr<HeldPost>;

    static Duellist Seeker(int id) { return {.ProfileId = id, .TokenHash = std::to_string(id)}; }

    /// A post that is answered at once, or held. Its connection lives on meanwhile, as a real one does.
    Matchmaker::Sought Send(const Post& post, int id, const std::string& queue = "/battle/random") {
        sent.push_back(post);
        const Matchmaker::Sought sought = matchmaker.Seek(queue, Seeker(id), post);
        if (sought.HeldUntil) post->Hold({});
        return sought;
    }

    /// The answer of a post that was woken.
    Match* Again(const Post& post, int id, const std::string& queue = "/battle/random") {
        EXPECT_TRUE(post->WasHeld());
        const Matchmaker::Sought sought = matchmaker.Seek(queue, Seeker(id), post);
        EXPECT_FALSE(sought.HeldUntil);
        return sought.Found;
    }

    void At(Ticks moment) { matchmaker.Advance(now = moment); }

    Matchmaker matchmaker;
    Ticks now = 0;
    std::vector<Post> sent;
};

TEST_F(Queues, AHeldPostIsToldOfItsMatchWhenAPartnerComes) {
    const Post lin = std::make_shared<HeldPost>(), mira = std::make_shared<HeldPost>();
    const Matchmaker::Sought waits = Send(lin, 1);
    ASSERT_TRUE(waits.HeldUntil);
    // Over the slowest link that the game serves, an answer must leave this soon to be heard before the count-down
    // ends.
    EXPECT_EQ(waits.HeldUntil, Matchmaker::RandomCountDown - Matchmaker::SlowestRoundTrip - Matchmaker::HearingMargin);
    At(*waits.HeldUntil);
    const Match* told = Send(mira, 2).Found;
    ASSERT_TRUE(told);
    EXPECT_EQ(lin->Wakes, 1);
    EXPECT_EQ(Again(lin, 1), told);
    EXPECT_EQ(told->Players[0].ProfileId, 1) << "whoever waited is player 1";
    EXPECT_FALSE(mira->IsHeld());
}

TEST_F(Queues, WhatEndsAHoldIsAnsweredWithNoMatch) {
    /// What a partner who comes afterwards is answered.
    enum class Partner { Matched, Held, AnsweredAtOnce };
    const struct {
        const char* What;
        std::function<void(Matchmaker&, const Post&)> Ends;
        Partner Then;
    } cases[] = {
        // Which holds in its turn.
        {"a newer post of the same account",
         [this](Matchmaker&, const Post&) { Send(std::make_shared<HeldPost>(), 1); }, Partner::Matched},
        {"a search in the other queue",
         [](Matchmaker& matchmaker, const Post&) { matchmaker.Seek("/battle/ranked", Seeker(1)); }, Partner::Held},
        {"a cancel", [](Matchmaker& matchmaker, const Post&) { matchmaker.Cancel(1); }, Partner::Held},
        {"its client's going", [](Matchmaker&, const Post& post) { post->Leave(); }, Partner::Held},
        {"its bound", [](Matchmaker&, const Post& post) { post->Wake(); }, Partner::Held},
        {"the stop", [](Matchmaker& matchmaker, const Post&) { matchmaker.WakeEveryHeld(); }, Partner::AnsweredAtOnce},
    };
    for (const auto& [what, ends, then] : cases) {
        matchmaker = Matchmaker();
        const Post lin = std::make_shared<HeldPost>();
        ASSERT_TRUE(Send(lin, 1).HeldUntil) << what;
        ends(matchmaker, lin);
        EXPECT_EQ(lin->Wakes, 1) << what;
        EXPECT_FALSE(Again(lin, 1)) << what;
        const Matchmaker::Sought mira = Send(std::make_shared<HeldPost>(), 2);
        EXPECT_EQ(mira.Found       ? Partner::Matched
                  : mira.HeldUntil ? Partner::Held
                                   : Partner::AnsweredAtOnce,
                  then)
            << what;
        EXPECT_EQ(lin->Wakes, 1) << what;
    }
}

TEST_F(Queues, NobodyIsPairedWithASeekerWhoHasGoneOrWhoseHoldHasEnded) {
    const Post gone = std::make_shared<HeldPost>(), late = std::make_shared<HeldPost>();
    // Its client has closed, but the route has not yet answered it again.
    Send(gone, 1);
    gone->Leave();
    // Its bound has passed on the steady clock, and its wake is on its way.
    const Matchmaker::Sought held = Send(late, 2, "/battle/ranked");
    ASSERT_TRUE(held.HeldUntil);
    At(*held.HeldUntil + 1);
    EXPECT_TRUE(Send(std::make_shared<HeldPost>(), 3).HeldUntil);
    EXPECT_TRUE(Send(std::make_shared<HeldPost>(), 4, "/battle/ranked").HeldUntil);
    EXPECT_FALSE(Again(gone, 1));
}

TEST_F(Queues, APostThatComesTooLateForItsCountDownIsAnsweredAtOnce) {
    const Post first = std::make_shared<HeldPost>();
    const Matchmaker::Sought held = Send(first, 1);
    ASSERT_TRUE(held.HeldUntil);
    At(*held.HeldUntil);
    first->Wake();
    Again(first, 1);
    // The client's next post, over a link quick enough to be timed by it.
    At(now + Matchmaker::PostsEvery);
    const Post second = std::make_shared<HeldPost>();
    const Matchmaker::Sought sought = Send(second, 1);
    EXPECT_FALSE(sought.Found || sought.HeldUntil);
    // Nor is a partner who comes now paired with it.
    EXPECT_TRUE(Send(std::make_shared<HeldPost>(), 2).HeldUntil);
}

TEST(Matchmaker, KeepsFewMatchesOfOnePairThatPairsAndLeavesOverAndOver) {
    Matchmaker matchmaker;
    const Duellist lin{.ProfileId = 1, .TokenHash = "l"}, mira{.ProfileId = 2, .TokenHash = "m"},
        kai{.ProfileId = 3, .TokenHash = "k"};
    Ticks now = 0;
    std::vector<std::string> ids;
    for (int pairing = 0; pairing < 50; ++pairing) {
        matchmaker.Advance(now += Second);
        const auto held = std::make_shared<HeldPost>();
        ASSERT_TRUE(matchmaker.Seek("/battle/ranked", lin, held).HeldUntil);
        held->Hold({});
        const Match* match = matchmaker.Seek("/battle/ranked", pairing % 10 ? mira : kai).Found;
        ASSERT_TRUE(match);
        ids.push_back(match->Id);
        for (const Duellist& player : match->Players) matchmaker.Cancel(player.ProfileId);
    }
    // Lin and Mira's last four, and Lin and Kai's.
    EXPECT_EQ(matchmaker.MatchesKept(), 2 * Matchmaker::KeptPerPair);
    EXPECT_TRUE(matchmaker.Find(ids.back()));
    EXPECT_FALSE(matchmaker.Find(ids[ids.size() - 1 - Matchmaker::KeptPerPair]));
    matchmaker.Advance(now += Matchmaker::KeptAfterEnd);
    EXPECT_EQ(matchmaker.MatchesKept(), 0u);
}

/// How late a message is, one way: uniformly this many milliseconds, give or take `Spread`.
struct Link {
    int Mean = 0, Spread = 0;
};

struct Outcome {
    int Trials = 0;
    /// Pairings of which both sides heard in time.
    int Met = 0;
    /// Pairings that named a player to somebody who never heard of it in time, and plays a bot.
    int Stranded = 0;
    /// The longest that a client waited for an answer to one of its posts.
    Ticks LongestAnswer = 0;
};

/// Two clients in the game's rhythm, the second starting its search `late` after the first, through a server that
/// holds a post's answer as the transport does: each posts to the queue when its search starts and again a pause after
/// each answer, until an answer names a match or its count-down ends; then it withdraws, and ignores any answer still
/// on its way. Every message, each way, is as late as its link makes it.
class SearchModel {
public:
    SearchModel(std::string queue, std::array<Link, 2> links, std::mt19937& random)
        : queue(std::move(queue)), links(links), random(random) {}

    /// Whether the two were paired, whether both heard of it before their count-downs ended, and the longest wait
    /// for an answer.
    std::tuple<bool, bool, Ticks> Run(std::optional<Ticks> late) {
        for (const int client : {0, 1}) {
            if (client == 1 && !late) break;
            const Ticks start = client == 0 ? 0 : *late;
            At(start, Kind::Sends, client);
            At(start + Matchmaker::CountDownOf(queue), Kind::GivesUp, client);
        }
        while (!events.empty()) {
            const Event event = events.top();
            events.pop();
            matchmaker.Advance(current = event.At);
            const int client = event.Client;
            switch (event.What) {
                case Kind::Sends:
                    if (gaveUp[client]) break;
                    sentAt[client] = event.At;
                    At(event.At + Delay(client), Kind::Arrives, client);
                    break;
                case Kind::Arrives: {
                    const auto post = std::make_shared<HeldPost>();
                    // Woken, the post is answered again on the server's next turn.
                    post->OnWake = [this, client, post = std::weak_ptr(post)] {
                        At(current, Kind::IsWoken, client, post.lock());
                    };
                    Answer(client, matchmaker.Seek(queue, Seeker(client), post), post);
                    break;
                }
                case Kind::IsWoken: Answer(client, matchmaker.Seek(queue, Seeker(client), event.Post), nullptr); break;
                case Kind::HoldEnds: event.Post->Wake(); break;
                case Kind::IsTold:
                case Kind::IsAnswered:
                    if (gaveUp[client]) break;
                    longestAnswer = std::max(longestAnswer, event.At - sentAt[client]);
                    if (event.What == Kind::IsTold) {
                        heard[client] = true;
                        break;
                    }
                    At(event.At + Matchmaker::PostsEvery, Kind::Sends, client);
                    break;
                case Kind::GivesUp:
                    if (heard[client]) break;
                    gaveUp[client] = true;
                    At(event.At + Delay(client), Kind::Withdraws, client);
                    break;
                case Kind::Withdraws: matchmaker.Cancel(Seeker(client).ProfileId); break;
            }
        }
        return {paired, heard[0] && heard[1], longestAnswer};
    }

private:
    enum class Kind { Sends, Arrives, IsWoken, HoldEnds, IsTold, IsAnswered, GivesUp, Withdraws };
    struct Event {
        Ticks At;
        int Order;
        Kind What;
        int Client;
        std::shared_ptr<HeldPost> Post;
        bool operator>(const Event& other) const { return std::tie(At, Order) > std::tie(other.At, other.Order); }
    };

    static Duellist Seeker(int client) { return {.ProfileId = client + 1, .TokenHash = std::to_string(client)}; }

    void Answer(int client, const Matchmaker::Sought& sought, const std::shared_ptr<HeldPost>& post) {
        if (sought.HeldUntil) {
            post->Hold({});
            At(*sought.HeldUntil, Kind::HoldEnds, client, post);
            return;
        }
        paired = paired || sought.Found;
        At(current + Delay(client), sought.Found ? Kind::IsTold : Kind::IsAnswered, client);
    }

    void At(Ticks moment, Kind what, int client, std::shared_ptr<HeldPost> post = nullptr) {
        events.push({moment, order++, what, client, std::move(post)});
    }

    Ticks Delay(int client) {
        const Link link = links[client];
        return std::uniform_int_distribution(link.Mean - link.Spread, link.Mean + link.Spread)(random) * Ms;
    }

    std::string queue;
    std::array<Link, 2> links;
    std::mt19937& random;
    Matchmaker matchmaker;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> events;
    int order = 0;
    Ticks current = 0;
    std::array<bool, 2> heard{}, gaveUp{};
    std::array<Ticks, 2> sentAt{};
    bool paired = false;
    Ticks longestAnswer = 0;
};

constexpr Link Quick{150, 100}, Middling{400, 300}, Slow{700, 300};

/// Many pairs of players, the second starting `earliest` to `latest` after the first, over every pairing of the links
/// in both orders.
Outcome Pairings(const std::string& queue, Ticks earliest, Ticks latest, int trialsEach) {
    std::mt19937 random(20261230);
    Outcome outcome;
    for (const Link first : {Quick, Middling, Slow})
        for (const Link second : {Quick, Middling, Slow})
            for (int trial = 0; trial < trialsEach; ++trial) {
                const Ticks late = std::uniform_int_distribution<Ticks>(earliest / Ms, latest / Ms)(random) * Ms;
                const auto [paired, bothHeard, longest] = SearchModel(queue, {first, second}, random).Run(late);
                ++outcome.Trials;
                outcome.Met += paired && bothHeard;
                outcome.Stranded += paired && !bothHeard;
                outcome.LongestAnswer = std::max(outcome.LongestAnswer, longest);
            }
    return outcome;
}

/// The longest that somebody who searches alone waits for an answer.
Ticks LongestAloneAnswer(const std::string& queue) {
    std::mt19937 random(20261230);
    Ticks longest = 0;
    for (const Link link : {Quick, Middling, Slow})
        for (int trial = 0; trial < 20; ++trial)
            longest = std::max(longest, std::get<2>(SearchModel(queue, {link, link}, random).Run(std::nullopt)));
    return longest;
}

TEST(Matchmaker, TwoWhoSearchTogetherMeetOnEveryLinkThatTheGameServes) {
    /// The client gives up on a queue post after this long.
    constexpr Ticks ClientTimeOut = 10 * Second;
    const struct {
        std::string Queue;
        /// The second search starts up to this long after the first.
        Ticks Within;
    } cases[] = {{"/battle/random", 2 * Second}, {"/battle/ranked", 7 * Second}};
    for (const auto& [queue, within] : cases) {
        const Outcome outcome = Pairings(queue, 0, within, 20);
        EXPECT_GE(100 * outcome.Met, 98 * outcome.Trials)
            << queue << ": " << outcome.Met << " of " << outcome.Trials << " searches met in time";
        // Those who come later still, up to the first one's count-down, meet or not, but are not paired unheard.
        const Outcome later = Pairings(queue, within, Matchmaker::CountDownOf(queue), 20);
        for (const auto& [when, each] : {std::pair("within", outcome), {"later", later}})
            EXPECT_LE(100 * each.Stranded, each.Trials)
                << queue << ", " << when << ": " << each.Stranded << " of " << each.Trials << " left a side on its bot";
        // Even the answer that nobody came, which takes longest, comes before the client gives up on its post.
        EXPECT_LT(std::max(outcome.LongestAnswer, LongestAloneAnswer(queue)), ClientTimeOut) << queue;
    }
}

} // namespace
} // namespace Tavelorin::Server
