/*
 * Sets the look of an image, or the place and look of a label, in one call that writes straight to
 * the widget and keeps no state.
 */
#include "hub/calendar/CalendarParts.h"

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid::CalendarParts {

void ApplyImage(Image* image, const Sprite& picture, Color tint, bool preserveAspect) {
    if (!image) return;
    // Only the picture depends on this test. The tint and the fit are applied even when the sprite
    // is empty.
    if (picture) image->Picture = picture;
    image->Tint = tint;
    image->Fit = preserveAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
}

void PlaceText(Label* label, Vec2 position, Vec2 size, float minSize, float maxSize, Color color) {
    if (!label) return;
    label->Object().Centre(position, size);
    label->Alignment = Align::Centre;
    label->FitBetween(minSize, maxSize);
    label->Tint = color;
}

} // namespace Tavelorin::DadaradAdid::CalendarParts
