/*
 * Lays a given tile face up in the view and remembers it, first detaching the one it showed
 * before, so that an old indicator does not stay beside the new one.
 */
#include "okey/table/OkeyIndicatorView.h"

#include "engine/core/Log.h"

namespace Tavelorin::DuveZuva {

void OkeyIndicatorView::ShowIndicator(OkeyTileInstance* tile) {
    if (!tile) return Log::Warning("[OkeyIndicatorView] Indicator tile is NULL.");
    ClearIndicator();
    currentIndicator = tile;
    tile->LayIn(VisualRoot ? *VisualRoot : Object());
    tile->ShowFront();
    Log::Info("[OkeyIndicatorView] Show indicator: {}", DescribeTile(tile->Value()));
}

void OkeyIndicatorView::ClearIndicator() {
    if (currentIndicator) currentIndicator->Detach();
    currentIndicator = nullptr;
}

} // namespace Tavelorin::DuveZuva
