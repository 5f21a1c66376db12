#include "server/duel/Referee.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Tavelorin::Server {

void Referee::Advance(Ticks moment) {
    now = moment;
    const int firstDue = Deadline(SeatOf(1)) <= Deadline(SeatOf(2)) ? 1 : 2;
    if (now >= Deadline(SeatOf(firstDue))) Forfeit(firstDue);
}

Ticks Referee::Deadline(const Seat& seat) const {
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

    // A client drops a deal that comes before it has laid its boards, and would stay locked.
    if (SeatOf(Other(player)).Round.Dealt.empty()) return;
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
}

bool Referee::IsCleared(const Table& table) {
    return !table.Dealt.empty() && table.Matched.size() == table.Dealt.size();
}

void Referee::Pick(int player, int tileIndex) {
    Seat& seat = SeatOf(player);
    Table& table = seat.Round;
    if (!IsInRound(seat) || !LiesFree(table, tileIndex) || IsAlreadyUp(seat, tileIndex) ||
        ComesTooSoon(table, tileIndex))
        return;
    if (++table.Picks > PicksPerPlace * std::ssize(table.Dealt)) return Forfeit(player);

    const DuelEvent reveal =
        Emit({.Type = "reveal", .Actor = player, .TileIndex = tileIndex, .TileId = table.Dealt[tileIndex].Id});
    table.Missed.clear();
    if (!table.Open) {
        table.Open = reveal;
        return;
    }
    const DuelEvent first = *std::exchange(table.Open, std::nullopt);
    if (first.TileId != reveal.TileId) {
        table.Missed = {first, reveal};
        return;
    }
    table.Matched.insert({first.TileIndex, reveal.TileIndex});
    ++table.Pairs;
    Strike(player);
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
    // A second tap on a tile that the player has not seen turn yet is impatience, not a new pick.
    const auto isRepeatOf = [&](const DuelEvent& reveal) {
        return reveal.TileIndex == tileIndex && reveal.Seq > seat.ToldSeq;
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
    if (hpAfter == 0) EndRound(attacker);
}

void Referee::EndRound(int winner) {
    ++SeatOf(winner).RoundsWon;
    const int first = SeatOf(1).RoundsWon, second = SeatOf(2).RoundsWon;
    if (first + second == Rounds) return Finish(first > second ? 1 : 2);
    for (Seat& seat : seats) seat.Round = {};
    roundDealt = false;
    boardsDueSince = now;
    lethalSeq = log.back().Seq;
}

void Referee::Finish(int winner) {
    if (finishedAt) return;
    finishedAt = now;
    Emit({.Type = "finish", .Winner = winner});
}

std::span<const DuelEvent> Referee::Poll(int player, std::int64_t afterSeq) {
    Seat& seat = SeatOf(player);
    seat.PolledAt = now;
    seat.HeardSeq = std::max(seat.HeardSeq, afterSeq);
    const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(afterSeq, 0, std::ssize(log)));
    const auto told = std::span(log).subspan(from, std::min<std::size_t>(log.size() - from, MaxEventsPerPoll));
    seat.ToldSeq = static_cast<int>(from + told.size());
    return told;
}

DuelEvent Referee::Emit(DuelEvent event) {
    event.Seq = static_cast<int>(log.size()) + 1;
    event.CreatedAt = now;
    return log.emplace_back(std::move(event));
}

} // namespace Tavelorin::Server
