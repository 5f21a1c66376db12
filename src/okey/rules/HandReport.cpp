/*
 * Writes the analyzer's results to the log as readable text. Each print function that takes a hand
 * runs the analysis itself, and the win report passes its result on to the shared group printer.
 */
#include "okey/rules/OkeyHandAnalyzer.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Tavelorin::DuveZuva {

std::string GroupResult::ToString() const {
    return fmt::format("{}: {} | JokerUsed={}", Type == GroupType::Run ? "RUN" : "SET", DescribeTiles(Tiles),
                       BoolText(UsesJoker));
}

void OkeyHandAnalyzer::PrintAnalysisToConsole(const Tiles& hand, const RoundOkey& okey) {
    const AnalysisResult result = AnalyzeWithOkey(hand, okey);
    Log::Info("[OkeyHandAnalyzer] Groups found: {}", result.Groups.size());
    for (const GroupResult& group : result.Groups) Log::Info("[OkeyHandAnalyzer] {}", group.ToString());
    if (result.Leftovers.empty())
        Log::Info("[OkeyHandAnalyzer] Leftovers: none");
    else
        Log::Info("[OkeyHandAnalyzer] Leftovers: {}", DescribeTiles(result.Leftovers));
}

void OkeyHandAnalyzer::PrintWinCheckToConsole(const Tiles& hand, const RoundOkey& okey) {
    const WinCheckResult result = CheckWinningHand(hand, okey);
    Log::Info("[OkeyHandAnalyzer] WIN CHECK = {} | CIFTE = {}", BoolText(result.IsWinningHand),
              BoolText(result.IsCifte));
    // A failed check puts the whole hand into the leftovers, not just the tiles outside a group,
    // so they are empty here only for an empty hand.
    if (result.IsWinningHand)
        PrintWinningGroups("OkeyHandAnalyzer", result);
    else if (result.Leftovers.empty())
        Log::Info("[OkeyHandAnalyzer] Not winning.");
    else
        Log::Info("[OkeyHandAnalyzer] Not winning. Leftovers: {}", DescribeTiles(result.Leftovers));
}

void OkeyHandAnalyzer::PrintWinningGroups(std::string_view caller, const WinCheckResult& win) {
    if (win.IsCifte) Log::Info("[{}] WIN TYPE = CIFTE", caller);
    // A win by seven pairs has no groups, so the loop then prints nothing; the numbers shown start
    // at 1.
    for (std::size_t index = 0; index < win.WinningGroups.size(); ++index)
        Log::Info("[{}] WIN GROUP {}: {}", caller, index + 1, win.WinningGroups[index].ToString());
}

} // namespace Tavelorin::DuveZuva
