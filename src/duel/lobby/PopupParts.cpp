#include "duel/lobby/PopupParts.h"

#include "shell/FloatingWidget.h"

namespace Tavelorin::DadaradAdid::PopupParts {

SceneObject& AddDimmer(SceneObject& canvas, std::string name, float opacity) {
    SceneObject& root = AddImage(canvas, std::move(name), Color::Black.WithAlpha(opacity)).Object();
    root.Stretch();
    root.SetActive(false);
    root.Add<PopupWindow>();
    return root;
}

Label& AddText(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
               Color color) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), fontSize, color);
    label.Object().Centre(position, size);
    label.FitBetween(13, fontSize);
    label.Overflow = TextOverflow::Ellipsis;
    label.RichText = false;
    return label;
}

} // namespace Tavelorin::DadaradAdid::PopupParts
