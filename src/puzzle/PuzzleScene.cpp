/*
 * Builds the object tree of the puzzle scene in code: a systems object, the music, the game panel
 * with board, tray and HUD, the intro and the result panel. BuildPuzzleScene creates the shared
 * components first and passes them down, so each builder can store the objects it makes in the
 * component that will use them. Texts that depend on the language are given as functions, which
 * are called again when the language changes. The order in which panels are added to the screen
 * decides which lies on top.
 */
#include "puzzle/PuzzleScenes.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/MahjongSession.h"
#include "mahjong/TileArt.h"
#include "mahjong/TrayFX.h"
#include "puzzle/PuzzleStyle.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/TrayUI.h"
#include "puzzle/screen/DadaradAdidRuntime.h"
#include "puzzle/screen/LevelResultUI.h"
#include "puzzle/screen/MahjongMusicPlayer.h"
#include "puzzle/screen/ScoreLabels.h"
#include "puzzle/screen/UiRoot.h"
#include "puzzle/story/StoryPacks.h"
#include "puzzle/story/StoryTable.h"
#include "puzzle/story/TileStore.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace PuzzleStyle;

// The phrases give their text in Russian, English and Turkish, in this order. {0} takes the stage
// number and {1} the number of stages.
constexpr Phrase StageOfCount{"Этап {0} из {1}", "Stage {0} of {1}", "Bölüm {0} / {1}"};
constexpr Phrase Combo{"КОМБО x", "COMBO x", "KOMBO x"};
constexpr Phrase Cleared{"Этап пройден", "Stage Cleared", "Bölüm Tamamlandı"};
constexpr Phrase TrayFull{"Лоток полон", "The Tray Is Full", "Tepsi Doldu"};
constexpr Phrase TrayFullHint{"Четыре разные плитки не оставили места для пары. Попробуйте новую раскладку.",
                              "Four different tiles left no room for a pair. Try again with a fresh deal.",
                              "Dört farklı taş, çifte yer bırakmadı. Yeni bir dizilişle tekrar dene."};
constexpr Phrase Next{"Дальше", "Next", "Sonraki"};
constexpr Phrase Retry{"Заново", "Retry", "Tekrar"};

// Tints both full-screen veils: at 0.15 alpha behind the intro scroll and at 0.5 behind the result
// window.
constexpr Color Dusk = Color::FromHex(0x050c0e);
constexpr Vec2 TraySize{560, 190};
// Two buttons with the row's spacing of 40 take 330 + 40 + 330 = 700 of its 800 units; three would
// take 1070.
constexpr Vec2 ResultButtonSize{330, 104};

/// The words about the launched stage. They follow the language, which the player may change at any time.
struct StageCaption {
    Wording Level, Stage, Title, Description;
};

// Numbers count from 1 and are clamped to the list: in a list of 10, number 0 gives the first item
// and 12 the last. The list must hold at least one item and outlive the returned reference.
const auto& Nth(const auto& items, int number) { return items[Clamp(number, 1, std::ssize(items)) - 1]; }

// Reads the launched level and stage once, at the call. The wordings keep copies of what they
// need, so later calls change only the language and not the stage.
StageCaption CaptionOfLaunch() {
    const StoryLevel& level = Nth(StoryLevels(), MahjongSession::StoryLevel());
    const int number = MahjongSession::StoryStage();
    const StoryStage& stage = Nth(level.Stages, number);
    // Captured by value, because the wording is called long after this function has returned.
    // Stage 2 of a level with 5 stages reads "Stage 2 of 5" in English.
    const Wording place = [number, count = level.Stages.size()] {
        return Compose(StageOfCount.Current(), number, count);
    };
    // The values fill the members of StageCaption by position. All four have the same type, so a
    // swapped pair would still compile and show the wrong text.
    return {Words(level.Name), place, Words(stage.Title), Words(stage.Description)};
}

// Takes a one-line label from AddText and lets it wrap. The size range set there still holds, so
// long text may shrink from 46 to 23.
Label& AddParagraph(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color, Wording wording) {
    Label& label = AddText(parent, std::move(name), position, size, 46, color, std::move(wording));
    label.Bold = false;
    label.Wrap = true;
    return label;
}

