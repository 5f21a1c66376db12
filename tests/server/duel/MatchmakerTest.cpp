#include "server/duel/Matchmaker.h"

#include <gtest/gtest.h>
#include <queue>
#include <random>

namespace Tavelorin::Server {
namespace {

constexpr Ticks Ms = TicksPerSecond / 1000;

/// How late a message is, one way: uniformly this many milliseconds, give or take `Spread`.
struct Link {
    int Mean = 0, Spread = 0;
};

struct Outcome {
    int Paired = 0;
    /// Pairings that named a player to somebody who never heard of it in time, and plays a bot.
    int Stranded = 0;
};

/// Two clients in the game's rhythm, the second starting its search `late` after the first: each posts to the queue
/// when its search starts and again a pause after each answer, until an answer names a match or its count-down ends;
/// then it withdraws. Every message, each way, is as late as its link makes it.
class SearchModel {
public:
    SearchModel(std::string queue, std::array<Link, 2> links, std::mt19937& random)
        : queue(std::move(queue)), links(links), random(random) {}

    /// Whether the two were paired, and whether both heard of it before their count-downs ended.
    std::pair<bool, bool> Run(Ticks late) {
        const std::array<Ticks, 2> starts{0, late};
        for (const int client : {0, 1}) {
            At(starts[client], Kind::Sends, client);
            At(starts[client] + Matchmaker::CountDownOf(queue), Kind::GivesUp, client);
        }
        std::array<bool, 2> heard{}, gaveUp{};
        bool paired = false;
        while (!events.empty()) {
            const Event event = events.top();
            events.pop();
            matchmaker.Advance(event.At);
            const Duellist who{.ProfileId = event.Client + 1, .TokenHash = std::to_string(event.Client)};
            switch (event.What) {
                case Kind::Sends:
                    if (!gaveUp[event.Client]) At(event.At + Delay(event.Client), Kind::Arrives, event.Client);
                    break;
                case Kind::Arrives: {
                    const bool matched = matchmaker.Seek(queue, who) != nullptr;
                    paired = paired || matched;
                    At(event.At + Delay(event.Client), matched ? Kind::IsTold : Kind::IsAnswered, event.Client);
                    break;
                }
                case Kind::IsTold: heard[event.Client] = heard[event.Client] || !gaveUp[event.Client]; break;
                case Kind::IsAnswered:
                    if (!gaveUp[event.Client]) At(event.At + Matchmaker::PostsEvery, Kind::Sends, event.Client);
                    break;
                case Kind::GivesUp:
                    if (heard[event.Client]) break;
                    gaveUp[event.Client] = true;
                    At(event.At + Delay(event.Client), Kind::Withdraws, event.Client);
                    break;
                case Kind::Withdraws: matchmaker.Cancel(who.ProfileId); break;
            }
        }
        return {paired, heard[0] && heard[1]};
    }

private:
    enum class Kind { Sends, Arrives, IsTold, IsAnswered, GivesUp, Withdraws };
    struct Event {
        Ticks At;
        int Order;
        Kind What;
        int Client;
        bool operator>(const Event& other) const { return std::tie(At, Order) > std::tie(other.At, other.Order); }
    };

    void At(Ticks moment, Kind what, int client) { events.push({moment, order++, what, client}); }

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
};

/// Many pairs of players, each the second starting 1 to 4 s after the first.
Outcome Pairings(const std::string& queue, std::array<Link, 2> links, int trials) {
    std::mt19937 random(20261230);
    Outcome outcome;
    for (int trial = 0; trial < trials; ++trial) {
        const Ticks late = std::uniform_int_distribution(1000, 4000)(random) * Ms;
        const auto [paired, bothHeard] = SearchModel(queue, links, random).Run(late);
        outcome.Paired += paired;
        outcome.Stranded += paired && !bothHeard;
    }
    return outcome;
}

TEST(Matchmaker, ASlowLinkThatHasPostedOnceIsSeldomPairedToHearOfItTooLate) {
    constexpr Link Slow{700, 300}, Ordinary{150, 100};
    constexpr int Trials = 39;
    for (const std::string queue : {"/battle/random", "/battle/ranked"}) {
        const Outcome slow = Pairings(queue, {Slow, Ordinary}, Trials);
        EXPECT_LE(20 * slow.Stranded, slow.Paired) << queue << ": of " << slow.Paired << " pairings in " << Trials
                                                   << " searches, " << slow.Stranded << " left a side on its bot";
        // Two ordinary links are still paired whenever both can hear of it in time.
        const Outcome ordinary = Pairings(queue, {Ordinary, Ordinary}, Trials);
        EXPECT_EQ(ordinary.Stranded, 0) << queue;
        EXPECT_GE(3 * ordinary.Paired, Trials)
            << queue << ": only " << ordinary.Paired << " of " << Trials << " paired";
    }
}

} // namespace
} // namespace Tavelorin::Server
