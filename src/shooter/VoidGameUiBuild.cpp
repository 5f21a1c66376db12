/*
 * Builds the whole interface under the object that carries VoidGameUi, and wires each button as it
 * is made. Parts with a known name are reused: found panels and buttons keep their looks, while
 * labels that go through MakeText are styled again. A press looks up the game manager at that
 * moment, so the interface may be built before one exists. Build takes the levels as they are
 * then, and finishes on the main menu.
 */
#include "shooter/VoidGameUi.h"

#include "engine/ui/Widgets.h"
#include "shell/GameLocalization.h"
#include "shooter/GameManager.h"
#include "shooter/LevelManager.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

using DadaradAdid::GameLocalization::Text;

constexpr Color HudColor{0.85f, 0.92f, 1};
constexpr Color ScreenColor{0, 0, 0, 0.72f};
constexpr Color PlainButtonColor{0.22f, 0.58f, 0.95f};
constexpr Label::Backing TitleGlow{{0.25f, 0.6f, 1, 0.9f}, 0.03f, 0.12f};
constexpr Vec2 ButtonSize{330, 78};
constexpr int LevelButtonsPerRow = 5;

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
    label.Object().Place({side, 1}, Align::Centre, {x, -55}, {width, 60});
    // 0 aligns left, 0.5 centre and 1 right, so each text keeps to its own edge as its number
    // grows.
    label.Alignment = {side, 0.5f};
    label.Tint = HudColor;
    return label;
}

SceneObject& MakePanel(SceneObject& canvas, const char* name, Color color) {
    if (SceneObject* found = canvas.Find(name)) return *found;
    Image& panel = AddImage(canvas, name, color);
    panel.TakesHits = color.A > 0;
    panel.Object().Stretch();
    return panel.Object();
}

SceneObject& MakeScreen(SceneObject& canvas, const char* name, const char* titleKey, float fontSize = 58) {
    SceneObject& screen = MakePanel(canvas, name, ScreenColor);
    // Applies to a found screen as well: its background stays, but the title is set anew in size,
    // place and language.
    Label& title = MakeText(screen, "Label", fontSize);
    title.Object().Centre({0, 175}, {1000, 170});
    title.Text = Text(titleKey);
    title.Shadow = TitleGlow;
    title.CharacterSpacing = 5;
    return screen;
}

/// Makes buttons that act on whichever game manager runs when they are pressed.
struct ButtonMaker {
    Sprite Picture;

    Button& operator()(SceneObject& screen, const std::string& name, std::string text, Vec2 position, Vec2 size,
                       std::function<void(GameManager&)> action) const {
        SceneObject* found = screen.Find(name);
        Button& button = found ? found->GetOrAdd<Button>() : AddButton(screen, name, Picture, std::move(text), 34);
        // Place and colour are only for new buttons; the handler below is for both.
        if (!found) {
            button.Object().Centre(position, size);
            ImageOf(button).Tint = Picture ? Color::White : PlainButtonColor;
            LabelOf(button).Bold = true;
        }
        // Removes what an earlier build attached, so that one press runs one action.
        button.Clicked.Clear();
        button.Clicked.Add([action] {
            if (GameManager::I) action(*GameManager::I);
        });
        return button;
    }
};

void AddLevelButtons(SceneObject& screen, const LevelManager& levels, const ButtonMaker& makeButton) {
    // At least one, which also keeps perRow, by which the index is divided, from becoming zero.
    const int count = std::max(levels.LevelCount(), 1);
    const int perRow = std::min(count, LevelButtonsPerRow);
    for (int index = 0; index < count; ++index) {
        const int number = levels.GetLevelNumber(index);
        // Integer arithmetic: with ten levels, index 9 is column 4 of row 1, so x is 680 - 340 =
        // 340 and y is 45 - 105 = -60. A shorter last row starts at the left.
        const Vec2 position{index % perRow * 170 - (perRow - 1) * 85, 45 - 105 * (index / perRow)};
        makeButton(screen, fmt::format("Level {} Button", number), std::to_string(number), position, {120, 76},
                   [index](GameManager& game) { game.StartLevel(index); });
    }
}

} // namespace

Canvas& CreateVoidCanvas() { return CreateCanvas("Void UI", {1080, 1920}, 0.5f); }

void VoidGameUi::Build(const LevelManager& levels, const Sprite& buttonSprite) {
    SceneObject& canvas = Object();
    // Done before the defeat screen below gets its own button of this name, which must stay
    // visible.
    if (SceneObject* loose = canvas.Find("Restart Button")) loose->SetActive(false);

    gameplayRoot = MakePanel(canvas, "Gameplay HUD", Color::Clear);
    healthText = MakeHudText(*gameplayRoot, "HP Text", 0, 180, 320, 30);
    levelText = MakeHudText(*gameplayRoot, "Level Text", 0.5f, 0, 280, 34);
    // The corner itself belongs to the settings gear.
    scoreText = MakeHudText(*gameplayRoot, "Score Text", 1, -360, 320, 30);

    const ButtonMaker makeButton{buttonSprite};
    // Covers the common case: a column of buttons at x 0, placed 100 apart, which leaves a gap of
    // 22 between heights of 78.
    const auto menuButton = [&](SceneObject& screen, const char* name, const char* key, float y,
                                void (GameManager::*action)()) -> Button& {
        return makeButton(screen, name, Text(key), {0, y}, ButtonSize, action);
    };

    mainMenuRoot = MakeScreen(canvas, "Main Menu Screen", "void.title", 140);
    makeButton(*mainMenuRoot, "Start Button", Text("void.start"), {0, -70}, {330, 85}, &GameManager::ShowLevelSelect);

    levelSelectRoot = MakeScreen(canvas, "Level Select Screen", "void.level_select");
    AddLevelButtons(*levelSelectRoot, levels, makeButton);

    levelCompleteRoot = MakeScreen(canvas, "Level Complete Screen", "void.level_complete");
    menuButton(*levelCompleteRoot, "Retry Level Button", "void.retry", 25, &GameManager::RestartGame);
    // Kept in a member, while the other buttons are not needed again here once they are wired.
    nextLevelButton =
        menuButton(*levelCompleteRoot, "Next Level Button", "void.next", -75, &GameManager::StartNextLevel);
    menuButton(*levelCompleteRoot, "Level Select Button", "void.level_select", -175, &GameManager::ShowLevelSelect);

    victoryRoot = MakeScreen(canvas, "Victory Screen", "void.victory");

    defeatRoot = MakeScreen(canvas, "Defeat Screen", "void.defeat");
    menuButton(*defeatRoot, "Restart Button", "void.retry", 25, &GameManager::RestartGame);
    menuButton(*defeatRoot, "Defeat Level Select Button", "void.level_select", -75, &GameManager::ShowLevelSelect);

    // Fills the HUD labels, which MakeText creates empty.
    RefreshHud();
    // Last, because hiding and showing needs every root in place.
    ShowMainMenu();
}

} // namespace Tavelorin::ZadoVadadadi
