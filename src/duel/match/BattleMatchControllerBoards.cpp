/*
 * Chooses the layout, tiles and seed for each side's board, builds it, and lays it again when it
 * is cleared or fails within a round. BuildBoardForSide does the work both for the first boards
 * and for later ones. A cleared or failed board goes through ScheduleRebuild, which starts a
 * delayed routine that checks the match again before building. Each side has its own routine
 * handle, rebuilding flag and last area size, so one board can be replaced while the other is
 * still in play.
 */
#include "duel/match/BattleMatchController.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/board/BattleBoardBuilder.h"
#include "duel/board/BattleTileStore.h"
#include "duel/board/SeededOrder.h"
#include "duel/combat/BattleBotController.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/screen/BattleBoardsHeightFirstLayout.h"
#include "mahjong/BattleLayoutPresetService.h"
#include "mahjong/DuelNumbers.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongSession.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SeedStepPerRound = 997;

// Covers a missing board as well as a board without an area, so callers need one test for both.
SceneObject* AreaOf(const BattleBoard* board) { return board ? board->boardArea.Get() : nullptr; }

} // namespace

void BattleMatchController::EnsureBattleBoardsLayout() {
    SceneObject* left = AreaOf(boards.Player);
    SceneObject* right = AreaOf(boards.Opponent);
    if (!left || !right) return;
    SceneObject* container = left->Parent() ? left->Parent() : SceneCanvas();
    if (!container) return;
    // The layout component is looked up again if the areas have moved to another container.
    if (!boardsHeightFirstLayout || &boardsHeightFirstLayout->Object() != container)
        boardsHeightFirstLayout = container->GetOrAdd<BattleBoardsHeightFirstLayout>();
    boardsHeightFirstLayout->Configure(left, right);
    RefitBoardsWhenAreaSizeChanges();
}

// A refit zooms in on the tiles that are left, which must not happen under the player's hand without need.
void BattleMatchController::RefitBoardsWhenAreaSizeChanges() {
    for (BattleBoardSide side : BothSides) {
        // The exchange stores the present size and returns the one before. An area going from
        // 600x400 to 640x400 is refitted once, and the next call finds the sizes equal.
        const SceneObject* area = AreaOf(boards[side]);
        if (area && std::exchange(lastBoardAreaSize[side], area->ActualSize()) != area->ActualSize())
            boards[side]->RefitIntoBoardArea();
    }
}

void BattleMatchController::BuildInitialBoards() {
    for (BattleBoardSide side : BothSides) BuildBoardForSide(side);
    SetLiteralText(stateText, stateFight);
    RefreshHud();
    // Raised after both sides have been through the build, so listeners do not meet a
    // half-prepared round.
    RoundStarted.Raise(*this, CurrentRoundNumber());
    NotifyStateChanged();
    Trace("Initial boards built | PlayerLayout={0} OpponentLayout={1}", layoutIndex.Player, layoutIndex.Opponent);
}

void BattleMatchController::BuildBoardForSide(BattleBoardSide side) {
    // Recorded before the checks, so the index names the current round even when the build is then
    // skipped or fails.
    layoutIndex[side] = currentRoundIndex;
    BattleBoard* board = boards[side];
    if (!board) return Log::Error("[BattleMatchController] Target board is null.");
    if (combatSystem && combatSystem->IsCombatFinished())
        return Trace("BuildBoardForSide skipped: combat finished | Side={0}", SideName(side));

    if (!battleLayoutPresetService) battleLayoutPresetService = InstanceOrFind(BattleLayoutPresetService::I);
    // Tiles and seed go by the round number, which starts at 1, while the layout level goes by the
    // index, which starts at 0.
    const int requested = CurrentRoundNumber();
    const int level = ResolveLayoutLevel(currentRoundIndex);
    const auto [resolved, tiles] = ResolveBestTileSource(requested);
    if (tiles.empty()) return Log::Error("[BattleMatchController] Tile source is empty. RequestedRound={0}", requested);
    const int seed = ResolveBattleBoardSeed(requested);

    board->Clear();
    // The tiles may come from an earlier round, but the seed still belongs to the requested one.
    board->SetRoundData(resolved, ResolveBattleLayoutSlots(battleLayoutPresetService, level), seed, tiles);
    // Runs before Build so that the board areas are arranged by the time tiles are placed in them.
    EnsureBattleBoardsLayout();
    board->Build();
    if (!board->IsBuilt())
        return Log::Error("[BattleMatchController] Board build failed | Side={0} | Round={1}", SideName(side),
                          resolved);

    EnsureMatchSync();
    // The bot restarts only once the opponent's new board stands, and not at all when a person
    // plays that side.
    if (side == BattleBoardSide::Opponent && botController && !IsPeerLinked()) botController->RestartBot();
    Trace("Board built | Side={0} | RequestedRound={1} | ResolvedRound={2} | Layout={3} | Seed={4}", SideName(side),
          requested, resolved, level, seed);
}

