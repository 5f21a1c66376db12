/*
 * Makes the labels, headings, pictures and buttons from which the puzzle's scenes are composed.
 * Headings and button captions are both built on AddText, which shrinks a line to its box and,
 * when given a wording, refills it as the language changes. Sprites are loaded by name from one
 * common folder.
 */
#include "puzzle/PuzzleStyle.h"

#include "engine/resources/Resources.h"
#include "puzzle/screen/TextReadabilityFx.h"
#include "shell/AppSettings.h"
#include "shell/Palette.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid::PuzzleStyle {

// The closure owns a copy of the phrase and picks the language at each call, not when it is made.
Wording Words(Phrase phrase) {
    return [phrase] { return phrase.Current(); };
}

Wording Words(std::string key) {
    return [key = std::move(key)] { return GameLocalization::Text(key); };
}

Sprite Picture(std::string_view name) { return Resources::LoadSprite("Mahjong/Puzzle/" + std::string(name)); }

SceneObject& CreateScreen() {
    // The words are chosen as the scene is built, so the language must be known even when this scene is the first.
    AppSettings::EnsureInstance();
    return CreateExpandingCanvas("Canvas", {2040, 1080}).Object();
}

// Passes a Sprite on, so this resolves to the other overload and does not call itself.
SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, Vec2 size) {
    return AddPicture(parent, std::move(name), Picture(picture), position, size);
}

Label& AddText(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize, Color color,
               Wording wording) {
    Label& label = AddSerifLine(parent, std::move(name), "", fontSize, color);
    label.Object().Centre(position, size);
    label.FitBetween(fontSize / 2, fontSize);
    // An empty std::function throws when called, so a label without a wording is not registered
    // and its text stays with the caller. The wording is copied into the closure, as the parameter
    // ends with this function.
    if (wording) FollowLanguage(label, [&label, wording] { label.Text = wording(); });
    return label;
}

Label& AddHeading(SceneObject& parent, Vec2 position, Vec2 size, float fontSize, Wording wording) {
    constexpr Color light = Color::FromHex(0xfff4c8), deep = Palette::Gold;
    Label& label = AddText(parent, "Heading", position, size, fontSize, Color::White, std::move(wording));
    label.Gradient = {light, light, deep, deep};
    label.CharacterSpacing = 3;
    TextReadabilityFx& backing = label.Object().Add<TextReadabilityFx>();
    backing.outlineColor = Color::FromHex(0x2a1806);
    backing.outlineWidth = 0.14f;
    backing.offsetY = -0.25f;
    backing.softness = 0.6f;
    return label;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, Vec2 size,
                      Wording wording) {
    Button& button = AddButton(parent, std::move(name), Picture(picture));
    button.Object().Centre(position, size);
    // The caption scales with the button: at 330 by 104 its box is 282 by 88 and its largest font
    // size 104 * 0.46 = 47.84.
    AddText(button.Object(), "Label", {0, 3}, size - Vec2(48, 16), size.Y * 0.46f, Palette::Ivory, std::move(wording));
    return button;
}

} // namespace Tavelorin::DadaradAdid::PuzzleStyle
