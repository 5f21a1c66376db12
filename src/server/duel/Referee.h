#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "server/duel/DuelTable.h"
#include "server/duel/StandInBot.h"

#include <array>
#include <deque>
#include <set>
#include <span>

namespace Tavelorin::Server {

/// One entry of a match's log. Its type decides which fields mean something.
struct DuelEvent {
    /// "board", "reveal", "damage" or "finish".
    std::string_view Type;
    int Seq = 0;
    Ticks CreatedAt = 0;
    int Actor = 0, Target = 0, Winner = 0;
    int TileIndex = 0;
    std::string TileId;
    int Amount = 0, HpAfter = 0, MaxHp = 0;
    std::vector<BoardTile> Tiles;
};

/// Judges one duel between the players 1 and 2, and keeps the log from which both of them play it. No event ends a
/// round: the clients count the same hit points, and so the referee does as they do. Each round is played on boards
/// that it deals on the round's own layout, once both players have asked for them. No kind of a face-down tile leaves
/// the referee: a player learns a kind only from the reveal of a pick.
class Referee {
public:
    static constexpr int Rounds = 3;
    static constexpr int PairsPerRound = 5;
    static constexpr Ticks MaxSilence = 15 * TicksPerSecond;
    /// From the duel's start, and then from the end of the round before.
    static constexpr Ticks MaxWaitForBoard = 20 * TicksPerSecond;
    /// In the game a pair leaves the board half a second after its second tile, and no tile turns meanwhile; a client
    /// sees a pair only once the referee has made it. So a player's nth pair of a round comes at least n - 1 such
    /// spells after the round's deal, whatever the network does in between, and the referee takes it no sooner, less a
    /// margin for the unevenness of the clocks. A pair that comes late leaves those that follow its time in hand.
    static constexpr Ticks PairSettles = TicksPerSecond / 2;
    static constexpr Ticks PaceMargin = TicksPerSecond / 10;
    /// With the rule on silence, these bound the log: picks are taken no faster than a finger taps, after a burst such
    /// as a link that has stalled lets through at once. A pick beyond them is dropped, as one of a covered tile is.
    static constexpr Ticks PickSpacing = TicksPerSecond / 10;
    static constexpr int PickBurst = 20;
    /// Bounds the answer to a poll. A duel tells far fewer between two polls; a client asks again from the last one
    /// it has.
    static constexpr int MaxEventsPerPoll = 100;

    /// `now` is on a clock that never steps. `seed` is a stand-in's, should one be needed.
    explicit Referee(Ticks now, const DuelTable& table = DuelTable::Standard(), std::uint64_t seed = SystemSeed())
        : duelTable(&table), startedAt(now), standInSeed(seed) {}

    /// Brings the match up to this moment of the steady clock, at which the calls that follow happen; the wall clock
    /// only stamps the events. A stand-in makes the moves that fell due meanwhile, each at its own moment and stamped
    /// with it. Whoever is overdue first forfeits; when both are overdue at once, as when neither has asked for a board
    /// in time, nobody wins.
    void Advance(Ticks moment, Ticks wallClock = 0);

    /// Whether a client lays this round's board: the layout's places in their order, which its picks count by, and the
    /// catalogue's kinds in any order.
    bool IsRoundsBoard(std::span<const BoardTile> places, std::span<const std::string> pool) const;
    /// A round's boards are dealt when both have been asked for. A player who has cleared its board within the round
    /// asks again and is dealt a new one at once; to ask twice otherwise is to have left the duel in between. The hit
    /// points of the first request stand for the whole duel.
    void RequestBoard(int player, int maxHp);
    /// Turns a free tile that lies on the player's board for this round, and reveals the kind that was dealt there.
    /// Any other pick is dropped, and so is one that makes a pair ahead of the pace: the client's word counts for
    /// nothing. So is any pick for a seat that a stand-in plays.
    void Pick(int player, int tileIndex);
    void Forfeit(int player) { Finish(Other(player)); }
    /// A player who leaves before its first poll has never heard of the duel, and plays a bot by now: it is absent,
    /// and a stand-in of this speed plays its seat as the game's bot would, so that the other plays the duel out.
    /// Whoever has polled forfeits.
    void Leave(int player, float standInSpeed = 1);
    /// The events above `afterSeq`, the first `MaxEventsPerPoll` of them. `afterSeq` tells that the player has heard
    /// those up to it.
    std::vector<DuelEvent> Poll(int player, std::int64_t afterSeq);

