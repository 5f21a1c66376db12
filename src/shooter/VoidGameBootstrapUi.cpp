/*
 * Builds or completes the shooter's interface on the scene's canvas, then hands its parts to
 * VoidGameUi. Panels, screens and buttons are looked up by name, and one that exists keeps its
 * looks, while HUD labels are restyled even when they exist. Text is fetched in the current
 * language while building. BuildUi needs a level list that is already filled, since it makes the
 * level buttons from it, and it ends on the main menu.
 */
#include "shooter/VoidGameBootstrap.h"

#include "engine/ui/Widgets.h"
#include "shell/GameLocalization.h"
#include "shooter/LevelManager.h"
#include "shooter/VoidGameUi.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

using DadaradAdid::GameLocalization::Text;

constexpr Color HudColor{0.85f, 0.92f, 1};
constexpr Color ScreenColor{0, 0, 0, 0.72f};
constexpr Color PlainButtonColor{0.22f, 0.58f, 0.95f};
constexpr Label::Backing TitleGlow{{0.25f, 0.6f, 1, 0.9f}, 0.03f, 0.12f};
constexpr Vec2 ButtonSize{330, 78};
constexpr Vec2 LevelButtonSize{120, 76};
constexpr Vec2 LevelButtonStep{170, -105};
constexpr int LevelButtonsPerRow = 5;

// A label found by name gets its font size, weight and wrapping again; its text is left alone, and
// a new one starts empty for the caller to fill.
Label& MakeText(SceneObject& parent, const char* name, float fontSize) {
    SceneObject* found = parent.Find(name);
    Label& label = found ? found->GetOrAdd<Label>() : AddLabel(parent, name, "", fontSize);
    label.FontSize = fontSize;
    label.Bold = true;
    label.Wrap = false;
    return label;
}

/// `side` is 0 for the top left corner, 1 for the top right one.
Label& MakeHudText(SceneObject& hud, const char* name, float side, float x, float width, float fontSize) {
    Label& label = MakeText(hud, name, fontSize);
    // `side` fixes both the anchor and the text's alignment. At side 0, x 180 and width 320 the
    // box runs from 20 to 340 off the left edge.
    label.Object().Place({side, 1}, Align::Centre, {x, -55}, {width, 60});
    label.Alignment = {side, 0.5f};
    label.Tint = HudColor;
    return label;
}

SceneObject& MakePanel(SceneObject& canvas, const char* name, Color color) {
    if (SceneObject* found = canvas.Find(name)) return *found;
    Image& panel = AddImage(canvas, name, color);
    // A clear panel, like the HUD, must not swallow the presses meant for what lies behind it.
    panel.TakesHits = color.A > 0;
    panel.Object().Stretch();
    return panel.Object();
}

SceneObject& MakeScreen(SceneObject& canvas, const char* name, const char* titleKey) {
    // MakePanel would find the screen too, but going on would let AddScreenTitle reset its title
    // to the standard size.
    if (SceneObject* found = canvas.Find(name)) return *found;
    SceneObject& screen = MakePanel(canvas, name, ScreenColor);
    AddScreenTitle(screen, titleKey);
    return screen;
}

Button& MakeButton(SceneObject& screen, const Sprite& picture, const std::string& name, std::string text, Vec2 position,
                   Vec2 size) {
    if (SceneObject* found = screen.Find(name)) return found->GetOrAdd<Button>();
    Button& button = AddButton(screen, name, picture, std::move(text), 34);
    button.Object().Centre(position, size);
    ImageOf(button).Tint = picture ? Color::White : PlainButtonColor;
    LabelOf(button).Bold = true;
    LabelOf(button).Object().Name = "Text";
    return button;
}

