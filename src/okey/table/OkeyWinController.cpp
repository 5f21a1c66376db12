/*
 * Records how the round ended and mirrors it on the panel and label. The first win or draw stands:
 * later ones are refused until ResetRound, and the turn manager locks play on the same flag. A win
 * is an ended round with a seat index, a draw is one whose index is still -1.
 */
#include "okey/table/OkeyWinController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "okey/rules/OkeyHandAnalyzer.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

bool OkeyWinController::TryDeclareWin(const OkeyPlayerSeat* seat) {
    // Logs the reason and returns false. Missing objects are warnings, while an ended game or a
    // losing hand is ordinary information.
    const auto refuse = [](LogLevel level, std::string_view reason) {
        Log::Write(level, fmt::format("[OkeyWinController] {}", reason));
        return false;
    };
    if (!seat) return refuse(LogLevel::Warning, "Seat is NULL.");
    if (gameEnded) return refuse(LogLevel::Info, "Game already ended.");
    if (!TurnManager) return refuse(LogLevel::Warning, "TurnManager is NULL.");
    if (!TurnManager->Table) return refuse(LogLevel::Warning, "TurnManager.Table is NULL.");

    const WinCheckResult result = OkeyHandAnalyzer::CheckWinningHand(seat->Hand(), TurnManager->Table->Okey());
    if (!result.IsWinningHand) return refuse(LogLevel::Info, fmt::format("P{} is not winning.", seat->SeatIndex));

    // The outcome is stored before ShowResult, which reads these fields.
    gameEnded = true;
    isCifteWin = result.IsCifte;
    winnerSeatIndex = seat->SeatIndex;
    ShowResult();
    Log::Info("[OkeyWinController] WINNER = P{} | CIFTE = {}", winnerSeatIndex, BoolText(isCifteWin));
    OkeyHandAnalyzer::PrintWinningGroups("OkeyWinController", result);
    return true;
}

bool OkeyWinController::DeclareDraw() {
    if (gameEnded) {
        Log::Info("[OkeyWinController] Draw ignored. Game already ended.");
        return false;
    }
    // The winner index is left at -1, which makes ShowResult write DRAW.
    gameEnded = true;
    ShowResult();
    Log::Info("[OkeyWinController] ROUND ENDED IN DRAW.");
    return true;
}

void OkeyWinController::ResetRound() {
    gameEnded = isCifteWin = false;
    winnerSeatIndex = -1;
    ShowResult();
    Log::Info("[OkeyWinController] Round reset.");
}

void OkeyWinController::ShowResult() {
    if (WinPanel) WinPanel->SetActive(gameEnded);
    if (!WinText) return;
    // Seat 0 can win, so the test is for zero or more: it shows "P0 WINS".
    if (winnerSeatIndex >= 0)
        WinText->Text = Compose(isCifteWin ? "P{0} WINS - ÇİFTE" : "P{0} WINS", winnerSeatIndex);
    else
        WinText->Text = gameEnded ? "DRAW" : "";
}

} // namespace Tavelorin::DuveZuva
