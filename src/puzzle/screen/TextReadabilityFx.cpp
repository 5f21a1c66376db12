/*
 * Rebuilds a label's tint, outline and shadow from the component's settings.
 */
#include "puzzle/screen/TextReadabilityFx.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// As a share of the font size.
constexpr float WidestBacking = 0.15f;

} // namespace

void TextReadabilityFx::Apply() {
    if (!textTarget) textTarget = Object().Get<Label>();
    if (!textTarget) return;
    textTarget->Tint = faceColor;
    // Both are cleared first, so an effect that has been switched off disappears at the next call.
    textTarget->Outline = textTarget->Shadow = std::nullopt;
    // The default width gives 0.25 * 0.15 = 0.0375 of the font size.
    if (enableOutline) textTarget->Outline = Label::Backing{outlineColor, outlineWidth * WidestBacking, 0, {}};
    if (enableUnderlay)
        textTarget->Shadow = Label::Backing{underlayColor, dilate * WidestBacking, softness * WidestBacking,
                                            Vec2(offsetX, offsetY) * WidestBacking};
}

} // namespace Tavelorin::DadaradAdid
