#include "server/duel/Referee.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace Tavelorin::Server {

void Referee::Advance(Ticks moment, Ticks wallClock) {
    // Each of the stand-in's moves happens at its own moment, and is stamped with it, so that the pace and the
    // deadlines judge it as they would a player's.
    for (std::optional<Ticks> due; !finishedAt && standIn && (due = standIn->DueAt()) && *due <= moment;) {
        now = std::max(now, *due);
        wallNow = wallClock - (moment - now);
        ForfeitWhoeverIsOverdue();
        if (!finishedAt) PlayStandIn();
    }
    now = moment;
    wallNow = wallClock;
    ForfeitWhoeverIsOverdue();
}

void Referee::ForfeitWhoeverIsOverdue() {
    const Ticks first = Deadline(SeatOf(1)), second = Deadline(SeatOf(2));
    if (now < std::min(first, second)) return;
    // Both are overdue at one moment when neither has asked for a board in time, or neither has ever polled: then
    // nobody has played.
    if (first == second) return Finish(0);
    Forfeit(first < second ? 1 : 2);
}

Ticks Referee::Deadline(const Seat& seat) const {
    if (seat.Absent) return std::numeric_limits<Ticks>::max();
    const Ticks forPoll = seat.PolledAt.value_or(startedAt) + MaxSilence;
    return seat.Round.Dealt.empty() ? std::min(forPoll, boardsDueSince + MaxWaitForBoard) : forPoll;
}

bool Referee::IsRoundsBoard(std::span<const BoardTile> places, std::span<const std::string> pool) const {
    const auto at = [](const BoardTile& tile) { return std::tuple(tile.X, tile.Y, tile.Z); };
    const std::vector<std::string>& kinds = duelTable->Kinds;
    return std::ranges::equal(places, duelTable->LayoutOfRound(RoundNumber()), {}, at, at) &&
           std::set(pool.begin(), pool.end()) == std::set(kinds.begin(), kinds.end());
}

void Referee::RequestBoard(int player, int maxHp) {
    Seat& seat = SeatOf(player);
    if (!finishedAt && roundDealt && IsCleared(seat.Round)) return DealAgain(player);
    if (finishedAt || !seat.Round.Dealt.empty()) return Forfeit(player);
    // The clients take the hit points from the first deal, and strike by them to the end.
    if (seat.MaxHp == 0) seat.MaxHp = maxHp;
    seat.Round.Dealt = DealRound();
    DealIfBothAsked();
}

void Referee::DealIfBothAsked() {
    for (const int player : {1, 2}) {
        Seat& seat = SeatOf(player);
        const Seat& other = SeatOf(Other(player));
        // An absent player asks when its rival does, with the rival's hit points, which its rival's client adopts.
        if (!seat.Absent || !seat.Round.Dealt.empty() || other.Round.Dealt.empty()) continue;
        if (seat.MaxHp == 0) seat.MaxHp = other.MaxHp;
        seat.Round.Dealt = DealRound();
    }
    // A client drops a deal that comes before it has laid its boards, and would stay locked.
    if (roundDealt || SeatOf(1).Round.Dealt.empty() || SeatOf(2).Round.Dealt.empty()) return;
    for (const int actor : {1, 2}) TellBoard(actor);
    roundDealt = true;
    roundDealtAt = now;
}

std::vector<BoardTile> Referee::DealRound() const {
    std::vector<BoardTile> board = duelTable->LayoutOfRound(RoundNumber());
    Deal(board, duelTable->Kinds);
    return board;
}

/// A player who has cleared the board before the round's end plays on, on a board of its own.
void Referee::DealAgain(int player) {
    Table& round = SeatOf(player).Round;
    round.Dealt = DealRound();
    round.Matched.clear();
    round.Open.reset();
    round.Missed.clear();
    TellBoard(player);
}

void Referee::TellBoard(int player) {
    // The client lays the board by these kinds, and shows a kind only once its reveal has named it. Kinds dealt anew
    // for each event, on their own, say nothing of the ones that lie there.
    std::vector<BoardTile> cover = SeatOf(player).Round.Dealt;
    Deal(cover, duelTable->Kinds);
    Emit({.Type = "board", .Actor = player, .MaxHp = SeatOf(player).MaxHp, .Tiles = std::move(cover)});
    if (standIn) player == standInSeat ? standIn->Dealt(now) : standIn->RivalDealt();
}

