#include "server/duel/Matchmaker.h"

#include "server/data/Secrets.h"

namespace Tavelorin::Server {

int Match::PlayerWith(std::string_view tokenHash) const {
    for (const int player : {1, 2})
        if (Players[player - 1].TokenHash == tokenHash) return player;
    return 0;
}

void Matchmaker::Advance(Ticks moment) {
    now = moment;
    std::erase_if(waiting, [this](const auto& entry) { return now - entry.second.AskedAt >= MaxQueueSilence; });
    for (auto& [id, match] : matches) match.Judge.Advance(now);
    std::erase_if(matches, [this](const auto& entry) {
        return now - entry.second.Judge.FinishedAt().value_or(now) >= KeptAfterEnd;
    });
}

Match* Matchmaker::Seek(const std::string& queue, Duellist seeker) {
    // Only his first poll shows that the answer has reached him.
    if (const auto [match, player] = RunningMatchOf(seeker.ProfileId);
        match && match->Queue == queue && match->PlayerWith(seeker.TokenHash) && !match->Judge.HasPolled(player))
        return match;
    Cancel(seeker.ProfileId);

    auto first = waiting.extract(queue);
    if (!first) {
        waiting[queue] = {std::move(seeker), now};
        return nullptr;
    }
    const std::string id = RandomHex(16);
    Match match{id, queue, RandomBetween(100000, 999999), {first.mapped().Who, std::move(seeker)}, Referee(now)};
    return &matches.emplace(id, std::move(match)).first->second;
}

void Matchmaker::Cancel(std::int64_t profileId) {
    std::erase_if(waiting, [=](const auto& entry) { return entry.second.Who.ProfileId == profileId; });
    if (const auto [match, player] = RunningMatchOf(profileId); match) match->Judge.Forfeit(player);
}

Match* Matchmaker::Find(const std::string& matchId) {
    const auto found = matches.find(matchId);
    return found == matches.end() ? nullptr : &found->second;
}

std::pair<Match*, int> Matchmaker::RunningMatchOf(std::int64_t profileId) {
    for (auto& [id, match] : matches)
        for (const int player : {1, 2})
            if (!match.Judge.FinishedAt() && match.Players[player - 1].ProfileId == profileId) return {&match, player};
    return {};
}

} // namespace Tavelorin::Server
