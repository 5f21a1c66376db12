/*
 * Scores a bot's hand for two goals, groups or seven pairs, and turns the scores into decisions.
 * The two potentials are compared to choose a strategy; that strategy then decides which potential
 * measures the gain from an offered tile and which weights rank the discards. A potential grows
 * with the worth of a hand, while a discard score grows with how little a tile is needed. No state
 * is shared, so the strategy has to be handed in with each later call.
 */
#include "okey/rules/BotRules.h"

#include "okey/rules/OkeyHandAnalyzer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Tavelorin::DuveZuva::BotRules {
namespace {

/// What each trait of a tile adds to its discard score. The arrays are indexed by a count of none, one, or more.
struct DiscardWeights {
    std::array<int, 3> SameNumber;
    std::array<int, 3> Neighbors;
    int Paired;
    int Unpaired;
    int InGroup;
};

// A tile without companions scores 24 + 24 = 48 before the small terms, while one with two useful
// equals, two neighbours, a copy and a group gets -12 - 16 - 10 - 24 = -62.
constexpr DiscardWeights NormalWeights{
    .SameNumber = {24, 4, -12}, .Neighbors = {24, 4, -16}, .Paired = -10, .Unpaired = 0, .InGroup = -24};
// Here a copy outweighs the rest: a paired tile starts at -90 and a lone single at 24, so singles
// go first.
constexpr DiscardWeights CifteWeights{
    .SameNumber = {0, -8, -8}, .Neighbors = {0, -3, -3}, .Paired = -90, .Unpaired = 24, .InGroup = -8};
// Far below what the other terms can reach together, about -110, so a wild tile ranks behind the
// ordinary ones whatever else it scores.
constexpr int WildDiscardScore = -1000;
constexpr int EndOfSuitDiscardScore = 4;
constexpr int DiscardJitter = 3;

/// Counts the other ordinary tiles of the hand that pass the test.
template <class Test>
int CountCompanions(const Tile& tile, const Tiles& hand, const RoundOkey& okey, Test test) {
    // The comparison includes the id, so a second copy counts as a companion and only the tile
    // itself is left out. An offered tile that is not yet in the hand needs no special case.
    return static_cast<int>(std::ranges::count_if(
        hand, [&](const Tile& other) { return other != tile && !okey.IsWildTile(other) && test(other); }));
}

int CountSameNumberUseful(const Tile& tile, const Tiles& hand, const RoundOkey& okey) {
    return CountCompanions(tile, hand, okey,
                           [&](const Tile& other) { return other.Number == tile.Number && other.Color != tile.Color; });
}

int CountSameColorNeighbors(const Tile& tile, const Tiles& hand, const RoundOkey& okey) {
    return CountCompanions(tile, hand, okey, [&](const Tile& other) {
        // Two apart counts as well, since one tile can close the gap: 5 and 7 wait for 6. The suit
        // does not wrap, because 13 and 1 are 12 apart.
        const int distance = std::abs(other.Number - tile.Number);
        return other.Color == tile.Color && (distance == 1 || distance == 2);
    });
}

int CountCopies(const Tile& tile, const Tiles& hand, const RoundOkey& okey) {
    return CountCompanions(tile, hand, okey, [&](const Tile& other) { return other.IsSameKind(tile); });
}

bool HasExactPair(const Tile& tile, const Tiles& hand, const RoundOkey& okey) {
    return CountCopies(tile, hand, okey) > 0;
}

bool IsTileInsideImmediateGroup(const Tile& tile, const AnalysisResult& analysis) {
    // Grouped means absent from the leftovers, so the tile must belong to the analysed hand; a
    // foreign tile would read as grouped.
    return std::ranges::find(analysis.Leftovers, tile) == analysis.Leftovers.end();
}

bool FormsOrImprovesPair(const Tile& offered, const Tiles& hand, const RoundOkey& okey) {
    return okey.IsWildTile(offered) || HasExactPair(offered, hand, okey);
}

bool CreatesUsefulNormalConnection(const Tile& offered, const Tiles& hand, const RoundOkey& okey) {
    return okey.IsWildTile(offered) || CountSameNumberUseful(offered, hand, okey) > 0 ||
           CountSameColorNeighbors(offered, hand, okey) > 0;
}

bool CreatesImmediateGroup(const Tile& offered, const Tiles& handWithOffered, const RoundOkey& okey) {
    return IsTileInsideImmediateGroup(offered, OkeyHandAnalyzer::AnalyzeWithOkey(handWithOffered, okey));
}

bool CreatesExactWinningPairPressure(const Tile& offered, const Tiles& hand, const RoundOkey& okey,
                                     const BotTemperament& temperament) {
    return CountCopies(offered, hand, okey) >= temperament.ImmediateUsefulTakeBonus;
}

int EvaluateHandPotential(const Tiles& hand, const RoundOkey& okey, BotStrategy strategy) {
    return strategy == BotStrategy::Cifte ? EvaluateCiftePotential(hand, okey) : EvaluateNormalPotential(hand, okey);
}

/// The higher the score, the less the hand needs the tile.
int ScoreDiscardCandidate(const Tile& tile, const Tiles& hand, const RoundOkey& okey, BotStrategy strategy,
                          const AnalysisResult& analysis) {
    const DiscardWeights& weights = strategy == BotStrategy::Cifte ? CifteWeights : NormalWeights;
    const auto upToTwo = [](int count) { return static_cast<std::size_t>(std::min(count, 2)); };
    return weights.SameNumber[upToTwo(CountSameNumberUseful(tile, hand, okey))] +
           weights.Neighbors[upToTwo(CountSameColorNeighbors(tile, hand, okey))] +
           (HasExactPair(tile, hand, okey) ? weights.Paired : weights.Unpaired) +
           (IsTileInsideImmediateGroup(tile, analysis) ? weights.InGroup : 0) +
           (okey.IsWildTile(tile) ? WildDiscardScore : 0) +
           (tile.Number == 1 || tile.Number == HighestNumber ? EndOfSuitDiscardScore : 0) +
           tile.RuntimeId % DiscardJitter;
}

} // namespace

