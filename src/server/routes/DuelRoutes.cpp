/*
 * Lets two players find each other and fight a duel over HTTP. Queue gives the caller to the
 * matchmaker and answers with a match, with "waiting", or not yet, by holding the request. From
 * then on a client posts its moves to PostEvent and reads what happened from PollEvents; both find
 * its seat through RequireSeat, by match id and session token. The routes check only the form of a
 * request, and the referee of the match decides what comes of it.
 */
#include "engine/core/Strings.h"
#include "server/data/Secrets.h"
#include "server/routes/Routes.h"
#include "server/routes/Sessions.h"

#include <algorithm>
#include <limits>

namespace Tavelorin::Server {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MaxTierLength = 32;
// Counted in bytes, unlike the tier's length, which Truncate cuts.
constexpr size_t MaxTileIdBytes = 64;
constexpr size_t MaxBoardTiles = 64;
constexpr int MaxCoordinate = 1000;

// The matchmaker is no part of the transaction, so a route makes all its refusals before it changes anything there.

Matchmaker& Duels(Backend& backend) {
    // Deadlines and the pace reckon on the steady clock: the wall clock may be set ahead or back meanwhile.
    backend.Duels.Advance(backend.Steady(), backend.Now());
    // Queue, Cancel and RequireSeat all reach the matchmaker through here, so it has been brought
    // up to the present before they ask it for anything.
    return backend.Duels;
}

Json Queue(const std::string& queue, Backend& backend, const Request& request) {
    const Row caller = RequireCaller(backend, request);
    // The match knows its players by this digest, not by the token. RequireSeat hashes the token
    // in the same way to find the seat again, so the two must stay alike.
    const std::string tokenHash = HashToken(request.Text("token"));
    const Matchmaker::Sought sought =
        Duels(backend).Seek(queue,
                            {.ProfileId = caller.Number("id"),
                             .TokenHash = tokenHash,
                             .Name = caller.Text("nickname"),
                             .PublicId = caller.Text("public_id"),
                             .AvatarId = caller.Number("avatar_id"),
                             .RankTier = Truncate(request.Text("rankTier"), MaxTierLength),
                             .RankPoints = request.Number("rankPoints", 0, MaxInt)},
                            request.Errand);
    // The bound is in ticks of the backend's steady clock, whose zero need not be that of
    // std::chrono::steady_clock. So only the distance is carried over: a bound of 500 while
    // Steady() gives 200 holds the request until 300 ticks from now.
    if (sought.HeldUntil) {
        // Answered again when it is woken or its bound passes; what this answer says goes nowhere.
        request.Errand->Hold(
            std::chrono::steady_clock::now() +
            std::chrono::duration<Ticks, std::ratio<1, TicksPerSecond>>(*sought.HeldUntil - backend.Steady()));
        return {};
    }
    const Match* match = sought.Found;
    if (!match) return {{"matched", false}, {"status", "waiting"}};

    // Player numbers start at 1 and the array at 0, so the opponent with number 2 is found at
    // index 1.
    const int player = match->PlayerWith(tokenHash);
    const Duellist& opponent = match->Players[Referee::Other(player) - 1];
    return {{"matched", true},
            {"status", "matched"},
            {"matchId", match->Id},
            {"seed", match->Seed},
            {"playerIndex", player},
            {"opponent",
             {{"id", std::to_string(opponent.ProfileId)},
              {"displayName", opponent.Name},
              {"publicPlayerId", opponent.PublicId},
              {"avatarId", opponent.AvatarId},
              {"rankTier", opponent.RankTier},
              {"rankPoints", opponent.RankPoints}}}};
}

Json Cancel(Backend& backend, const Request& request) {
    // The search is withdrawn by profile id, the same one that Queue handed to Seek. The route's
    // prefix is not passed on, so it makes no difference here.
    Duels(backend).Cancel(RequireCaller(backend, request).Number("id"));
    return {};
}

/// The referee of the request's match, and the caller's number in it.
std::pair<Referee&, int> RequireSeat(Backend& backend, const Request& request) {
    // Called only for its refusal of a request without a valid session; the seat itself is found
    // by the token below.
    RequireCaller(backend, request);
    Match* match = Duels(backend).Find(request.Text("matchId"));
    // 0 stands for no seat. A match that does not exist and one that the caller does not play in
    // get the same refusal, so the answer does not tell them apart. The referee is returned by
    // reference and belongs to the match, so it is for use within this request and not to be kept.
    const int player = match ? match->PlayerWith(HashToken(request.Text("token"))) : 0;
    if (player == 0) throw Refusal(Status::NotFound, "There is no such match.");
    return {match->Judge, player};
}

bool IsTileId(const std::string& id) { return !IsBlank(id) && id.size() <= MaxTileIdBytes; }

void PostBoard(Referee& referee, int player, const Request& request) {
    std::vector<BoardTile> places;
    for (const Request& slot : request.Records("slots")) {
        const auto along = [&](const char* axis) { return int(slot.Number(axis, -MaxCoordinate, MaxCoordinate)); };
        places.push_back({along("x"), along("y"), along("z")});
    }
    const std::vector<std::string> pool = request.Texts("tilePool");
    // Tiles are cleared in pairs, so an odd number of places is refused: 64 pass, while 63 and 66
    // do not.
    if (places.empty() || places.size() % 2 != 0 || places.size() > MaxBoardTiles || pool.empty() ||
        !std::ranges::all_of(pool, IsTileId))
        throw Refusal(Status::BadRequest, "Invalid board.");
    // Only a forged board, or one asked for by a round that has just ended, lies elsewhere. Neither counts as the
    // player's request, so the duel goes on as it was.
    if (!referee.IsRoundsBoard(places, pool)) throw Refusal(Status::BadRequest, "This is not the round's board.");
    // The first call here that acts on the duel; everything above only reads and refuses.
    referee.RequestBoard(player, int(request.Number("maxHp", 1, MaxInt)));
}

void PostPick(Referee& referee, int player, const Request& request) {
    if (!IsTileId(request.Text("tileId"))) throw Refusal(Status::BadRequest, "Invalid tileId.");
    // The pick goes by index alone. The tile's id has been checked for its form but is not handed
    // to the referee.
    referee.Pick(player, int(request.Number("tileIndex", -MaxInt, MaxInt)));
}

/// Any other type is ignored, "damage" above all: only the referee strikes.
Json PostEvent(Backend& backend, const Request& request) {
    const auto [referee, player] = RequireSeat(backend, request);
    const std::string type = request.Text("type");
    if (type == "board") PostBoard(referee, player, request);
    if (type == "pick") PostPick(referee, player, request);
    // The sender is the one who gives up, whatever else the request says, so a client cannot claim
    // a win with it.
    if (type == "finish") referee.Forfeit(player);
    return {};
}

Json Describe(const DuelEvent& event) {
    Json tiles = Json::array();
    for (const BoardTile& tile : event.Tiles)
        tiles.push_back({{"id", tile.Id}, {"x", tile.X}, {"y", tile.Y}, {"z", tile.Z}});
    // Every event carries the full set of fields, whatever its type, so a client tells by the type
    // which of them matter.
    return {{"seq", event.Seq},
            {"type", event.Type},
            {"createdAt", TimeText(event.CreatedAt)},
            {"actorIndex", event.Actor},
            {"targetIndex", event.Target},
            {"winnerIndex", event.Winner},
            {"tileIndex", event.TileIndex},
            {"tileId", event.TileId},
            {"amount", event.Amount},
            {"hpAfter", event.HpAfter},
            {"maxHp", event.MaxHp},
            {"tiles", tiles}};
}

Json PollEvents(Backend& backend, const Request& request) {
    // Finding the seat also advances the matchmaker, so whatever fell due before this poll has
    // been dealt with when the events are read.
    const auto [referee, player] = RequireSeat(backend, request);
    Json events = Json::array();
    for (const DuelEvent& event : referee.Poll(player, request.Number("afterSeq"))) events.push_back(Describe(event));
    return {{"events", events}};
}

} // namespace

void AddDuelRoutes(Router& router) {
    for (const std::string prefix : {"/battle/ranked", "/battle/random"}) {
        // The prefix doubles as the queue's name, which keeps ranked and random searches apart.
        // bind_front stores its own copy, so the handler outlives the loop variable. The other
        // three handlers need no name and are shared by both prefixes.
        router.Post(prefix + "/queue", std::bind_front(Queue, prefix));
        router.Post(prefix + "/cancel", Cancel);
        router.Post(prefix + "/event", PostEvent);
        router.Get(prefix + "/events", PollEvents);
    }
}

} // namespace Tavelorin::Server