// The result keeps the order of the levels, because BindFlow gives the button at position n the
// level with index n. Buttons are named after the level number, so numbers that repeat would share
// a button.
std::vector<Ref<Button>> MakeLevelButtons(SceneObject& screen, const Sprite& picture, const LevelManager& levels) {
    // An empty list still gets one button, numbered 1 because GetLevelNumber(0) falls back to the
    // index plus one.
    const int count = std::max(levels.LevelCount(), 1);
    const int perRow = std::min(count, LevelButtonsPerRow);
    // Centres a full row: 5 buttons start at -340 and end at 340. Index 7 lies in column 2 of row
    // 1, at x 0 and y -60.
    const Vec2 first{-(perRow - 1) * LevelButtonStep.X / 2, 45};

    std::vector<Ref<Button>> buttons;
    for (int index = 0; index < count; ++index) {
        const int number = levels.GetLevelNumber(index);
        buttons.push_back(MakeButton(screen, picture, fmt::format("Level {} Button", number), std::to_string(number),
                                     first + LevelButtonStep * Vec2(index % perRow, index / perRow), LevelButtonSize));
    }
    return buttons;
}

} // namespace

Canvas& CreateVoidCanvas() { return CreateCanvas("Void UI", {1080, 1920}, 0.5f); }

Label& AddScreenTitle(SceneObject& screen, const char* titleKey) {
    Label& title = MakeText(screen, "Label", 58);
    title.Object().Centre({0, 175}, {760, 120});
    title.Text = Text(titleKey);
    title.Shadow = TitleGlow;
    title.CharacterSpacing = 5;
    return title;
}

VoidGameUi& VoidGameBootstrap::BuildUi(const LevelManager& levels) const {
    Canvas* found = Canvas::OfScene();
    SceneObject& canvas = (found ? *found : CreateVoidCanvas()).Object();
    if (SceneObject* loose = canvas.Find("Restart Button")) loose->SetActive(false);

    SceneObject& hud = MakePanel(canvas, "Gameplay HUD", Color::Clear);
    Label& health = MakeHudText(hud, "HP Text", 0, 180, 320, 30);
    Label& level = MakeHudText(hud, "Level Text", 0.5f, 0, 280, 34);
    // The corner itself belongs to the settings gear.
    Label& score = MakeHudText(hud, "Score Text", 1, -360, 320, 30);

    SceneObject& mainMenu = MakeScreen(canvas, "Main Menu Screen", "void.title");
    SceneObject& levelSelect = MakeScreen(canvas, "Level Select Screen", "void.level_select");
    SceneObject& levelComplete = MakeScreen(canvas, "Level Complete Screen", "void.level_complete");
    SceneObject& victory = MakeScreen(canvas, "Victory Screen", "void.victory");
    SceneObject& defeat = MakeScreen(canvas, "Defeat Screen", "void.defeat");

    const auto button = [&](SceneObject& screen, const char* name, const char* key, float y, Vec2 size = ButtonSize) {
        return &MakeButton(screen, buttonSprite, name, Text(key), {0, y}, size);
    };
    auto& ui = canvas.GetOrAdd<VoidGameUi>();
    ui.Bind(&health, &level, &score, &victory, &defeat, button(defeat, "Restart Button", "void.retry", 25));
    // C++ wants these names in the order in which Flow declares them.
    ui.BindFlow({
        .mainMenuRoot = mainMenu,
        .levelSelectRoot = levelSelect,
        .gameplayRoot = hud,
        .levelCompleteRoot = levelComplete,
        .startButton = button(mainMenu, "Start Button", "void.start", -70, {330, 85}),
        .retryLevelButton = button(levelComplete, "Retry Level Button", "void.retry", 25),
        .nextLevelButton = button(levelComplete, "Next Level Button", "void.next", -75),
        .levelSelectButton = button(levelComplete, "Level Select Button", "void.level_select", -175),
        .defeatLevelSelectButton = button(defeat, "Defeat Level Select Button", "void.level_select", -75),
        .levelButtons = MakeLevelButtons(levelSelect, buttonSprite, levels),
    });
    // Has to follow BindFlow, which supplies the screens that this shows and hides.
    ui.ShowMainMenu();
    return ui;
}

} // namespace Tavelorin::ZadoVadadadi