/// Score and combo at the top left, the stage at the top right; the settings gear takes the gap beside the latter.
SceneObject& BuildHud(SceneObject& parent) {
    // The board switches this layer off when a build begins and on again once the tiles are laid.
    SceneObject& hud = AddLayer(parent, "Hud");

    SceneObject& scorePlate = AddPicture(hud, "ScorePlate", "Plate", {}, {});
    // Offsets run from the named corner, x to the right and y upwards, so a plate at the right
    // edge needs a negative x to move inwards.
    scorePlate.Place(Align::TopLeft, {40, -38}, {380, 98});
    ScoreUI& score = scorePlate.Add<ScoreUI>();
    // The label gets no wording of its own, since that would overwrite the score at each change of
    // language. Only the prefix follows the language.
    score.scoreText = AddText(scorePlate, "Score", {}, {336, 76}, 52, Palette::GoldLight);
    FollowLanguage(score, [&score] { score.prefix = GameLocalization::Format("mahjong.score", ""); });

    ComboUI& combo = scorePlate.Add<ComboUI>();
    // Hangs just below the plate: the plate ends at 98 / 2 = 49 under its centre, and the heading
    // begins at 84 - 32 = 52.
    combo.comboText = AddHeading(scorePlate, {0, -84}, {380, 64}, 46, nullptr);
    FollowLanguage(combo, [&combo] { combo.comboPrefix = Combo.Current(); });

    SceneObject& stagePlate = AddPicture(hud, "StagePlate", "Plate", {}, {});
    stagePlate.Place(Align::TopRight, {-40, -38}, {310, 98});
    AddText(stagePlate, "Level", {0, 18}, {274, 46}, 36, Palette::GoldLight, CaptionOfLaunch().Level);
    AddText(stagePlate, "Stage", {0, -21}, {274, 38}, 29, Palette::Ivory, CaptionOfLaunch().Stage).Bold = false;
    return hud;
}

TrayUI& BuildTray(SceneObject& trayArea) {
    // The slots centre on the tray's pivot, which the layout moves to the top edge of the area: hence a child.
    TrayUI& tray = AddLayer(trayArea, "Tray").Add<TrayUI>();
    tray.tileSize = {TileArt::Width, TileArt::Height};
    tray.useTrayHeightAsTileHeight = false;
    // No pair resolves until a flight's trail has faded, so a short one keeps up with quick fingers.
    TrayFX::AddTo(tray.Object()).tracerFadeTime = 0.05f;
    return tray;
}

Board& BuildBoard(SceneObject& boardArea) {
    // The board component stands on an object outside the screen. Its tiles go under TilesRoot,
    // which the board scales and moves to fit the area.
    Board& board = SceneObject::Create("Board").Add<Board>();
    board.boardArea = boardArea;
    board.root = boardArea.CreateChild("TilesRoot");
    // Only the side padding is dropped; paddingY keeps its default of 20 above and below.
    board.paddingX = 0;
    // Lets a small layout grow to one and a half times its drawn size, where the default would
    // stop at 1.
    board.maxFitScale = 1.5f;
    board.lightPerLayer = 0.08f;

    // Faces touch and hide each other's sides; each layer stands on the faces of the one below.
    LayoutBuilder& layout = board.Object().Add<LayoutBuilder>();
    // A tile's picture includes its sides, so the gap is negative and neighbours overlap by the
    // difference. With a picture 100 wide and a face of 90, say, the gap would be -10.
    layout.gapX = TileArt::FaceWidth - TileArt::Width;
    layout.gapY = TileArt::FaceHeight - TileArt::Height;
    layout.layerShiftX = -TileArt::DepthX;
    layout.layerShiftY = -TileArt::DepthY;
    board.layout = layout;
    return board;
}

// Returns the inner layer, which holds the board area and the HUD and which the result screen
// needs. The tray hangs beside that layer, directly under the panel.
SceneObject& BuildGamePanel(SceneObject& screen, DadaradAdidRuntime& runtime) {
    SceneObject& panel = AddLayer(screen, "GamePanel");
    SceneObject& gameplay = AddLayer(panel, "GameplayUIRoot");
    // Starts without a picture; the board sets the one of the stage. It belongs to the screen and
    // not to the panel, which UiRoot takes as its safeRoot.
    Image& background = AddBackground(screen, "Background", {});
    // The panel was added earlier and would otherwise be covered by the background.
    background.Object().SendToBack();

    UiRoot& ui = screen.Add<UiRoot>();
    ui.safeRoot = panel;
    ui.boardArea = gameplay.CreateChild("BoardArea");
    // The tray stays in view behind the result: the last pair clashes to its end, and a loss shows its cause.
    ui.trayArea = AddPicture(panel, "TrayArea", "Tray", {}, TraySize);
    ui.trayTopOffset = 20;
    ui.gapBetweenTrayAndBoard = ui.topPadding = 0;

    // Both areas must be assigned before this point, as the two builders dereference them.
    Board& board = BuildBoard(*ui.boardArea);
    board.tray = BuildTray(*ui.trayArea);
    board.gameplayHudRoot = BuildHud(gameplay);
    board.gameplayBackgroundImage = background;
    runtime.board = board;
    runtime.gamePanel = panel;
    return gameplay;
}