int BattleMatchController::ResolveLayoutLevel(int index) const {
    if (!battleLayoutPresetService) return std::max(1, fallbackLayoutLevel);
    const int first = battleLayoutPresetService->MinLevel();
    const int count = battleLayoutPresetService->MaxLevel() - first + 1;
    // With levels 3 to 7, count is 5. Index 6 then gives 3 + 6 % 5 = 4 when looping, and 3 + 4 = 7
    // otherwise. MaxLevel must not lie below MinLevel, or count could be 0 and the remainder
    // undefined.
    return first + (loopLayouts ? index % count : std::min(index, count - 1));
}

std::pair<int, BattleTileList> BattleMatchController::ResolveBestTileSource(int requestedRound) const {
    if (!battleStore) return {requestedRound, {}};
    // Walks back to the nearest round that has tiles: if 4 is requested and only 1 and 2 have
    // some, it returns 2.
    for (int round = requestedRound; round >= 1; --round) {
        BattleTileList tiles = battleStore->GetTilesForRound(round);
        if (tiles.empty()) continue;
        if (round != requestedRound)
            Trace("Fallback tile source used | RequestedRound={0} -> Round={1}", requestedRound, round);
        return {round, std::move(tiles)};
    }
    // Reached when no round from the requested one down to 1 has tiles. This list may be empty as
    // well, which the caller reports as an error.
    const int fallback = std::max(1, fallbackTileRound);
    return {fallback, battleStore->GetTilesForRound(fallback)};
}

int BattleMatchController::ResolveBattleBoardSeed(int roundNumber) const {
    const MahjongBattleLobbyMode mode = MahjongBattleLobbySession::SelectedMode;
    const bool shared =
        mode == MahjongBattleLobbyMode::RankedMatch || mode == MahjongBattleLobbyMode::LocalWifiMatch || IsPeerLinked();
    const int matchSeed = MahjongSession::BattleMatchSeed();
    // In a shared match both sides derive their seed from the same match seed and round number. A
    // match seed of 0 or less counts as absent, and then, as in an unshared match, a new seed is
    // drawn for each build.
    return shared && matchSeed > 0 ? AdvanceSeed(matchSeed, roundNumber, SeedStepPerRound) : NewMatchSeed();
}

void BattleMatchController::HandleBoardCleared(BattleBoardSide side) {
    ScheduleRebuild(side, BySide(side, statePlayerBoardCleared, stateOpponentBoardCleared),
                    "Board cleared inside round");
}

void BattleMatchController::HandleBoardFailed(BattleBoardSide side) {
    ScheduleRebuild(side, BySide(side, statePlayerBoardFailed, stateOpponentBoardFailed), "Board failed inside round");
}

void BattleMatchController::ScheduleRebuild(BattleBoardSide side, std::string_view state, std::string_view cause) {
    // The killing pair may be its board's last, and that board reports only after the round has ended.
    if (matchFinished || roundEnding) return;
    ShowState(state);
    Trace("{0} | Side={1}", cause, SideName(side));
    // At most one rebuild per side may be pending; a second report restarts the delay.
    boardRoutine[side].Stop();
    boardRoutine[side] = StartRoutine(RebuildBoardRoutine(side));
}

Routine BattleMatchController::RebuildBoardRoutine(BattleBoardSide side) {
    boardRebuilding[side] = true;
    NotifyStateChanged();
    co_await Pause(nextRoundDelay);
    // Lowered before the checks below, so leaving early does not keep the side marked as
    // rebuilding.
    boardRebuilding[side] = false;
    NotifyStateChanged();

    // The round or the match may have ended during the pause, and a new board must not appear
    // then.
    if (!matchRunning || roundEnding || !boards[side]) co_return;
    if (combatSystem && combatSystem->IsCombatFinished())
        co_return Trace("Rebuild{}BoardRoutine stopped: combat finished", SideName(side));
    // The round index has not moved, so the side gets the same level and tile round again.
    BuildBoardForSide(side);
    ShowState(stateFight);
    Trace("{0} board rebuilt in current round | LayoutIndex={1}", SideName(side), layoutIndex[side]);
}

void BattleMatchController::CancelRebuilds() {
    for (BattleBoardSide side : BothSides) boardRoutine[side].Stop();
    // A stopped routine never reaches the line that lowers its flag, so both flags are cleared
    // here.
    boardRebuilding = {};
}

} // namespace Tavelorin::DadaradAdid
