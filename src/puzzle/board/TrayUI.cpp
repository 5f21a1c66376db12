/*
 * Hands a tile's object and kind to the tray and passes its pairs on to the combo and the score.
 */
#include "puzzle/board/TrayUI.h"

#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/Tile.h"

namespace Tavelorin::DadaradAdid {

bool TrayUI::TryAdd(Tile& tile) { return TryHold(tile.Object(), std::string(tile.KindId())); }

void TrayUI::OnPairedOff() {
    // Scored before it is registered, the fifth pair would by default earn 100 instead of 125.
    if (ComboSystem::I) ComboSystem::I->RegisterSuccessPair();
    if (ScoreSystem::I) ScoreSystem::I->AddPairScore();
}

void TrayUI::OnCleared() {
    if (ComboSystem::I) ComboSystem::I->ResetCombo();
}

} // namespace Tavelorin::DadaradAdid
