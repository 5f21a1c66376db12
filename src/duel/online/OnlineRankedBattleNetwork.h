#pragma once

#include "duel/board/BattleBoardSide.h"
#include "duel/online/RankedRecords.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <optional>

namespace Tavelorin::DadaradAdid::Multiplayer {

/// The client of the game server's duel API: it stands in a matchmaking queue, and then relays the events of the match
/// it was given. It shows and stores nothing, and no failure leaves it but as `LastError`.
class OnlineRankedBattleNetwork : public Component {
public:
    static constexpr std::string_view RankedPathPrefix = "/battle/ranked";
    static constexpr std::string_view RandomPathPrefix = "/battle/random";

    static inline Ref<OnlineRankedBattleNetwork> I;
    static OnlineRankedBattleNetwork& EnsureInstance();

    float matchmakingPollSeconds = 2;
    float eventPollSeconds = 0.35f;
    bool debugLogs = true;

    Event<std::string> StatusChanged;
    Event<std::string> ErrorChanged;
    Event<RankedMatchInfo> MatchFound;
    /// For events of the types "reveal", "pair", "board", "finish" and "damage".
    Event<RankedServerEvent> ServerEventReceived;
    /// The tile's spawn index and id.
    Event<int, std::string> RemoteTilePicked;
    /// The side as this player sees it, and the amount. Follows the event's `ServerEventReceived`.
    Event<BattleBoardSide, int> RemoteDamageApplied;

    const std::string& Status() const { return status; }
    const std::string& LastError() const { return lastError; }
    const std::string& MatchId() const { return match.matchId; }
    int MatchSeed() const { return match.seed; }
    /// 1 or 2 while a match is held.
    int PlayerIndex() const { return match.playerIndex; }
    const std::optional<RankedOpponentInfo>& Opponent() const { return match.opponent; }
    bool IsSearching() const { return matchmakingRoutine.IsRunning(); }
    bool IsInMatch() const;
    bool IsRandomMatchPath() const { return activePathPrefix == RandomPathPrefix; }

    // A search drops the match held. It asks until it is matched or cancelled, or a request fails.
    void StartRankedSearch();
    void StartRandomSearch();
    /// Keeps a match that is already held.
    void CancelRankedSearch();
    void CancelRandomSearch() { CancelRankedSearch(); }
    void ClearMatch();

    void StartMatchEventPolling();
    void StopMatchEventPolling() { eventPollRoutine.Stop(); }

    // Each of these posts once, without waiting, and does nothing without a match. Their posts go one after another,
    // each once the last has been answered, so that the server takes them in the order in which they were made.
    /// Sends nothing for a tile whose last pick has not been answered yet, or whose reveal no poll has read since, nor
    /// while another post waits for its turn: the tile stays closed until it is tapped again.
    void SendTilePick(int tileIndex, std::string tileId);
    /// Sends none of the picks that wait for their turn: they were tapped on the board that this one replaces.
    void RequestServerBoard(std::vector<RankedBoardSlot> slots, std::vector<std::string> tilePool, int maxHp,
                            int damagePerPair);
    void SendBoardManifest(std::vector<RankedBoardTile> tiles, int maxHp, int damagePerPair);
    void SendDamage(BattleBoardSide targetSide, int amount);
    /// Also lets go of the match, and sends none of the picks that wait.
    void SendMatchFinished();
    /// The round of the picks that wait for their turn is over, and they are not sent.
    void DropWaitingPicks();

private:
    struct Queue {
        std::string_view PathPrefix, SearchingText, WaitingText, FailureText;
    };

    struct Outgoing {
        std::string Route, Json, MatchId;
        /// The tile that a pick turns.
        std::optional<int> PickedTile;
    };

    void OnCreate() override;

    void StartSearch(const Queue& queue);
    Routine SearchRoutine(Queue queue);
    bool TryApplyMatchResponse(const std::optional<RankedMatchResponse>& reply);

    void PostEvent(RankedEventRequest request, std::optional<int> pickedTile = std::nullopt);
    Routine PostOutbox();
    Routine PostAndForget(std::string route, std::string json);
    Routine EventPollRoutine();
    void ApplyEvents(const std::optional<RankedEventsResponse>& reply);
    void ApplyEvent(const RankedServerEvent& event);

    void SetStatus(std::string_view text);
    void SetError(std::string_view text);

    /// That of the last search; cancels, events and polls go to the same queue's routes.
    std::string activePathPrefix{RankedPathPrefix};
    std::string status = "Ready";
    std::string lastError;
    RankedMatchInfo match;
    int lastEventSeq = 0;
    RoutineHandle matchmakingRoutine, eventPollRoutine, outboxRoutine;
    /// The first is on its way while the others wait.
    std::deque<Outgoing> outbox;
    /// The tiles of picks that await their reveals, and the number of the first poll that reads it, counted from 1:
    /// none until the pick's post has been answered.
    std::map<int, int> picksAwaitingReveal;
    int pollsStarted = 0;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
