/*
 * Builds the puzzle lobby in code: a backdrop with clouds and leaves, a main panel with the story
 * and battle cards, and a panel for choosing a story level. One MahjongMenuUI on the screen object
 * receives references to the panels and buttons, and their clicks lead to its handlers. The menu
 * has to exist before the panels are built, because the builders fill in its fields.
 */
#include "puzzle/PuzzleScenes.h"

#include "engine/resources/Resources.h"
#include "puzzle/PuzzleStyle.h"
#include "puzzle/menu/MahjongMenuUI.h"
#include "puzzle/screen/ScoreLabels.h"
#include "puzzle/story/StoryTable.h"
#include "shell/Palette.h"
#include "shell/SceneChange.h"
#include "shell/SceneMusic.h"
#include "shell/effects/FallingFX.h"
#include "shell/effects/TextureScroll.h"

#include <fmt/format.h>

namespace Tavelorin::DadaradAdid {
namespace {

using namespace PuzzleStyle;

constexpr Phrase GameName{"Маджонг", "Mahjong", "Mahjong"};
constexpr Phrase Home{"Главная", "Home", "Ana Sayfa"};
// Ends in a blank in each language, because it serves as the prefix of the score.
constexpr Phrase TotalScore{"Общий счет: ", "Total Score: ", "Toplam Skor: "};
constexpr Phrase StoryHint{"Десять земель до дракона", "Ten lands to the dragon", "Ejderhaya giden on diyar"};
constexpr Phrase BattleHint{"Каждая пара бьёт соперника", "Every pair strikes your rival",
                            "Her çift rakibine bir darbe"};

constexpr Vec2 ModeCardSize{440, 540};
constexpr Vec2 LevelCardSize{284, 284};
// Measured from centre to centre, so cards 284 wide stand 22 apart.
constexpr float LevelCardStep = 306;
constexpr int LevelColumns = 5;

SceneObject& AddPanel(SceneObject& screen, std::string name, Wording heading, float fontSize) {
    SceneObject& panel = AddLayer(screen, std::move(name));
    AddHeading(panel, {0, 452}, {1000, 160}, fontSize, std::move(heading));
    // The heading's box reaches down to 372 and the divider's up to 368, so the line sits just
    // under the heading.
    AddPicture(panel, "Divider", "Divider", {0, 356}, {700, 24});
    return panel;
}

Button& AddCornerButton(SceneObject& panel, std::string name, Wording wording) {
    Button& button = AddTextButton(panel, std::move(name), "JadeButton", {}, {270, 96}, std::move(wording));
    // Anchors the button to the panel's top left corner, 50 in and 46 down, and passes on the size
    // it was just given. The empty position above is only a placeholder.
    button.Object().Place(Align::TopLeft, {50, -46}, button.Object().Size);
    return button;
}

// The mode string names the objects and also picks the picture: "Story" gives StoryButtonRoot,
// StoryButton and StoryCard. The button fills a holder of the card's size, and the holder is what
// the caller reaches as the button's parent.
Button& AddModeCard(SceneObject& panel, const std::string& mode, float x, std::string titleKey, Phrase hint) {
    SceneObject& holder = panel.CreateChild(mode + "ButtonRoot");
    holder.Centre({x, 44}, ModeCardSize);
    Button& button = AddButton(holder, mode + "Button", Picture(mode + "Card"));
    button.Object().Stretch();
    AddHeading(button.Object(), {0, -144}, {390, 100}, 76, Words(std::move(titleKey)));
    AddText(button.Object(), "Hint", {0, -222}, {396, 44}, 32, Palette::Ivory, Words(hint)).Bold = false;
    return button;
}

void AddTotalScore(SceneObject& panel) {
    SceneObject& plate = AddPicture(panel, "TotalScorePlate", "Plate", {0, -306}, {560, 88});
    LobbyScoreUI& total = plate.Add<LobbyScoreUI>();
    total.totalScoreText = AddText(plate, "TotalScoreText", {}, {510, 70}, 44, Palette::GoldLight);
    // The score line is refreshed along with the prefix, so a change of language shows in the
    // whole text. The capture refers to the component itself and not to the local name, so it
    // holds for as long as the component does.
    FollowLanguage(total, [&total] {
        total.prefix = TotalScore.Current();
        total.Refresh();
    });
}

void BuildMainPanel(SceneObject& screen, MahjongMenuUI& menu) {
    SceneObject& panel = AddPanel(screen, "MainPanel", Words(GameName), 112);
    menu.mainPanel = panel;
    // An empty place at the left edge, as tall as the mode cards and level with them.
    panel.CreateChild("ProfileSlot").Place(Align::Left, {50, 44}, {420, ModeCardSize.Y});
    AddCornerButton(panel, "HubButton", Words(Home)).Clicked.Add([] { LoadSceneWithDoor("Main", "MahjongMenuUI"); });

    // Centres at -245 and 245 with cards 440 wide leave a gap of 50 in the middle.
    menu.storyButton = AddModeCard(panel, "Story", -245, "mahjong.story", StoryHint);
    menu.storyButtonRoot = menu.storyButton->Object().Parent();
    menu.storyButton->Clicked.Add(&menu, &MahjongMenuUI::OnClickStory);

    menu.battleButton = AddModeCard(panel, "Battle", 245, "mahjong.battle", BattleHint);
    menu.battleButtonRoot = menu.battleButton->Object().Parent();
    menu.battleButton->Clicked.Add(&menu, &MahjongMenuUI::OnClickBattle);

    AddTotalScore(panel);
    menu.resetProgressButtonRoot = AddLayer(panel, "ResetProgressButtonRoot");
    menu.resetButton = AddTextButton(*menu.resetProgressButtonRoot, "ResetButton", "JadeButton", {0, -430}, {380, 76},
                                     Words("mahjong.reset_progress"));
    menu.resetButton->Clicked.Add(&menu, &MahjongMenuUI::OnClickResetProgress);
}

void AddLevelCard(SceneObject& panel, MahjongMenuUI& menu, int index, const StoryLevel& level) {
    // Slots in the list count from 0, while the object name, the seal and OnClickLevel count from
    // 1.
    const int number = index + 1;
    Button& button = AddButton(panel, fmt::format("Level{}Button", number),
                               Resources::LoadSprite(fmt::format("Mahjong/Levels/{}", level.Scenery)));
    // The number is captured by value because the local is gone by the time of a click; the menu
    // is captured by reference.
    button.Clicked.Add(&menu, [&menu, number] { menu.OnClickLevel(number); });

    SceneObject& card = button.Object();
    // Columns run from -2 to 2 and rows go down from 0. Index 7 gives column 0 and row -1, so its
    // card is centred at (0, -130). Halving the column count centres the row only when the count
    // is odd.
    const Vec2 cell{index % LevelColumns - LevelColumns / 2, -(index / LevelColumns)};
    card.Centre(Vec2(0, 176) + cell * LevelCardStep, LevelCardSize);
    AddText(card, "Name", {0, -104}, {256, 52}, 36, Palette::Ivory, Words(level.Name));
    // Sits inside the card's top left corner: half of 284 is 142, and the seal reaches 136 each
    // way.
    SceneObject& seal = AddPicture(card, "Seal", "Seal", {-104, 104}, {64, 64});
    AddLabel(seal, "Number", std::to_string(number), 32, Palette::GoldLight).Bold = true;
}

void BuildLevelSelect(SceneObject& screen, MahjongMenuUI& menu) {
    SceneObject& panel = AddPanel(screen, "LevelSelectPanel", Words("mahjong.level_select"), 96);
    menu.levelSelectPanel = panel;
    menu.backButton = AddCornerButton(panel, "BackButton", Words("mahjong.back"));
    menu.backButton->Clicked.Add(&menu, &MahjongMenuUI::OnClickBackFromLevels);
    int index = 0;
    // Cards follow the order of the story table, so reordering the table renumbers the levels.
    for (const StoryLevel& level : StoryLevels()) AddLevelCard(panel, menu, index++, level);
}

void BuildWeather(SceneObject& screen) {
    RawImage& clouds = screen.CreateChild("HighClouds").Add<RawImage>();
    // Covers the full width, from 58% to 98% of the screen's height.
    clouds.Object().Stretch({0, 0.58f}, {1, 0.98f});
    clouds.Object().Ambient = true;
    clouds.Object().Add<BGU>().speed = 0.005f;
    clouds.Source = Resources::LoadSprite("Effects/HighClouds").Source;
    clouds.Tint = Color::FromHex(0xbfe3da, 0.22f);
    // The band lies across the upper screen, so it must not catch clicks meant for what is there.
    clouds.TakesHits = false;

    AddFlurry(screen, "Leaves",
              {.Pictures = {"Effects/LeafJade", "Effects/LeafGold"},
               .Interval = 1.4f,
               .Size = {28, 48},
               .Drift = 26,
               .End = -0.6f});
}

} // namespace

void BuildPuzzleLobbyScene() {
    SceneObject& screen = CreateScreen();
    AddBackground(screen, "Background", Resources::LoadSprite("Mahjong/Backgrounds/Lobby"));
    BuildWeather(screen);

    MahjongMenuUI& menu = screen.Add<MahjongMenuUI>();
    menu.cloudSprite = Picture("Cloud");
    // Both sizes have nearly the same proportions, about 1.8 to 1, so going from one to the other
    // does not distort the picture.
    menu.cloudStartSize = {400, 222};
    menu.cloudAbsorbSize = {620, 344};
    menu.rotateCloudWhileMoving = false;
    BuildMainPanel(screen, menu);
    BuildLevelSelect(screen, menu);

    AddSceneMusic("Mahjong/Music/Lobby", 0.6f);
}

} // namespace Tavelorin::DadaradAdid