    /// The board that the player plays on in this round, with the kinds that were dealt. Nobody outside learns them.
    const std::vector<BoardTile>& Board(int player) const { return seats[player - 1].Round.Dealt; }
    bool HasPolled(int player) const { return seats[player - 1].PolledAt.has_value(); }
    bool IsAbsent(int player) const { return seats[player - 1].Absent; }
    /// The events that a player may still ask for; those that both have heard are forgotten.
    std::size_t LogSize() const { return log.size(); }
    std::optional<Ticks> FinishedAt() const { return finishedAt; }

    static constexpr int Other(int player) { return 3 - player; }

private:
    /// What a round begins anew.
    struct Table {
        /// The board that the referee dealt for this round, or none until it is asked for.
        std::vector<BoardTile> Dealt;
        int Damage = 0;
        std::set<int> Matched;
        /// The reveal of a tile that waits for its partner.
        std::optional<DuelEvent> Open;
        /// The reveals of the last two tiles that were no pair.
        std::vector<DuelEvent> Missed;
        /// Those that the player has made, on every board that it is dealt in this round.
        int Pairs = 0;
    };

    struct Seat {
        /// 0 until the first board is asked for.
        int MaxHp = 0;
        Table Round;
        int RoundsWon = 0;
        std::optional<Ticks> PolledAt;
        /// The last event that a poll has confirmed. An answer can be lost on its way.
        int HeardSeq = 0;
        /// Left before it heard of the duel: it misses no deadline, and its boards are dealt as its rival asks.
        bool Absent = false;
        /// When the next pick would come at a finger's pace. Up to `PickBurst` picks may come before it.
        Ticks NextPickAt = 0;
    };

    Seat& SeatOf(int player) { return seats[player - 1]; }
    /// Counted from 1.
    int RoundNumber() const { return seats[0].RoundsWon + seats[1].RoundsWon + 1; }
    Ticks Deadline(const Seat& seat) const;
    void ForfeitWhoeverIsOverdue();
    bool IsInRound(const Seat& seat) const;
    std::vector<BoardTile> DealRound() const;
    void DealIfBothAsked();
    void DealAgain(int player);
    void TellBoard(int player);
    static bool IsCleared(const Table& table);
    static bool LiesFree(const Table& table, int tileIndex);
    bool IsAlreadyUp(const Seat& seat, int tileIndex) const;
    bool ComesTooSoon(const Table& table, int tileIndex) const;
    bool ComesFasterThanAFinger(Seat& seat);
    /// What the pick turned, or none when it was dropped.
    std::optional<TileTurn> Turn(int player, int tileIndex);
    void ForgetWhatBothHaveHeard();
    void PlayStandIn();
    /// The tiles that the player may turn: free and face down.
    static std::vector<int> ClosedTiles(const Table& table);
    /// The rival's share of its hit points less the player's, while a round is played.
    float LeadOver(int player) const;
    void TellStandIn(int player, const TileTurn& turn);
    void Strike(int attacker);
    void EndRound(int winner);
    void Finish(int winner);
    DuelEvent Emit(DuelEvent event);

    const DuelTable* duelTable;
    Ticks startedAt;
    Ticks now = startedAt;
    Ticks wallNow = 0;
    std::array<Seat, 2> seats;
    /// From the first event that a player may still ask for.
    std::deque<DuelEvent> log;
    /// The sequence number of the last event.
    int lastSeq = 0;
    /// Since when this round's boards may be asked for.
    Ticks boardsDueSince = startedAt;
    /// Whether this round's boards have been dealt, so that picks count, and when.
    bool roundDealt = false;
    Ticks roundDealtAt = 0;
    /// The strike that ended the last round.
    std::optional<int> lethalSeq;
    std::optional<Ticks> finishedAt;
    std::uint64_t standInSeed;
    /// Plays the seat of the absent player, `standInSeat`, while the other is there.
    std::optional<StandInBot> standIn;
    int standInSeat = 0;
};

} // namespace Tavelorin::Server
