/*
 * Builds the wide-screen version of the falling-block game: a board on the left, a panel with
 * texts and the start button on the right. The names given to the elements are the link to
 * FallingBlocksGame, which looks them up on the canvas and builds its own upright versions of
 * those it cannot find. The score, line, status and button texts start empty because the game
 * fills them in.
 */
#include "blocks/FallingBlocksScene.h"

#include "blocks/FallingBlocksGame.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/Palette.h"
#include "shell/SceneMusic.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float BoardX = -330;
constexpr float PanelX = 290;

Label& AddPanelText(SceneObject& screen, std::string name, float y, float fontSize, Color color) {
    Label& label = AddLabel(screen, std::move(name), "", fontSize, color);
    // The height follows the font size: a 52-point text gets a box 72.8 high.
    label.Object().Centre({PanelX, y}, {520, fontSize * 1.4f});
    label.Bold = true;
    return label;
}

} // namespace

/// The game's own layout is for an upright screen. This one puts board and texts side by side, so that all rows show.
void BuildFallingBlocksScene() {
    // The reference height of 1100 leaves room for the board, which is 1046 high.
    Canvas& canvas = CreateExpandingCanvas("Canvas", {1920, 1100});
    SceneObject& screen = canvas.Object();
    AddBackground(screen, "Background", Resources::LoadSprite("Blocks/Backdrop"));
    // A little larger than the 527 by 1037 that the game's grid takes up, which leaves about 4.5
    // on each side.
    AddImage(screen, "Board Root", Resources::LoadSprite("Blocks/Well")).Object().Centre({BoardX, 0}, {536, 1046});
    AddImage(screen, "Panel", Resources::LoadSprite("Blocks/Panel")).Object().Centre({PanelX, 0}, {620, 820});

    Label& title = AddPanelText(screen, "Title", 290, 104, Palette::GoldLight);
    title.Text = "БЛОКИ";
    title.Typeface = Fonts::Serif();
    AddPanelText(screen, "Score Text", 150, 52, Palette::Parchment);
    AddPanelText(screen, "Lines Text", 75, 52, Palette::Parchment);
    AddPanelText(screen, "Status Text", -35, 40, Palette::GoldLight);

    Button& start = AddButton(screen, "Start Button", Resources::LoadSprite("Blocks/Button"), "", 44);
    start.Object().Centre({PanelX, -150}, {400, 100});
    LabelOf(start).Bold = true;

    // Wraps into two lines of two keys.
    Label& controls = AddLabel(screen, "Controls Text", "", 30, Palette::Parchment);
    // At 400 wide the box is too narrow for the whole line, unlike the 860 of the upright layout.
    // The game does not turn wrapping off here, as it does so only on labels it creates itself.
    controls.Object().Centre({PanelX, -295}, {400, 110});
    controls.LineSpacing = 30;

    FallingBlocksGame& game = SceneObject::Create("Falling Blocks").Add<FallingBlocksGame>();
    // Only the canvas and the cell template are handed over. Everything else is found by name, so
    // renaming an element above would make the game add a second one.
    game.canvas = canvas;
    // The game copies this template for each cell it has to create and tints the copies by colour
    // index.
    game.cellPrefab = SceneObject::CreateTemplate("Cell");
    game.cellPrefab->Add<Image>().Picture = Resources::LoadSprite("Blocks/Cell");

    AddSceneMusic("Blocks/Music");
}

} // namespace Tavelorin::DadaradAdid
