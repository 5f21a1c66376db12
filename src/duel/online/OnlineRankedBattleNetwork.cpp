/*
 * Searches a matchmaking queue by repeated posts and, once matched, relays two streams: outgoing
 * posts, which pass through an outbox one at a time, and incoming events, which a polling loop
 * fetches past the last sequence number seen. Both rely on the held match, whose blank id makes
 * posting do nothing and ends the polling loop. They also share the map of picks that await a
 * reveal, which posting fills and polling empties. A match found does not start the polls:
 * StartMatchEventPolling has to be called while it is held. A failed request ends a search, while
 * the outbox and the polls go on.
 */
#include "duel/online/OnlineRankedBattleNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "profile/ProfileService.h"
#include "shell/PersistentObjectUtility.h"

#include <limits>
#include <ranges>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

// Given to the event polls alone, so that one hanging request does not hold up the events for
// long.
constexpr float PollTimeoutSeconds = 8;
constexpr std::string_view RequestFailed = "Request failed.";

// Built anew for every queue post, so a token or rank that changes during a search is in the next
// one. Without a profile the player queues as Unranked with 0 points.
RankedQueueRequest CreateQueueRequest() {
    RankedQueueRequest request{GameServer::GetSessionToken(), "Unranked"};
    if (PlayerProfile* profile = ProfileService::CurrentProfile()) {
        profile->EnsureData();
        request.rankTier = profile->Mahjong.Battle.RankTier;
        request.rankPoints = profile->Mahjong.Battle.RankPoints;
    }
    return request;
}

} // namespace

OnlineRankedBattleNetwork& OnlineRankedBattleNetwork::EnsureInstance() {
    return InstanceOrNew(I, "OnlineRankedBattleNetwork");
}

