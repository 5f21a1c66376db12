/*
 * Wraps the engine's widget helpers so that Okey pictures, labels and buttons come out in one
 * style, centred at a given position and size. Hints start empty and get their text through
 * Translate, which ties a label to the current language.
 */
#include "okey/Furniture.h"

#include "engine/resources/Resources.h"
#include "shell/LocalizedText.h"
#include "shell/Palette.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DuveZuva {
namespace {

constexpr Vec2 StageSize{1920, 1080};
constexpr Label::Backing TextShadow{Color::Black.WithAlpha(0.6f), 0.02f, 0.06f, {0, -0.04f}};

} // namespace

Sprite OkeySprite(std::string_view name) { return Resources::LoadSprite(fmt::format("Okey/{}", name)); }

SceneObject& CreateStage(std::string_view background) {
    Canvas& canvas = CreateExpandingCanvas("Canvas", StageSize);
    // Hung from the canvas and not from the stage, so it is not held to 1920 x 1080.
    AddBackground(canvas.Object(), "Background", OkeySprite(background));
    SceneObject& stage = canvas.Object().CreateChild("Stage");
    stage.Size = StageSize;
    return stage;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    return AddPicture(parent, std::move(name), OkeySprite(sprite), position, size);
}

Label& AddHeading(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size) {
    Label& label = AddSerifLine(parent, std::move(name), std::move(text), fontSize, Palette::GoldLight);
    label.Object().Centre(position, size);
    label.Shadow = TextShadow;
    return label;
}

Label& AddHint(SceneObject& parent, Phrase hint, float fontSize, Vec2 position, Vec2 size) {
    Label& label = AddLabel(parent, "Hint", "", fontSize, Palette::Parchment);
    label.Object().Centre(position, size);
    // Long text may shrink to 70% of the asked size, for example from 34 to 23.8.
    label.FitBetween(fontSize * 0.7f, fontSize);
    label.Shadow = TextShadow;
    Translate(label, hint);
    return label;
}

Button& AddTableButton(SceneObject& parent, std::string name, std::string_view sprite, std::string caption,
                       Vec2 position, Vec2 size) {
    // The caption takes 42% of the button's height: about 47 for a height of 112.
    Button& button = AddButton(parent, std::move(name), OkeySprite(sprite), std::move(caption), size.Y * 0.42f);
    button.Object().Centre(position, size);
    Label& label = LabelOf(button);
    label.Typeface = Fonts::Serif();
    label.Bold = true;
    label.Tint = Palette::Parchment;
    label.Margin = {12, 0, 12, 4};
    return button;
}

void Translate(Label& label, Phrase hint) {
    // The phrase is captured by copy because the parameter is gone once Translate returns; the
    // label is captured by reference and must still exist when the callback runs.
    DadaradAdid::FollowLanguage(label, [&label, hint] { label.Text = hint.Current(); });
}

} // namespace Tavelorin::DuveZuva
