/*
 * Turns a click on the button into a selection of the centred card, followed by the lobby's
 * confirmation.
 */
#include "characters/carousel/BattlePick.h"

#include "characters/BattleLobbyChar.h"
#include "characters/carousel/BattleCharacterCircularCarousel.h"
#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid {

void BattlePick::OnCreate() {
    if (!carousel) carousel = Scenes::Find<BattleCharacterCircularCarousel>();
    if (!lobbyChar) lobbyChar = Scenes::Find<BattleLobbyChar>();
    Object().GetOrAdd<Button>().Clicked.Add(this, &BattlePick::Pick);
}

void BattlePick::Pick() {
    // The selection must succeed before the lobby confirms; a missing carousel or an empty centre
    // ends the click with nothing changed.
    if (!carousel || !carousel->CenteredButton() || !carousel->CenteredButton()->SelectDirectly()) return;
    if (lobbyChar) lobbyChar->ConfirmAndRefresh();
    if (closeWindow) closeWindow->SetActive(false);
}

} // namespace Tavelorin::DadaradAdid