void OnlineRankedBattleNetwork::OnCreate() {
    // Only the component that claims the instance is kept across scene loads.
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

// The id alone marks a held match: after SendMatchFinished has blanked it, the seed, player index
// and opponent can still be read.
bool OnlineRankedBattleNetwork::IsInMatch() const { return !IsBlank(match.matchId); }

void OnlineRankedBattleNetwork::StartRankedSearch() {
    StartSearch(
        {RankedPathPrefix, "Searching ranked match...", "Waiting for another player...", "Ranked search failed"});
}

void OnlineRankedBattleNetwork::StartRandomSearch() {
    StartSearch(
        {RandomPathPrefix, "Searching random match...", "Looking for a player...", "Random online search unavailable"});
}

// The old search stops first, so that it cannot fill in a match after ClearMatch. Posts still in
// the outbox carry their own full route, and the new prefix does not redirect them.
void OnlineRankedBattleNetwork::StartSearch(const Queue& queue) {
    matchmakingRoutine.Stop();
    activePathPrefix = queue.PathPrefix;
    ClearMatch();
    matchmakingRoutine = StartRoutine(SearchRoutine(queue));
}

void OnlineRankedBattleNetwork::CancelRankedSearch() {
    matchmakingRoutine.Stop();
    // Goes around the outbox, so it neither waits for queued posts nor needs a match.
    StartRoutine(PostAndForget("/cancel", ToJson(TokenRequest{GameServer::GetSessionToken()})));
    SetStatus("Search cancelled");
}

void OnlineRankedBattleNetwork::ClearMatch() {
    StopMatchEventPolling();
    match = {};
    // Polls ask for what follows this number, so one kept from the last match could hide the first
    // events of the next. The outbox is left alone; its posts name their own match.
    lastEventSeq = 0;
    picksAwaitingReveal.clear();
}

// Takes the queue by value because the routine outlives the temporary that its caller passes.
Routine OnlineRankedBattleNetwork::SearchRoutine(Queue queue) {
    SetError("");
    SetStatus(queue.SearchingText);
    for (;;) {
        const HttpRequest request = GameServer::Post(fmt::format("{}/queue", queue.PathPrefix), CreateQueueRequest());
        co_await request;
        if (request.Failed()) {
            SetError(GameServer::ReadError(request, RequestFailed));
            SetStatus(queue.FailureText);
            co_return;
        }
        // A reply that is unreadable or reports no success is no failed request: the error is
        // recorded and the search asks again after the pause.
        if (TryApplyMatchResponse(ParseJson<RankedMatchResponse>(request.Body()).Record)) co_return;
        SetStatus(queue.WaitingText);
        co_await RealSeconds(matchmakingPollSeconds);
    }
}

bool OnlineRankedBattleNetwork::TryApplyMatchResponse(const std::optional<RankedMatchResponse>& reply) {
    if (!reply || !reply->success) {
        SetError(OrElse(reply ? reply->error : "", "Invalid ranked match response."));
        return false;
    }
    if (!reply->matched) return false;

    // The clamp keeps the index to 1 or 2: the record's default 0 becomes 1, and a 3 would become
    // 2.
    const RankedMatchInfo found{reply->matchId, reply->seed, Clamp(reply->playerIndex, 1, 2), reply->opponent};
    match = found;
    lastEventSeq = 0;
    SetStatus("Opponent found");
    SetError("");
    // Raised once the match, sequence and texts are set, so a handler can start polling at once.
    // The local copy stays whole even if a handler clears the match.
    MatchFound.Raise(found);
    if (debugLogs)
        Log::Info("[OnlineRankedBattleNetwork] Match found: {} Seed={} PlayerIndex={}", found.matchId, found.seed,
                  found.playerIndex);
    return true;
}

void OnlineRankedBattleNetwork::SendTilePick(int tileIndex, std::string tileId) {
    // A tap again on a tile whose reveal is on its way would be a second pick once that reveal has been read. And the
    // link carries one post at a time: a pick that waited behind more than the one on its way would reach the referee
    // seconds after its tap, so a quick finger is taken at the link's pace, as the game's own board takes no more than
    // two open tiles.
    if (!IsInMatch() || outbox.size() > 1 ||
        !picksAwaitingReveal.try_emplace(tileIndex, std::numeric_limits<int>::max()).second)
        return;
    // The entry was made last in the condition above, so a tap refused for another reason leaves
    // none behind. Its largest int means "not answered yet": no poll number reaches it, and
    // PostOutbox later puts the real one in.
    PostEvent({.type = "pick", .tileIndex = tileIndex, .tileId = std::move(tileId)}, tileIndex);
}

void OnlineRankedBattleNetwork::RequestServerBoard(std::vector<RankedBoardSlot> slots,
                                                   std::vector<std::string> tilePool, int maxHp, int damagePerPair) {
    if (slots.empty() || tilePool.empty()) return;
    // By the index, the referee would take them for picks on the new board.
    DropWaitingPicks();
    // Shares its type with SendBoardManifest but carries bare slots and a pool of ids, where the
    // manifest carries tiles with their ids in place.
    PostEvent({.type = "board",
               .maxHp = std::max(1, maxHp),
               .damagePerPair = std::max(1, damagePerPair),
               .slots = std::move(slots),
               .tilePool = std::move(tilePool)});
}

void OnlineRankedBattleNetwork::SendBoardManifest(std::vector<RankedBoardTile> tiles, int maxHp, int damagePerPair) {
    if (tiles.empty()) return;
    PostEvent({.type = "board",
               .maxHp = std::max(1, maxHp),
               .damagePerPair = std::max(1, damagePerPair),
               .tiles = std::move(tiles)});
}

void OnlineRankedBattleNetwork::SendDamage(BattleBoardSide targetSide, int amount) {
    if (amount > 0) PostEvent({.type = "damage", .targetSide = std::string(SideName(targetSide)), .amount = amount});
}

// The finish is posted before the id is cleared, since PostEvent refuses without a match. The post
// holds its own copy of the id and is still sent afterwards.
void OnlineRankedBattleNetwork::SendMatchFinished() {
    DropWaitingPicks();
    PostEvent({.type = "finish"});
    StopMatchEventPolling();
    match.matchId.clear();
}

// Spares the front, which PostOutbox still needs when its answer comes. With pick 4 on its way and
// pick 9 and a damage waiting, pick 4 and the damage remain, and tile 9 can be tapped again.
void OnlineRankedBattleNetwork::DropWaitingPicks() {
    if (outbox.empty()) return;
    const auto isPick = [](const Outgoing& post) { return post.PickedTile.has_value(); };
    const auto waiting = std::ranges::subrange(outbox.begin() + 1, outbox.end());
    // Has to run before the removal, which moves posts over one another.
    for (const Outgoing& pick : waiting | std::views::filter(isPick)) picksAwaitingReveal.erase(*pick.PickedTile);
    outbox.erase(std::ranges::remove_if(waiting, isPick).begin(), outbox.end());
}

// Token, match id and route are fixed here, so a post keeps those of the moment it was made. A
// PostOutbox that is already running takes up the new entry in its loop.
void OnlineRankedBattleNetwork::PostEvent(RankedEventRequest request, std::optional<int> pickedTile) {
    if (!IsInMatch()) return;
    request.token = GameServer::GetSessionToken();
    request.matchId = match.matchId;
    outbox.push_back({activePathPrefix + "/event", ToJson(request), match.matchId, pickedTile});
    if (!outboxRoutine.IsRunning()) outboxRoutine = StartRoutine(PostOutbox());
}

Routine OnlineRankedBattleNetwork::PostOutbox() {
    // Posts that travelled side by side could overtake each other on the way, and a known pair become two misses.
    while (!outbox.empty()) {
        const HttpRequest request = GameServer::PostJson(outbox.front().Route, outbox.front().Json);
        co_await request;
        // The front leaves only after its answer, so the outbox size includes the post on its way,
        // as SendTilePick and DropWaitingPicks expect.
        const Outgoing sent = std::move(outbox.front());
        outbox.pop_front();
        if (request.Failed()) SetError(GameServer::ReadError(request, RequestFailed));
        // Tile indexes repeat from match to match, so a late answer for an earlier match must not
        // touch the present picks.
        if (!sent.PickedTile || sent.MatchId != match.matchId) continue;
        const auto awaiting = picksAwaitingReveal.find(*sent.PickedTile);
        if (awaiting == picksAwaitingReveal.end()) continue;
        // A lost pick leaves its tile closed until the player taps again; the next poll reads the reveal of one that
        // arrived, or tells by its silence that the server dropped it.
        if (request.Failed())
            picksAwaitingReveal.erase(awaiting);
        else
            awaiting->second = pollsStarted + 1;
    }
}

Routine OnlineRankedBattleNetwork::PostAndForget(std::string route, std::string json) {
    const HttpRequest request = GameServer::PostJson(activePathPrefix + route, json);
    co_await request;
    if (request.Failed()) SetError(GameServer::ReadError(request, RequestFailed));
}

void OnlineRankedBattleNetwork::StartMatchEventPolling() {
    if (!IsInMatch()) return;
    // Two loops side by side would raise the same events twice.
    eventPollRoutine.Stop();
    eventPollRoutine = StartRoutine(EventPollRoutine());
}

Routine OnlineRankedBattleNetwork::EventPollRoutine() {
    while (IsInMatch()) {
        // Numbered before the request leaves, so that PostOutbox can tell which poll is the first
        // to start after a pick's answer.
        const int poll = ++pollsStarted;
        const HttpRequest request = GameServer::Get(
            fmt::format("{}/events?token={}&matchId={}&afterSeq={}", activePathPrefix,
                        Http::Escape(GameServer::GetSessionToken()), Http::Escape(match.matchId), lastEventSeq),
            PollTimeoutSeconds);
        co_await request;
        // A poll that fails loses nothing: the next one asks for the same events.
        if (!request.Failed()) {
            ApplyEvents(ParseJson<RankedEventsResponse>(request.Body()).Record);
            // Runs after the events have been raised, so a tap made while they are handled still
            // finds its tile blocked.
            std::erase_if(picksAwaitingReveal, [poll](const auto& pick) { return pick.second <= poll; });
        }
        co_await RealSeconds(eventPollSeconds);
    }
}

void OnlineRankedBattleNetwork::ApplyEvents(const std::optional<RankedEventsResponse>& reply) {
    if (!reply || !reply->success) return;
    for (const RankedServerEvent& event : reply->events) ApplyEvent(event);
}

// An event of an unlisted type raises nothing but still moves the sequence on, so it is not asked
// for again.
void OnlineRankedBattleNetwork::ApplyEvent(const RankedServerEvent& event) {
    lastEventSeq = std::max(lastEventSeq, event.seq);
    const std::string type = ToLower(event.type);
    if (type == "tile") RemoteTilePicked.Raise(event.tileIndex, event.tileId);
    if (type == "reveal" || type == "pair" || type == "board" || type == "finish" || type == "damage")
        ServerEventReceived.Raise(event);
    if (type == "damage")
        RemoteDamageApplied.Raise(
            event.targetIndex == PlayerIndex() ? BattleBoardSide::Player : BattleBoardSide::Opponent, event.amount);
}

void OnlineRankedBattleNetwork::SetStatus(std::string_view text) {
    // The new text is stored before the event is raised, so a handler that reads Status sees it.
    // Setting the same text again raises nothing.
    if (std::exchange(status, std::string(text)) != text) StatusChanged.Raise(std::string(text));
}

void OnlineRankedBattleNetwork::SetError(std::string_view text) {
    if (std::exchange(lastError, std::string(text)) != text) ErrorChanged.Raise(std::string(text));
}

} // namespace Tavelorin::DadaradAdid::Multiplayer
