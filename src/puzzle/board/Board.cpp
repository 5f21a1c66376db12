/*
 * Runs a board that has been dealt: takes picks, decides the game and books the outcome. Select
 * hands a free tile to the tray, whose events lead back to HandleTrayChanged and HandleTrayLose,
 * where a win or a loss is settled. Either outcome sets a flag that stops further picks and
 * decisions until the next build clears it. The score, combo and match services are optional, and
 * each is tested before use.
 */
#include "puzzle/board/Board.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "mahjong/FreeTileRule.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TrayUI.h"
#include "puzzle/screen/LevelResultUI.h"
#include "puzzle/story/MahjongProgress.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The combo keeps no record of its best run, so none is booked or paid for.
constexpr int BookedMaxCombo = 0;

int LevelScore() { return ScoreSystem::I ? ScoreSystem::I->CurrentLevelScore : 0; }

/// Returns the gold granted.
int Book(MahjongMatchResultData result) {
    return MahjongMatchService::I ? MahjongMatchService::I->ProcessMatch(result).GrantedAltin : 0;
}

// Compares addresses and not ids, because both tiles of a pair carry the same id. Gives the end
// iterator for a tile that is not of this build.
auto FindNode(auto& nodes, const Tile& tile) {
    return std::ranges::find(nodes, &tile, [](const TileNode& node) { return node.Tile.Get(); });
}

} // namespace

// A lifted tile no longer counts, even while its object is still active in the tray. The reference
// is tested before it is used, as the tile may have been destroyed.
bool TileNode::IsOnBoard() const { return !Lifted && Tile && Tile->Object().IsActive(); }

void Board::OnCreate() {
    if (!levelResultUI) levelResultUI = Scenes::Find<LevelResultUI>();
}

void Board::OnEnable() {
    if (!tray) return;
    tray->Changed.Add(this, &Board::HandleTrayChanged);
    tray->LoseTriggered.Add(this, &Board::HandleTrayLose);
}

void Board::OnStart() {
    if (buildOnStart) StartRoutine(BuildNextFrame());
}

std::vector<LayoutSlot> Board::OccupiedSlots() const {
    std::vector<LayoutSlot> slots;
    for (const TileNode& node : nodes)
        if (node.IsOnBoard()) slots.push_back(node.Slot);
    return slots;
}

// The tile's own slot is among the occupied ones passed to the rule. A tile unknown to the board
// is not free.
bool Board::IsTileFree(const Tile& tile) const {
    const auto node = FindNode(nodes, tile);
    return node != nodes.end() && IsSlotFree(node->Slot, OccupiedSlots());
}

void Board::RefreshBlockedView() const {
    // Collected once for all tiles; calling IsTileFree for each would gather the same list every
    // time.
    const std::vector<LayoutSlot> occupied = OccupiedSlots();
    for (const TileNode& node : nodes)
        if (node.IsOnBoard()) node.Tile->SetBlocked(useOpenRule && !IsSlotFree(node.Slot, occupied));
}

void Board::Select(Tile& tile) {
    const auto node = FindNode(nodes, tile);
    // The end check must come before the look at Lifted, which dereferences the iterator.
    if (!tray || tray->IsBusy() || IsDecided() || node == nodes.end() || node->Lifted) return;
    if (useOpenRule && !IsTileFree(tile)) return;
    // The tray's events may do anything, even build again, so the node is looked up afresh.
    if (!tray->TryAdd(tile)) return;
    if (const auto taken = FindNode(nodes, tile); taken != nodes.end()) taken->Lifted = true;
    tile.SetSelected(false);
    tile.SetBlocked(false);
    // A Changed event raised inside TryAdd came before Lifted was set, when this tile still seemed
    // to block its neighbours. This call brings their view up to date.
    HandleTrayChanged();
}

void Board::HandleTrayChanged() {
    if (IsDecided()) return;
    RefreshBlockedView();
    // An empty board is not enough: after the last pick the tray still holds tiles, and the win
    // comes with the change that empties it.
    if (tray->Count() == 0 && std::ranges::none_of(nodes, &TileNode::IsOnBoard)) Win();
}

void Board::Win() {
    // Set before anything else, so that a tray event raised by the steps below cannot decide the
    // game a second time.
    levelCompleteTriggered = true;
    if (IsStory()) {
        BookStoryWin();
        MahjongProgress::UnlockNextLevel(storyLevelNumber);
    } else {
        BookBattle(MahjongBattleResult::Win);
    }
    // Follows the booking, which reads the current level score.
    if (ScoreSystem::I) ScoreSystem::I->CommitLevelScoreToTotal();
    if (ComboSystem::I) ComboSystem::I->ResetCombo();
    Log::Info("[Board] Win | Mode={0} | Level={1} | Stage={2} | LaunchMode={3}", ModeName(currentMode),
              storyLevelNumber, StageNumber(), ModeName(MahjongSession::LaunchMode()));
    if (levelResultUI) levelResultUI->ShowWin();
    WinTriggered.Raise();
}

void Board::HandleTrayLose() {
    if (IsDecided()) return;
    levelLoseTriggered = true;
    if (ComboSystem::I) ComboSystem::I->ResetCombo();
    // A lost story stage is not booked, and on any loss the level score is not added to the total.
    if (currentMode == DadaradAdidMode::Battle) BookBattle(MahjongBattleResult::Lose);
    Log::Info("[Board] Lose | Mode={0} | Level={1} | Stage={2}", ModeName(currentMode), storyLevelNumber,
              StageNumber());
    if (levelResultUI) levelResultUI->ShowLose();
    LoseTriggered.Raise();
}

void Board::BookStoryWin() const {
    const auto result =
        MahjongMatchResultData::CreateStoryWin(storyLevelNumber, StageNumber(), LevelScore(), BookedMaxCombo);
    // Zero when no match service exists; the log line is written all the same.
    const int gold = Book(result);
    Log::Info("[Board] Story reward processed | Level={0} | Stage={1} | Score={2} | MaxCombo={3} | Altin={4}",
              storyLevelNumber, StageNumber(), result.Score, result.MaxCombo, gold);
}

void Board::BookBattle(MahjongBattleResult outcome) const {
    const bool won = outcome == MahjongBattleResult::Win;
    const auto result = MahjongMatchResultData::CreateBattleResult(outcome, LevelScore(), BookedMaxCombo,
                                                                   MahjongSession::BattleStakePot(), won);
    const int gold = Book(result);
    Log::Info("[Board] Battle result processed | Result={0} | Opponent={1} | Score={2} | MaxCombo={3} | Stake={4} | "
              "Altin={5}",
              won ? "Win" : "Lose", MahjongSession::BattleOpponentName(), result.Score, result.MaxCombo,
              result.BattleStakePot, gold);
}

} // namespace Tavelorin::DadaradAdid
