#include "server/duel/Matchmaker.h"

#include "server/data/Secrets.h"

#include <algorithm>

namespace Tavelorin::Server {
namespace {

/// How often the matches that nobody asks for any more are looked over, to be forgotten.
constexpr Ticks SweepEvery = TicksPerSecond;

} // namespace

int Match::PlayerWith(std::string_view tokenHash) const {
    for (const int player : {1, 2})
        if (Players[player - 1].TokenHash == tokenHash) return player;
    return 0;
}

void Match::Leave(int player) {
    // The rival sees its rank, and a bot of that rank plays at that speed.
    const Duellist& leaver = Players[player - 1];
    Judge.Leave(player, SpeedOfRank(leaver.RankTier, leaver.RankPoints));
}

Ticks Matchmaker::CountDownOf(std::string_view queue) {
    return queue.ends_with("random") ? RandomCountDown : RankedCountDown;
}

void Matchmaker::Advance(Ticks moment, Ticks wallClock) {
    now = moment;
    wallNow = wallClock;
    for (auto& [queue, line] : waiting)
        std::erase_if(line, [this](const Waiting& entry) { return now - entry.LastAskedAt >= MaxQueueSilence; });
    if (now - sweptAt < SweepEvery) return;
    sweptAt = now;
    for (auto match = matches.begin(); match != matches.end();) {
        match->second.Judge.Advance(now, wallNow);
        const auto finishedAt = match->second.Judge.FinishedAt();
        const auto next = std::next(match);
        if (finishedAt && now - *finishedAt >= KeptAfterEnd) Forget(match);
        match = next;
    }
}

Match* Matchmaker::Seek(const std::string& queue, Duellist seeker) {
    // Only his first poll shows that the answer has reached him.
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId);
        match && match->Queue == queue && match->PlayerWith(seeker.TokenHash) && !match->Judge.HasPolled(player))
        return match;
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId); match) match->Leave(player);
    const auto isSeeker = [&](const Waiting& entry) { return entry.Who.ProfileId == seeker.ProfileId; };
    for (auto& [name, line] : waiting)
        if (name != queue) std::erase_if(line, isSeeker);

    std::vector<Waiting>& line = waiting[queue];
    auto self = std::ranges::find_if(line, isSeeker);
    if (self == line.end()) {
        self = line.insert(line.end(), {seeker, now, now});
    } else {
        // The client pauses between an answer and its next post, and the rest of the time is its link's.
        self->RoundTrip = std::max(now - self->LastAskedAt - PostsEvery, Ticks(0));
        self->LastAskedAt = now;
        self->Who = std::move(seeker);
    }

    // The seeker hears of a match in this answer, and whoever waits at its next post.
    if (!HearsInTime(*self, queue, now + RoundTripOf(*self))) return nullptr;
    const auto partner = std::ranges::find_if(line, [&](const Waiting& other) {
        if (&other == &*self) return false;
        const Ticks roundTrip = RoundTripOf(other);
        // A newcomer that the first one's next post finds waiting hears at its own next post, and cannot be timed
        // before the first one's count-down ends: to wait would lose them the match. Only a silence that shows it
        // slower than any link that the game serves keeps them apart. Whoever came first, on the other hand, is timed
        // by the very post at which it would hear, and waits for it unless even the slowest link would be in time.
        if (!other.RoundTrip && &other > &*self && roundTrip <= SlowestRoundTrip) return true;
        return HearsInTime(other, queue, other.LastAskedAt + PostsEvery + 2 * roundTrip);
    });
    if (partner == line.end()) return nullptr;
    Duellist first = partner->Who, second = self->Who;
    std::erase_if(line, [&](const Waiting& entry) {
        return entry.Who.ProfileId == first.ProfileId || entry.Who.ProfileId == second.ProfileId;
    });
    return &Pair(queue, std::move(first), std::move(second));
}

Ticks Matchmaker::RoundTripOf(const Waiting& entry) const {
    // A next post that has not come yet shows a link at least so slow.
    return std::max(entry.RoundTrip.value_or(SlowestRoundTrip), now - entry.LastAskedAt - PostsEvery);
}

bool Matchmaker::HearsInTime(const Waiting& seeker, const std::string& queue, Ticks heardAt) const {
    // Its count-down began half a round trip before its first post came, and the answer takes the other half.
    return heardAt + HearingMargin <= seeker.FirstAskedAt + CountDownOf(queue);
}

Match& Matchmaker::Pair(const std::string& queue, Duellist first, Duellist second) {
    const std::string id = RandomHex(16);
    const auto accounts = std::minmax(first.ProfileId, second.ProfileId);
    matchOf[first.ProfileId] = matchOf[second.ProfileId] = id;
    Match& match =
        matches
            .emplace(
                id,
                Match{id, queue, RandomBetween(100000, 999999), {std::move(first), std::move(second)}, Referee(now)})
            .first->second;

    // Both have left their earlier matches on the way here.
    std::deque<std::string>& ofPair = matchesOfPair[accounts];
    ofPair.push_back(id);
    while (ofPair.size() > KeptPerPair)
        if (const auto oldest = matches.find(ofPair.front()); oldest != matches.end())
            Forget(oldest);
        else
            ofPair.pop_front();
    return match;
}

void Matchmaker::Cancel(std::int64_t profileId) {
    for (auto& [queue, line] : waiting)
        std::erase_if(line, [=](const Waiting& entry) { return entry.Who.ProfileId == profileId; });
    if (const auto [match, player] = RunningMatchOf(profileId); match) match->Leave(player);
}

Match* Matchmaker::Find(const std::string& matchId) {
    const auto found = matches.find(matchId);
    if (found == matches.end()) return nullptr;
    Referee& judge = found->second.Judge;
    judge.Advance(now, wallNow);
    if (judge.FinishedAt() && now - *judge.FinishedAt() >= KeptAfterEnd) {
        Forget(found);
        return nullptr;
    }
    return &found->second;
}

std::pair<Match*, int> Matchmaker::RunningMatchOf(std::int64_t profileId) {
    const auto entry = matchOf.find(profileId);
    if (entry == matchOf.end()) return {};
    Match* match = Find(entry->second);
    const int player = match && match->Players[0].ProfileId == profileId ? 1 : 2;
    if (match && !match->Judge.FinishedAt() && !match->Judge.IsAbsent(player)) return {match, player};
    matchOf.erase(entry);
    return {};
}

void Matchmaker::Forget(std::map<std::string, Match>::iterator match) {
    const auto& [first, second] = match->second.Players;
    if (const auto ofPair = matchesOfPair.find(std::minmax(first.ProfileId, second.ProfileId));
        ofPair != matchesOfPair.end()) {
        std::erase(ofPair->second, match->first);
        if (ofPair->second.empty()) matchesOfPair.erase(ofPair);
    }
    for (const Duellist& player : match->second.Players)
        if (const auto entry = matchOf.find(player.ProfileId); entry != matchOf.end() && entry->second == match->first)
            matchOf.erase(entry);
    matches.erase(match);
}

} // namespace Tavelorin::Server
