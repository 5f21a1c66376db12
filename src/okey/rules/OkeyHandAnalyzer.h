#pragma once

#include "okey/rules/Tile.h"

#include <optional>

namespace Tavelorin::DuveZuva {

/// A run is one colour with consecutive numbers; a set is one number in different colours.
enum class GroupType { Run = 0, Set = 1 };

/// Three or more tiles that belong together, wild tiles included, in the order the group was built.
struct GroupResult {
    GroupType Type = GroupType::Run;
    DuveZuva::Tiles Tiles;
    bool UsesJoker = false;

    std::string ToString() const;
};

/// What the quick greedy analysis makes of a hand.
struct AnalysisResult {
    std::vector<GroupResult> Groups;
    Tiles Leftovers;

    bool HasAnyGroup() const { return !Groups.empty(); }
};

/// The verdict of the win test. A çifte win (seven pairs) lists no groups.
struct WinCheckResult {
    bool IsWinningHand = false;
    bool IsCifte = false;
    std::vector<GroupResult> WinningGroups;
    Tiles Leftovers;
};

/// Finds the groups that a hand can form. The order of the tiles decides which of several equal groups is reported,
/// never whether a hand wins.
namespace OkeyHandAnalyzer {

/// Fourteen tiles win as seven pairs, or when groups cover all of them. A hand that is both counts as seven pairs.
WinCheckResult CheckWinningHand(const Tiles& hand, const RoundOkey& okey);
bool CheckCifteWinningHand(const Tiles& hand, const RoundOkey& okey);

/// Takes the first run, or else the first set, until none is left. It can miss groups that the win test finds.
AnalysisResult AnalyzeWithOkey(const Tiles& hand, const RoundOkey& okey);

/// A run needs two ordinary tiles and never goes on from 13 to an ordinary 1.
std::vector<GroupResult> FindAllRunsWithOkey(const Tiles& tiles, const RoundOkey& okey);
/// No set is made of two ordinary tiles and two wild ones.
std::vector<GroupResult> FindAllSetsWithOkey(const Tiles& tiles, const RoundOkey& okey);
std::optional<GroupResult> FindFirstRunWithOkey(const Tiles& tiles, const RoundOkey& okey);
std::optional<GroupResult> FindFirstSetWithOkey(const Tiles& tiles, const RoundOkey& okey);
/// Runs and sets in the order the cover search tries them, the largest first.
std::vector<GroupResult> FindAllPossibleGroups(const Tiles& tiles, const RoundOkey& okey);

/// Appends groups that cover every remaining tile. When there are none it leaves `groups` as it was.
bool TrySolveAllGroups(const Tiles& remaining, const RoundOkey& okey, std::vector<GroupResult>& groups);

/// The rest keeps its order.
Tiles RemoveTiles(Tiles source, const Tiles& toRemove);
/// Drops a candidate that is too small, or that has the type and the tiles of a group already listed.
void AddIfUnique(std::vector<GroupResult>& groups, GroupResult candidate);
/// The type and the ascending ids, as in "Run:3-17-104".
std::string MakeGroupKey(const GroupResult& group);

void PrintAnalysisToConsole(const Tiles& hand, const RoundOkey& okey);
void PrintWinCheckToConsole(const Tiles& hand, const RoundOkey& okey);
/// Logs how a winning hand wins, each line under the caller's name.
void PrintWinningGroups(std::string_view caller, const WinCheckResult& win);

} // namespace OkeyHandAnalyzer
} // namespace Tavelorin::DuveZuva
