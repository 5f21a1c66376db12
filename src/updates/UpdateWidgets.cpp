/*
 * Builds the shared window, text and button styles from the engine's plain widgets. The callers
 * get references to the new parts and do the remaining layout and click handling themselves.
 */
#include "updates/UpdateWidgets.h"

#include "engine/resources/Resources.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid::UpdateWidgets {
namespace {

constexpr Color TextColor{0.96f, 0.92f, 0.84f};

} // namespace

// Centred in the parent without an offset; the size is fixed by the caller and not by the sprite.
SceneObject& CreateWindow(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& window = AddImage(parent, std::move(name), Resources::LoadSprite("Updates/Window")).Object();
    window.Centre({}, size);
    return window;
}

Label& CreateText(SceneObject& parent, std::string name, std::string text, float fontSize) {
    return AddLabel(parent, std::move(name), std::move(text), fontSize, TextColor);
}

Label& CreateTitle(SceneObject& window, std::string text, float fontSize) {
    Label& title = AddLabel(window, "Title", std::move(text), fontSize, Palette::GoldLight);
    title.Bold = true;
    return title;
}

Button& CreateButton(SceneObject& parent, std::string name, std::string text, ButtonTone tone, Vec2 anchor,
                     Vec2 position, Vec2 size) {
    const char* sprite = tone == ButtonTone::Close ? "Updates/CloseButton" : "Updates/SecondaryButton";
    Button& button = AddButton(parent, std::move(name), Resources::LoadSprite(sprite), std::move(text), 24);
    button.Object().Place(anchor, Align::Centre, position, size);
    Label& label = LabelOf(button);
    label.Tint = TextColor;
    label.Bold = true;
    // This range takes over from the 24 given at creation: a long text can shrink to 15, and a
    // short one can grow to 26.
    label.FitBetween(15, 26);
    return button;
}

} // namespace Tavelorin::DadaradAdid::UpdateWidgets
