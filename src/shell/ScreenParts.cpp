/*
 * Builds common screen parts by creating a stock widget and then overriding a few of its settings.
 * The new part is returned, so a caller can adjust it further.
 */
#include "shell/ScreenParts.h"

#include "shell/FloatingWidget.h"

namespace Tavelorin {

Canvas& CreateExpandingCanvas(std::string name, Vec2 reference, int sortingOrder) {
    Canvas& canvas = CreateCanvas(std::move(name), reference, 1, sortingOrder);
    canvas.Expand = true;
    return canvas;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
    Image& image = AddImage(parent, std::move(name), std::move(sprite));
    image.TakesHits = false;
    image.Object().Centre(position, size);
    return image.Object();
}

Label& AddSerifLine(SceneObject& parent, std::string name, std::string text, float fontSize, Color color) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), fontSize, color);
    // Set after creation, so that these replace whatever the stock label starts with.
    label.Typeface = Fonts::Serif();
    label.Bold = true;
    label.Wrap = false;
    return label;
}

Image& AddBackdrop(SceneObject& parent, std::string name, Color color) {
    Image& backdrop = AddImage(parent, std::move(name), color);
    backdrop.Object().Stretch();
    // The dimmer is built on this function too, so it carries the same component.
    backdrop.Object().Add<DadaradAdid::PopupWindow>();
    return backdrop;
}

SceneObject& AddDimmer(SceneObject& parent, std::string name, float opacity) {
    // The opacity becomes the alpha of black: at 0.6, 40 percent of what lies behind still shows.
    SceneObject& dimmer = AddBackdrop(parent, std::move(name), Color::Black.WithAlpha(opacity)).Object();
    dimmer.SetActive(false);
    return dimmer;
}

} // namespace Tavelorin