bool Referee::IsCleared(const Table& table) {
    return !table.Dealt.empty() && table.Matched.size() == table.Dealt.size();
}

void Referee::Pick(int player, int tileIndex) {
    if (!standIn || player != standInSeat) Turn(player, tileIndex);
}

std::optional<TileTurn> Referee::Turn(int player, int tileIndex) {
    Seat& seat = SeatOf(player);
    Table& table = seat.Round;
    if (!IsInRound(seat) || !LiesFree(table, tileIndex) || IsAlreadyUp(seat, tileIndex) ||
        ComesTooSoon(table, tileIndex) || ComesFasterThanAFinger(seat))
        return std::nullopt;

    const DuelEvent reveal =
        Emit({.Type = "reveal", .Actor = player, .TileIndex = tileIndex, .TileId = table.Dealt[tileIndex].Id});
    TileTurn turn{.Tile = tileIndex, .Kind = reveal.TileId};
    table.Missed.clear();
    if (!table.Open) {
        table.Open = reveal;
        TellStandIn(player, turn);
        return turn;
    }
    const DuelEvent first = *std::exchange(table.Open, std::nullopt);
    turn.Beside = first.TileIndex;
    turn.BesideKind = first.TileId;
    turn.Paired = first.TileId == reveal.TileId;
    TellStandIn(player, turn);
    if (!turn.Paired) {
        table.Missed = {first, reveal};
        return turn;
    }
    table.Matched.insert({first.TileIndex, reveal.TileIndex});
    ++table.Pairs;
    Strike(player);
    return turn;
}

void Referee::TellStandIn(int player, const TileTurn& turn) {
    if (standIn) standIn->Saw(now, turn, player == standInSeat, LeadOver(standInSeat));
}

float Referee::LeadOver(int player) const {
    if (!roundDealt) return 0;
    const auto share = [](const Seat& seat) {
        return seat.MaxHp > 0 ? static_cast<float>(seat.MaxHp - seat.Round.Damage) / static_cast<float>(seat.MaxHp)
                              : 1.0f;
    };
    return share(seats[Other(player) - 1]) - share(seats[player - 1]);
}

void Referee::PlayStandIn() {
    const int player = standInSeat;
    Seat& seat = SeatOf(player);
    // It hears every event as it comes.
    seat.HeardSeq = lastSeq;
    const StandInMove move = standIn->Act(now, ClosedTiles(seat.Round), LeadOver(player));
    if (move.What == StandInMove::AskForBoard && roundDealt && IsCleared(seat.Round)) return DealAgain(player);
    if (move.What != StandInMove::Turn) return;
    const bool taken = Turn(player, move.Tile).has_value();
    standIn->Picked(now, taken, IsCleared(seat.Round), ClosedTiles(seat.Round));
}

std::vector<int> Referee::ClosedTiles(const Table& table) {
    std::vector<int> closed;
    for (int tile = 0; tile < std::ssize(table.Dealt); ++tile)
        if (LiesFree(table, tile) && !(table.Open && table.Open->TileIndex == tile)) closed.push_back(tile);
    return closed;
}

bool Referee::IsInRound(const Seat& seat) const {
    // Whoever has missed the last round's end still taps its board, whose tiles are not this round's.
    return !finishedAt && roundDealt && seat.HeardSeq >= lethalSeq.value_or(0);
}

bool Referee::LiesFree(const Table& table, int tileIndex) {
    if (tileIndex < 0 || tileIndex >= std::ssize(table.Dealt) || table.Matched.contains(tileIndex)) return false;
    // A face-up tile still covers its neighbours; a matched one has left the board.
    std::vector<const BoardTile*> lying;
    for (int index = 0; const BoardTile& tile : table.Dealt)
        if (!table.Matched.contains(index++)) lying.push_back(&tile);
    return IsFree(table.Dealt[tileIndex], lying);
}

bool Referee::IsAlreadyUp(const Seat& seat, int tileIndex) const {
    // A second tap on a tile that the player has not seen turn yet is impatience, not a new pick. Only its polls tell
    // what it has seen: an answer that the server has sent may still be on its way, or lost.
    const auto isRepeatOf = [&](const DuelEvent& reveal) {
        return reveal.TileIndex == tileIndex && reveal.Seq > seat.HeardSeq;
    };
    const Table& table = seat.Round;
    return table.Matched.contains(tileIndex) || (table.Open && table.Open->TileIndex == tileIndex) ||
           std::ranges::any_of(table.Missed, isRepeatOf);
}