int EvaluateNormalPotential(const Tiles& hand, const RoundOkey& okey) {
    constexpr int PerWild = 20, PerNeighbor = 10, PerSameNumber = 8, PerGroup = 30, PerLeftover = -3;
    const AnalysisResult analysis = OkeyHandAnalyzer::AnalyzeWithOkey(hand, okey);
    int potential =
        PerGroup * static_cast<int>(analysis.Groups.size()) + PerLeftover * static_cast<int>(analysis.Leftovers.size());
    // Two connected tiles each count the other. Black 5 and 6 alone give 2 * 10 - 2 * 3 = 14;
    // adding black 7 makes that 6 * 10 + 30 = 90.
    for (const Tile& tile : hand)
        potential += okey.IsWildTile(tile) ? PerWild
                                           : PerNeighbor * CountSameColorNeighbors(tile, hand, okey) +
                                                 PerSameNumber * CountSameNumberUseful(tile, hand, okey);
    return potential;
}

int EvaluateCiftePotential(const Tiles& hand, const RoundOkey& okey) {
    constexpr int PerWild = 10, PerSingle = 4, PerPair = 20;
    const PairCount count = CountPairs(hand, okey);
    // Turning a single into a pair raises the score from 4 to 20, a gain of 16, which just meets
    // the default threshold for taking a discard.
    return PerWild * count.Wilds + PerSingle * count.Singles + PerPair * count.Pairs;
}

BotStrategy ChooseStrategy(const Tiles& hand, const RoundOkey& okey, const BotTemperament& temperament) {
    const int lead = EvaluateCiftePotential(hand, okey) - EvaluateNormalPotential(hand, okey);
    // An empty hand scores 0 both ways; the first test keeps it Normal even if the threshold is 0
    // or less.
    return !hand.empty() && lead >= temperament.MinCiftePreferenceScore ? BotStrategy::Cifte : BotStrategy::Normal;
}

bool ShouldTakePreviousDiscard(const Tile& top, const Tiles& hand, const RoundOkey& okey, BotStrategy strategy,
                               const BotTemperament& temperament) {
    Tiles withTop = hand;
    withTop.push_back(top);
    const int gain = EvaluateHandPotential(withTop, okey, strategy) - EvaluateHandPotential(hand, okey, strategy);

    if (strategy == BotStrategy::Cifte)
        return FormsOrImprovesPair(top, hand, okey) && (gain >= temperament.MinDiscardTakeGainCifte ||
                                                        CreatesExactWinningPairPressure(top, hand, okey, temperament));
    // The group test needs the hand with the tile already in it, hence `withTop`.
    return CreatesUsefulNormalConnection(top, hand, okey) &&
           (gain >= temperament.MinDiscardTakeGainNormal || CreatesImmediateGroup(top, withTop, okey));
}

Tiles RankDiscards(const Tiles& hand, const RoundOkey& okey, BotStrategy strategy) {
    const AnalysisResult analysis = OkeyHandAnalyzer::AnalyzeWithOkey(hand, okey);
    Tiles ranked = hand;
    std::ranges::stable_sort(ranked, std::greater(), [&](const Tile& tile) {
        return ScoreDiscardCandidate(tile, hand, okey, strategy, analysis);
    });
    return ranked;
}

} // namespace Tavelorin::DuveZuva::BotRules
