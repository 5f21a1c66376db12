/*
 * Lays the screen out again when its size changes, and resets scale and rotation on each late
 * update.
 */
#include "puzzle/screen/UiRoot.h"

namespace Tavelorin::DadaradAdid {

void UiRoot::OnUpdate() {
    if (Screen::Size() != lastScreenSize) Apply();
}

void UiRoot::Apply() {
    // Recorded even when a link is missing, so links set later wait for the next size change or
    // call.
    lastScreenSize = Screen::Size();
    if (!safeRoot || !boardArea || !trayArea) return;

    safeRoot->Pivot = boardArea->Pivot = Align::Centre;
    safeRoot->Stretch(Screen::SafeArea().Min / Screen::Size(), Screen::SafeArea().Max / Screen::Size());
    trayArea->Place(Align::Top, {0, -trayTopOffset}, trayArea->Size);
    // With the defaults, a tray 100 high puts the board's top at 100 + 30 + 20 + 0 + 24 = 174.
    const float top = trayArea->Height() + trayTopOffset + gapBetweenTrayAndBoard + boardTopPadding + topPadding;
    boardArea->Stretch({sidePadding, top, sidePadding, bottomPadding + boardBottomPadding});
    if (tilesRoot) {
        tilesRoot->SetParent(boardArea);
        tilesRoot->Centre({}, tilesRoot->Size);
    }
    KeepUpright();
}

void UiRoot::KeepUpright() const {
    for (SceneObject* object : {safeRoot, boardArea, trayArea, tilesRoot}) {
        if (!object) continue;
        object->Scale = {1, 1};
        object->Rotation = 0;
    }
}

} // namespace Tavelorin::DadaradAdid