bool Referee::ComesTooSoon(const Table& table, int tileIndex) const {
    // Only a pair strikes, so only the pick that makes one is held to the pace. A tile that a player taps before the
    // last pair has shown on its board still turns: the client holds its reveal until that pair has gone.
    const bool makesPair = table.Open && table.Open->TileId == table.Dealt[tileIndex].Id;
    return makesPair && now < roundDealtAt + table.Pairs * PairSettles - PaceMargin;
}

bool Referee::ComesFasterThanAFinger(Seat& seat) {
    if (seat.NextPickAt - now > (PickBurst - 1) * PickSpacing) return true;
    seat.NextPickAt = std::max(seat.NextPickAt, now) + PickSpacing;
    return false;
}

void Referee::Strike(int attacker) {
    Seat& target = SeatOf(Other(attacker));
    const int amount = (target.MaxHp - 1) / PairsPerRound + 1;
    const int hpAfter = std::max(0, target.MaxHp - target.Round.Damage - amount);
    target.Round.Damage = target.MaxHp - hpAfter;
    Emit({.Type = "damage",
          .Actor = attacker,
          .Target = Other(attacker),
          .Amount = amount,
          .HpAfter = hpAfter,
          .MaxHp = target.MaxHp});
    if (standIn) standIn->Struck(LeadOver(standInSeat));
    if (hpAfter == 0) EndRound(attacker);
}

void Referee::EndRound(int winner) {
    ++SeatOf(winner).RoundsWon;
    const int first = SeatOf(1).RoundsWon, second = SeatOf(2).RoundsWon;
    if (first + second == Rounds) return Finish(first > second ? 1 : 2);
    for (Seat& seat : seats) seat.Round = {};
    if (standIn) standIn->Stop();
    roundDealt = false;
    boardsDueSince = now;
    lethalSeq = lastSeq;
}

void Referee::Leave(int player, float standInSpeed) {
    Seat& seat = SeatOf(player);
    if (finishedAt || seat.Absent) return;
    if (seat.PolledAt) return Forfeit(player);
    seat.Absent = true;
    if (SeatOf(Other(player)).Absent) return Finish(0);
    standIn.emplace(standInSpeed, standInSeed);
    standInSeat = player;
    // Its board may lie there already, though no client asks for one before it polls.
    if (roundDealt) standIn->Dealt(now);
    DealIfBothAsked();
}

void Referee::Finish(int winner) {
    if (finishedAt) return;
    finishedAt = now;
    Emit({.Type = "finish", .Winner = winner});
}

std::vector<DuelEvent> Referee::Poll(int player, std::int64_t afterSeq) {
    Seat& seat = SeatOf(player);
    seat.PolledAt = now;
    // `afterSeq` may be any number at all: it is brought among the log's own before anything is reckoned from it.
    const int heard = static_cast<int>(std::clamp<std::int64_t>(afterSeq, 0, lastSeq));
    seat.HeardSeq = std::max(seat.HeardSeq, heard);
    ForgetWhatBothHaveHeard();
    // Whoever asks from before the first event kept has heard those that were forgotten.
    const int lastForgotten = lastSeq - static_cast<int>(log.size());
    const auto from = log.begin() + (std::max(heard, lastForgotten) - lastForgotten);
    return {from, from + std::min<std::ptrdiff_t>(log.end() - from, MaxEventsPerPoll)};
}

void Referee::ForgetWhatBothHaveHeard() {
    // The 15 s rule on polls bounds how far behind the other one can be. An absent player reads nothing, unless
    // both are.
    const bool bothAbsent = seats[0].Absent && seats[1].Absent;
    int heardByBoth = lastSeq;
    for (const Seat& seat : seats)
        if (!seat.Absent || bothAbsent) heardByBoth = std::min(heardByBoth, seat.HeardSeq);
    while (!log.empty() && log.front().Seq <= heardByBoth) log.pop_front();
}

DuelEvent Referee::Emit(DuelEvent event) {
    event.Seq = ++lastSeq;
    event.CreatedAt = wallNow;
    return log.emplace_back(std::move(event));
}

} // namespace Tavelorin::Server
