/*
 * Finds runs and sets in a hand and tests whether it wins. Wild tiles are kept apart from the
 * ordinary ones and fill in while the candidate groups are built. Two searches use these
 * candidates: the analysis greedily takes the first group again and again, while the win test
 * backtracks through them until the hand is used up. Each step works on a copy without the tiles
 * already used.
 */
#include "okey/rules/OkeyHandAnalyzer.h"

#include "okey/rules/SplitBy.h"

#include <span>
#include <utility>

namespace Tavelorin::DuveZuva::OkeyHandAnalyzer {
namespace {

constexpr std::size_t SmallestGroup = 3;
constexpr std::size_t LongestRunEndingInWilds = 5;
constexpr int PairsToWin = 7;

/// The ordinary tiles with one copy of each kind, the one with the lowest id.
Tiles DistinctOrdinaryTiles(const Tiles& tiles, const RoundOkey& okey) {
    Tiles distinct;
    for (const Tiles& copies : SplitByKind(okey.OrdinaryTiles(tiles)))
        distinct.push_back(std::ranges::min(copies, {}, &Tile::RuntimeId));
    return distinct;
}

/// Records every run that begins with the first of `ascending`, the shortest first.
void AddRunsFrom(std::span<const Tile> ascending, const Tiles& wilds, std::vector<GroupResult>& runs) {
    Tiles chain{ascending.front()};
    std::size_t wildsUsed = 0;
    const auto record = [&] { AddIfUnique(runs, {GroupType::Run, chain, wildsUsed > 0}); };

    for (const Tile& tile : ascending.subspan(1)) {
        // Each missing number takes one wild tile: 4, 5, 7 with one wild becomes 4, 5, wild, 7.
        for (int missing = chain.back().Number + 1; missing < tile.Number; ++missing) {
            if (wildsUsed == wilds.size()) return;
            chain.push_back(wilds[wildsUsed++]);
        }
        chain.push_back(tile);
        record();
    }
    // A chain of one tile is not extended, so a run keeps at least two ordinary tiles. From 4, 5
    // and three wilds this records runs of three, four and five tiles.
    while (chain.size() > 1 && chain.size() < LongestRunEndingInWilds && wildsUsed < wilds.size()) {
        chain.push_back(wilds[wildsUsed++]);
        record();
    }
}

std::optional<GroupResult> First(std::vector<GroupResult> groups) {
    if (groups.empty()) return std::nullopt;
    return std::move(groups.front());
}

} // namespace

Tiles RemoveTiles(Tiles source, const Tiles& toRemove) {
    // Erases a single match for each tile; as ids take part in the comparison, the other copy
    // stays.
    for (const Tile& tile : toRemove)
        if (const auto found = std::ranges::find(source, tile); found != source.end()) source.erase(found);
    return source;
}

void AddIfUnique(std::vector<GroupResult>& groups, GroupResult candidate) {
    const auto isSame = [&](const GroupResult& other) {
        return other.Type == candidate.Type && std::ranges::is_permutation(other.Tiles, candidate.Tiles);
    };
    if (candidate.Tiles.size() >= SmallestGroup && std::ranges::none_of(groups, isSame))
        groups.push_back(std::move(candidate));
}

std::vector<GroupResult> FindAllRunsWithOkey(const Tiles& tiles, const RoundOkey& okey) {
    const Tiles wilds = okey.WildTiles(tiles);
    std::vector<GroupResult> runs;
    for (Tiles& suit : SplitBy(DistinctOrdinaryTiles(tiles, okey), &Tile::Color)) {
        std::ranges::sort(suit, {}, &Tile::Number);
        // Each tile serves as a start, so 3, 4, 5, 6 gives 3-4-5, 3-4-5-6 and 4-5-6; `AddIfUnique`
        // drops the two-tile chains.
        for (std::size_t start = 0; start < suit.size(); ++start)
            AddRunsFrom(std::span(suit).subspan(start), wilds, runs);
    }
    return runs;
}

std::vector<GroupResult> FindAllSetsWithOkey(const Tiles& tiles, const RoundOkey& okey) {
    const Tiles wilds = okey.WildTiles(tiles);
    Tiles ordinary = DistinctOrdinaryTiles(tiles, okey);
    // Before an indicator is turned up false jokers count as ordinary, and would pass here for one
    // more colour.
    std::erase_if(ordinary, std::mem_fn(&Tile::IsFalseJoker));

    std::vector<GroupResult> sets;
    for (const Tiles& colors : SplitBy(ordinary, &Tile::Number)) {
        const auto record = [&](std::size_t ordinaryCount, std::size_t wildCount) {
            if (wildCount > wilds.size()) return;
            GroupResult set{GroupType::Set, {}, wildCount > 0};
            std::copy_n(colors.begin(), ordinaryCount, std::back_inserter(set.Tiles));
            std::copy_n(wilds.begin(), wildCount, std::back_inserter(set.Tiles));
            AddIfUnique(sets, std::move(set));
        };
        // Two colours need one wild tile and one colour needs two; `record` gives up when there
        // are too few.
        if (colors.size() < SmallestGroup) {
            record(colors.size(), SmallestGroup - colors.size());
        } else {
            record(SmallestGroup, 0);
            // Three colours can also grow to a set of four with one wild tile.
            record(colors.size(), colors.size() == SmallestGroup ? 1 : 0);
        }
    }
    return sets;
}

std::optional<GroupResult> FindFirstRunWithOkey(const Tiles& tiles, const RoundOkey& okey) {
    return First(FindAllRunsWithOkey(tiles, okey));
}

std::optional<GroupResult> FindFirstSetWithOkey(const Tiles& tiles, const RoundOkey& okey) {
    return First(FindAllSetsWithOkey(tiles, okey));
}

std::string MakeGroupKey(const GroupResult& group) {
    Tiles byId = group.Tiles;
    std::ranges::sort(byId, {}, &Tile::RuntimeId);
    std::string key = group.Type == GroupType::Run ? "Run" : "Set";
    char separator = ':';
    for (const Tile& tile : byId) key += std::exchange(separator, '-') + std::to_string(tile.RuntimeId);
    return key;
}

std::vector<GroupResult> FindAllPossibleGroups(const Tiles& tiles, const RoundOkey& okey) {
    std::vector<GroupResult> groups = FindAllRunsWithOkey(tiles, okey);
    std::ranges::move(FindAllSetsWithOkey(tiles, okey), std::back_inserter(groups));
    // Groups of equal size put runs before sets, then compare keys as text, so id 10 comes before
    // id 3.
    std::ranges::sort(groups, [](const GroupResult& a, const GroupResult& b) {
        if (a.Tiles.size() != b.Tiles.size()) return a.Tiles.size() > b.Tiles.size();
        return a.Type != b.Type ? a.Type < b.Type : MakeGroupKey(a) < MakeGroupKey(b);
    });
    return groups;
}

bool TrySolveAllGroups(const Tiles& remaining, const RoundOkey& okey, std::vector<GroupResult>& groups) {
    if (remaining.empty()) return true;
    for (const GroupResult& candidate : FindAllPossibleGroups(remaining, okey)) {
        groups.push_back(candidate);
        if (TrySolveAllGroups(RemoveTiles(remaining, candidate.Tiles), okey, groups)) return true;
        // This choice led to a dead end; dropping it restores the list before the next candidate
        // is tried.
        groups.pop_back();
    }
    return false;
}

bool CheckCifteWinningHand(const Tiles& hand, const RoundOkey& okey) {
    if (hand.size() != RestingHandSize) return false;
    const auto [pairs, singles, wilds] = CountPairs(hand, okey);
    // Wild tiles first complete singles, then pair up with each other. Five pairs, two singles and
    // two wilds give 5 + 2 + 0 = 7; six pairs and two wilds give 6 + 0 + 1 = 7.
    const int matchedSingles = std::min(wilds, singles);
    return pairs + matchedSingles + (wilds - matchedSingles) / 2 >= PairsToWin;
}

WinCheckResult CheckWinningHand(const Tiles& hand, const RoundOkey& okey) {
    WinCheckResult result;
    result.IsCifte = CheckCifteWinningHand(hand, okey);
    // The group search runs only when the pair test fails. The size test matters because the
    // search accepts an empty hand.
    result.IsWinningHand =
        result.IsCifte || (hand.size() == RestingHandSize && TrySolveAllGroups(hand, okey, result.WinningGroups));
    if (!result.IsWinningHand) result.Leftovers = hand;
    return result;
}

AnalysisResult AnalyzeWithOkey(const Tiles& hand, const RoundOkey& okey) {
    AnalysisResult result{{}, hand};
    // Ends because each group removes at least three tiles. Runs come shortest first, so 3, 4, 5,
    // 6 yields 3-4-5 and leaves 6 over.
    for (;;) {
        std::optional<GroupResult> group = FindFirstRunWithOkey(result.Leftovers, okey);
        if (!group) group = FindFirstSetWithOkey(result.Leftovers, okey);
        if (!group) return result;
        result.Leftovers = RemoveTiles(std::move(result.Leftovers), group->Tiles);
        result.Groups.push_back(std::move(*group));
    }
}

} // namespace Tavelorin::DuveZuva::OkeyHandAnalyzer
