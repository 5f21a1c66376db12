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
    // A held post waits for its own bound; the others' clients post again soon after their answers, or have gone.
    for (auto& [queue, line] : waiting)
        std::erase_if(line, [this](const Waiting& entry) {
            return !entry.IsHeld() && now - entry.AnsweredAt >= MaxQueueSilence;
        });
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

void Matchmaker::Waiting::Release() {
    if (const std::shared_ptr<Errand> held = std::exchange(Post, {}).lock()) held->Wake();
}

Matchmaker::Sought Matchmaker::Seek(const std::string& queue, Duellist seeker, const std::shared_ptr<Errand>& post) {
    if (post && post->WasHeld()) return AnswerAgain(queue, seeker, post.get());
    // Only his first poll shows that the answer has reached him.
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId);
        match && match->Queue == queue && match->PlayerWith(seeker.TokenHash) && !match->Judge.HasPolled(player))
        return {.Found = match};
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId); match) match->Leave(player);
    for (auto& [name, line] : waiting)
        if (name != queue) Withdraw(line, seeker.ProfileId);

    std::vector<Waiting>& line = waiting[queue];
    auto self =
        std::ranges::find_if(line, [&](const Waiting& entry) { return entry.Who.ProfileId == seeker.ProfileId; });
    if (self == line.end()) {
        self = line.insert(line.end(), {.Who = std::move(seeker), .FirstAskedAt = now, .AnsweredAt = now});
    } else {
        // The client pauses between an answer and its next post, and the rest of the time is its link's.
        if (!self->IsHeld()) self->RoundTrip = std::max(now - self->AnsweredAt - PostsEvery, Ticks(0));
        // Each post of an account answers the one before, which may come from another device.
        self->Release();
        self->Who = std::move(seeker);
    }
    const Ticks latest = LatestAnswer(*self, queue);
    if (now > latest) {
        self->AnsweredAt = now;
        return {};
    }

    // Whoever has waited longest, while an answer can still reach it in time.
    for (Waiting& other : line) {
        if (&other == &*self || now > other.HeldUntil) continue;
        const std::shared_ptr<Errand> held = other.Post.lock();
        if (!held || held->IsGone() || !held->Wake()) continue;
        Duellist first = std::move(other.Who), second = std::move(self->Who);
        std::erase_if(line, [&](const Waiting& entry) { return &entry == &other || &entry == &*self; });
        Match& match = Pair(queue, std::move(first), std::move(second), RandomHex(16));
        match.Told[0] = held.get();
        return {.Found = &match};
    }
    if (!post || stopped) {
        self->AnsweredAt = now;
        return {};
    }
    self->Post = post;
    self->HeldUntil = latest;
    return {.HeldUntil = latest};
}

Matchmaker::Sought Matchmaker::AnswerAgain(const std::string& queue, const Duellist& seeker, const Errand* post) {
    std::vector<Waiting>& line = waiting[queue];
    if (const auto self =
            std::ranges::find_if(line, [&](const Waiting& entry) { return entry.Who.ProfileId == seeker.ProfileId; });
        self != line.end() && self->Post.lock().get() == post) {
        // Its hold has ended with nobody: its bound has passed, or its client has gone, and so has its search.
        self->Post.reset();
        self->AnsweredAt = now;
        if (post->IsGone()) line.erase(self);
        return {};
    }
    // Otherwise it was woken by its partner, or by whatever answered it for nothing: a newer post, a cancel or a search
    // in the other queue.
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId);
        match && match->Queue == queue && match->Told[player - 1] == post)
        return {.Found = match};
    return {};
}

void Matchmaker::Withdraw(std::vector<Waiting>& line, std::int64_t profileId) {
    std::erase_if(line, [&](Waiting& entry) {
        if (entry.Who.ProfileId != profileId) return false;
        entry.Release();
        return true;
    });
}

Ticks Matchmaker::LatestAnswer(const Waiting& seeker, const std::string& queue) const {
    // Its count-down began half a round trip before its first post came, and an answer takes the other half.
    return seeker.FirstAskedAt + CountDownOf(queue) - seeker.RoundTrip.value_or(SlowestRoundTrip) - HearingMargin;
}

Match& Matchmaker::Pair(const std::string& queue, Duellist first, Duellist second, std::string id) {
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
    for (auto& [queue, line] : waiting) Withdraw(line, profileId);
    if (const auto [match, player] = RunningMatchOf(profileId); match) match->Leave(player);
}

void Matchmaker::WakeEveryHeld() {
    stopped = true;
    for (auto& [queue, line] : waiting)
        for (Waiting& entry : line) entry.Release();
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
