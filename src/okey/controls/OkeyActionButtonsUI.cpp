#include "okey/controls/OkeyActionButtonsUI.h"

#include "engine/scene/Scenes.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyActionButtonsUI::OnEnable() {
    if (!TurnManager) TurnManager = Scenes::Find<OkeyTurnManager>();
    if (BtnCifteGit) BtnCifteGit->Clicked.Add(this, &OkeyActionButtonsUI::OnClickCifteGit);
    if (BtnCiftDiz) BtnCiftDiz->Clicked.Add(this, &OkeyActionButtonsUI::OnClickCiftDiz);
}

void OkeyActionButtonsUI::OnUpdate() {
    const bool running = IsRoundRunning();
    if (!running) ResetCifteGitState();
    if (BtnCifteGit) BtnCifteGit->Interactable = running && TurnManager->CanLocalPlayerDeclareCifte();
    if (BtnCiftDiz) BtnCiftDiz->Interactable = running && TurnManager->LocalSeat->HandCount() > 0;
}

bool OkeyActionButtonsUI::IsRoundRunning() const {
    return TurnManager && TurnManager->LocalSeat && !TurnManager->IsGameLocked();
}

void OkeyActionButtonsUI::OnClickCifteGit() {
    if (!TurnManager || !TurnManager->TryDeclareCifteForLocalPlayer()) return;
    isCifteGitActive = true;
    SetStateText("ÇİFTE GİT AKTİF");
}

void OkeyActionButtonsUI::OnClickCiftDiz() {
    if (!IsRoundRunning() || !TurnManager->Table) return;
    TurnManager->LocalSeat->SortHandAsPairs(*TurnManager->Table);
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
