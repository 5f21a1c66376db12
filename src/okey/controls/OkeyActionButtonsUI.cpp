/*
 * Keeps two buttons and a status label in step with the turn manager. Every update resolves the
 * links, then enables or disables the buttons. The flag set by a successful declaration is what
 * OkeyAtilan reads through IsCifteGitActive to decide whether its viewer may open.
 */
#include "okey/controls/OkeyActionButtonsUI.h"

#include "engine/scene/Scenes.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyActionButtonsUI::OnEnable() {
    if (BtnCifteGit) BtnCifteGit->Clicked.Add(this, &OkeyActionButtonsUI::OnClickCifteGit);
    if (BtnCiftDiz) BtnCiftDiz->Clicked.Add(this, &OkeyActionButtonsUI::OnClickCiftDiz);
}

void OkeyActionButtonsUI::OnUpdate() {
    ResolveLinks();
    const bool running = TurnManager && !TurnManager->IsGameLocked();
    // Runs on every update while the game is locked or no turn manager is found, so the flag and
    // any label text last only as long as play does.
    if (!running) ResetCifteGitState();
    if (BtnCifteGit) BtnCifteGit->Interactable = running && TurnManager->CanLocalPlayerDeclareCifte();
    if (BtnCiftDiz) BtnCiftDiz->Interactable = running && LocalSeat && LocalSeat->HandCount() > 0;
}

void OkeyActionButtonsUI::ResolveLinks() {
    if (!TurnManager) TurnManager = Scenes::Find<OkeyTurnManager>();
    // A seat once found is kept, so a later change of the turn manager's local seat is not picked
    // up here.
    if (!LocalSeat && TurnManager) LocalSeat = TurnManager->LocalSeat;
}

void OkeyActionButtonsUI::OnClickCifteGit() {
    ResolveLinks();
    // The turn manager has the last word: a refused declaration leaves flag and label as they
    // were.
    if (!TurnManager || !TurnManager->TryDeclareCifteForLocalPlayer()) return;
    isCifteGitActive = true;
    SetStateText("ÇİFTE GİT AKTİF");
}

void OkeyActionButtonsUI::OnClickCiftDiz() {
    ResolveLinks();
    if (!LocalSeat || !TurnManager || !TurnManager->Table) return;
    LocalSeat->SortHandAsPairs(*TurnManager->Table);
    SetStateText("ÇİFT DİZ UYGULANDI");
}

void OkeyActionButtonsUI::ResetCifteGitState() {
    isCifteGitActive = false;
    SetStateText("");
}

void OkeyActionButtonsUI::SetStateText(std::string text) {
    if (StateText) StateText->Text = std::move(text);
}

} // namespace Tavelorin::DuveZuva
