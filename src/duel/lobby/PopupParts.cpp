/*
 * Creates the labels of the lobby's overlays with one common set of rules for size and overflow.
 */
#include "duel/lobby/PopupParts.h"

namespace Tavelorin::DadaradAdid::PopupParts {

Label& AddText(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
               Color color) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), fontSize, color);
    label.Object().Centre(position, size);
    // The requested size is the upper limit; text too long even at 13 ends in an ellipsis.
    label.FitBetween(13, fontSize);
    label.Overflow = TextOverflow::Ellipsis;
    label.RichText = false;
    return label;
}

} // namespace Tavelorin::DadaradAdid::PopupParts
