/*
 * Draws the selected character in the duel lobby and redraws it whenever the selection service
 * reports a change. It follows the service only while enabled, and refreshes on enabling and on
 * start to catch what it did not hear. A reported change also marks the pick as confirmed, which
 * stops Refresh from disabling the image while the services are missing.
 */
#include "characters/BattleLobbyChar.h"

#include "characters/BattleCharacterModelView.h"
#include "characters/BattleCharacterSelectionService.h"

namespace Tavelorin::DadaradAdid {

void BattleLobbyChar::OnCreate() {
    if (!target) target = Object().Get<Image>();
    // Without an image nothing is linked, and Refresh returns at once.
    if (!target) return;
    BattleCharacterModelView::Link(modelView, *target);
    if (hideOnStart) target->SetEnabled(false);
}

void BattleLobbyChar::OnEnable() {
    BattleCharacterSelectionService::Follow(this, &BattleLobbyChar::ConfirmAndRefresh);
    Refresh();
}

void BattleLobbyChar::OnDisable() { BattleCharacterSelectionService::Unfollow(this); }

void BattleLobbyChar::Refresh() {
    if (!target || !modelView) return;
    if (!BattleCharacterSelectionService::HasInstance() || !BattleCharacterDatabase::HasInstance()) {
        modelView->Hide();
        if (hideOnStart && !isConfirmed) target->SetEnabled(false);
        return;
    }
    const BattleCharacterData* row = BattleCharacterSelectionService::Selected();
    const Sprite sprite = !row                                  ? Sprite()
                          : useSelectSpriteIfLobbySpriteMissing ? row->DisplaySprite()
                                                                : row->LobbySprite;
    target->Fit = preserveAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
    modelView->ShowOrSprite(row, ModelContext::Lobby, sprite);
}

void BattleLobbyChar::ConfirmAndRefresh() {
    // Set before Refresh, which reads it when the services are missing.
    isConfirmed = true;
    Refresh();
}

void BattleLobbyChar::HideNow() {
    // With the confirmation gone, a later Refresh without services disables the image again if
    // hideOnStart is set.
    isConfirmed = false;
    if (modelView) modelView->Hide();
    if (target) target->SetEnabled(false);
}

} // namespace Tavelorin::DadaradAdid
