#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// How the calendar dresses the parts that a scene gives it. A part that was left out is skipped.
namespace Tavelorin::DadaradAdid::CalendarParts {

/// Without a picture, the image keeps the one that it has.
void ApplyImage(Image* image, const Sprite& picture, Color tint, bool preserveAspect);
/// Centres the label at `position`, and lets its text fill it within the two font sizes.
void PlaceText(Label* label, Vec2 position, Vec2 size, float minSize, float maxSize, Color color = Color::White);

} // namespace Tavelorin::DadaradAdid::CalendarParts
