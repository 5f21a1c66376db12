/*
 * Builds the language screen as a tree: a solid root over the whole parent, a centred window in
 * it, and in the window a title, a subtitle and three buttons in one column. Each row carries its
 * height both as a size and as a layout hint. The result refers to the root and the buttons;
 * `ProfileBootstrap` attaches the click handlers and shows the root when it is needed.
 */
#include "entry/LanguagePanel.h"

#include "engine/ui/Widgets.h"
#include "entry/EntryArt.h"
#include "shell/GameLocalization.h"
#include "shell/LanguageButton.h"
#include "shell/graphics/SolidRuntimeGraphic.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Color PanelColor{0.035f, 0.05f, 0.075f, 0.96f};
constexpr Color WindowColor{0.09f, 0.12f, 0.17f, 0.98f};
constexpr Color ButtonColor{0.14f, 0.18f, 0.24f};
constexpr Color SubtitleColor{0.78f, 0.84f, 0.94f};
// The window is 620 wide and its padding takes at most 42 on each side, which leaves at least 536,
// so a row fits.
constexpr float RowWidth = 520;
constexpr float ButtonHeight = 68;

SceneObject& AddSolid(SceneObject& parent, std::string name, Color color) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.Add<SolidRuntimeGraphic>().Tint = color;
    return object;
}

Label& AddText(SceneObject& parent, std::string name, std::string text, float fontSize, float height, Color color) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), fontSize, color);
    // The text shrinks to 16 at the least, so `fontSize` should not be lower; the sizes used here
    // are 22, 28 and 42.
    label.FitBetween(16, fontSize);
    label.Object().Centre({}, {RowWidth, height});
    label.Object().Add<LayoutHint>().Preferred.Y = height;
    return label;
}

Button& AddLanguageButton(SceneObject& window, GameLanguage language, std::string name, std::string text) {
    SceneObject& object = AddSolid(window, std::move(name), ButtonColor);
    object.Size = {RowWidth, ButtonHeight};
    LayoutHint& hint = object.Add<LayoutHint>();
    hint.Preferred.Y = ButtonHeight;
    hint.Min.Y = 58;

    EntryArt::AddTrim(object, "ButtonTrim");
    AddIcon(object, "Flag", LanguageFlag(language)).Object().Place(Align::Left, {22, 0}, {60, 44});
    AddText(object, "Label", std::move(text), 28, ButtonHeight, Color::White).Bold = true;
    return object.Add<Button>();
}

} // namespace

LanguagePanel BuildLanguagePanel(SceneObject& parent) {
    SceneObject& root = AddSolid(parent, "LanguageSelectionPanel", PanelColor);
    root.SetActive(false);
    root.Stretch();
    AddBackground(root, "Scenery", EntryArt::Load("Backdrop"));

    SceneObject& window = AddSolid(root, "LanguageWindow", WindowColor);
    window.Centre({}, {620, 460});
    VerticalLayout& column = window.Add<VerticalLayout>();
    column.Padding = Edges::Symmetric(42, 38);
    column.Spacing = 18;
    column.ChildAlignment = Align::Centre;
    // The column stacks the rows but leaves their heights as they were set.
    column.ControlHeight = column.ExpandHeight = false;
    window.Add<ContentFitter>();
    EntryArt::AddTrim(window, "WindowTrim");

    AddText(window, "Title", GameLocalization::Text("language.title"), 42, 72, Color::White).Bold = true;
    AddText(window, "Subtitle", GameLocalization::Text("language.subtitle"), 22, 58, SubtitleColor);
    // A braced list is evaluated from left to right, so the buttons become rows in this order. As
    // arguments of an ordinary function call their order would be unspecified.
    return {root, AddLanguageButton(window, GameLanguage::Russian, "ButtonLanguageRU", "RU  Русский"),
            AddLanguageButton(window, GameLanguage::English, "ButtonLanguageEN", "EN  English"),
            AddLanguageButton(window, GameLanguage::Turkish, "ButtonLanguageTR", "TR  Turkce")};
}

} // namespace Tavelorin::DadaradAdid