void BuildIntro(SceneObject& screen, DadaradAdidRuntime& runtime) {
    SceneObject& panel = AddImage(screen, "IntroPanel", Dusk.WithAlpha(0.15f)).Object();
    panel.Stretch();
    panel.Add<CanvasGroup>();
    runtime.introPanel = panel;

    SceneObject& scroll = AddPicture(panel, "Scroll", "Scroll", {0, 90}, {1300, 740});
    // One label shows two wordings, so it gets a function that calls both and joins the results
    // anew for each language.
    AddText(scroll, "Caption", {0, 128}, {900, 48}, 34, Palette::Jade,
            [caption = CaptionOfLaunch()] { return caption.Level() + "  ·  " + caption.Stage(); });
    runtime.introTitleText = AddText(scroll, "Title", {0, 44}, {980, 116}, 88, Lacquer, CaptionOfLaunch().Title);
    runtime.introDescriptionText =
        AddParagraph(scroll, "Description", {0, -150}, {960, 190}, Ink, CaptionOfLaunch().Description);
    runtime.continueButton =
        AddTextButton(panel, "ContinueButton", "RedButton", {0, -370}, {440, 116}, Words("common.continue"));
}

void BuildResultPanel(SceneObject& screen, SceneObject& gameplay) {
    // The component lives outside the panel that it controls, so hiding the panel does not touch
    // it. The board finds it by searching the scene.
    SceneObject& host = SceneObject::Create("LevelResult");
    host.Add<AudioSource>();
    LevelResultUI& result = host.Add<LevelResultUI>();
    result.gameplayUiRoot = gameplay;
    result.winSprite = Picture("WinWindow");
    result.loseSprite = Picture("LoseWindow");
    result.winClip = Resources::LoadSound("Mahjong/Sounds/Win");
    result.loseClip = Resources::LoadSound("Mahjong/Sounds/Lose");

    SceneObject& panel = AddLayer(screen, "LevelResultPanel");
    result.panelRoot = panel;
    result.darkOverlay = AddImage(panel, "DarkOverlay", Dusk.WithAlpha(0.5f));
    result.darkOverlay->Object().Stretch();
    SceneObject& window = AddPicture(panel, "BG", "WinWindow", {0, -56}, {960, 800});
    // The window's own image is handed over, so one window can serve for both sprites set above.
    result.resultImage = window.Get<Image>();

    result.winCaption = AddHeading(window, {0, 52}, {780, 110}, 78, Words(Cleared)).Object();
    result.scoreText = AddText(window, "ScoreText", {0, -76}, {780, 76}, 60, Palette::Ivory);
    result.rewardText = AddText(window, "RewardText", {0, -146}, {780, 64}, 48, Palette::GoldLight);
    // A layer of its own keeps the heading and the hint together, so both can be switched as one.
    // It shares its place with the win caption, so only one of the two should be visible.
    result.loseCaption = AddLayer(window, "LoseCaption");
    AddHeading(*result.loseCaption, {0, 52}, {780, 110}, 78, Words(TrayFull));
    AddParagraph(*result.loseCaption, "Hint", {0, -108}, {760, 130}, Palette::Ivory, Words(TrayFullHint));

    SceneObject& row = window.CreateChild("Buttons");
    row.Centre({0, -262}, {800, ResultButtonSize.Y});
    HorizontalLayout& layout = row.Add<HorizontalLayout>();
    layout.Spacing = 40;
    layout.ChildAlignment = Align::Centre;
    // The row only positions the buttons; they keep ResultButtonSize instead of being stretched to
    // fill it.
    layout.ControlWidth = layout.ControlHeight = layout.ExpandWidth = false;
    result.btnMenu = AddTextButton(row, "BtnMenu", "JadeButton", {}, ResultButtonSize, Words("settings.menu"));
    result.btnNext = AddTextButton(row, "BtnNext", "RedButton", {}, ResultButtonSize, Words(Next));
    result.btnRetry = AddTextButton(row, "Retry", "RedButton", {}, ResultButtonSize, Words(Retry));
}

} // namespace

void BuildPuzzleScene() {
    SceneObject& screen = CreateScreen();

    SceneObject& systems = SceneObject::Create("Systems");
    // The board is given no store, so it searches for this one when it builds.
    FillWithStory(systems.Add<TileStore>());
    // The board reaches the score and the combo through their static instances, not through
    // references set here.
    systems.Add<ScoreSystem>();
    systems.Add<ComboSystem>();
    DadaradAdidRuntime& runtime = systems.Add<DadaradAdidRuntime>();

    SceneObject& music = SceneObject::Create("LevelMusic");
    music.Add<AudioSource>();
    runtime.musicPlayer = music.Add<MahjongMusicPlayer>();
    runtime.musicPlayer->volume = 0.5f;

    // The panels are added from back to front: the intro covers the game, and the result lies over
    // both.
    SceneObject& gameplay = BuildGamePanel(screen, runtime);
    BuildIntro(screen, runtime);
    BuildResultPanel(screen, gameplay);
}

} // namespace Tavelorin::DadaradAdid
