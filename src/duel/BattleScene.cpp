#include "duel/BattleScene.h"

#include "duel/board/BattleBoard.h"
#include "duel/board/BattleBoardSolvability.h"
#include "duel/board/BattleTileStore.h"
#include "duel/combat/BattleBotController.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleBoardsHeightFirstLayout.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "duel/screen/BoardsTable.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "mahjong/BattleLayoutPresetService.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/TileArt.h"
#include "shell/Palette.h"
#include "shell/SceneMusic.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The canvas keeps this height, so a tall window makes it compact and then narrow.
constexpr Vec2 DesignSize{2400, 1080};
/// What the parry window needs of its own canvas, which fits it to any window.
constexpr Vec2 ParryRoom{920, 720};
/// The banners hang in the room above the boards.
constexpr Edges TableInset{.Top = 290, .Bottom = 24};
constexpr int ParrySortingOrder = 10;
/// As many as the largest layout has pairs.
constexpr std::size_t TileKinds = 12;

Sprite Art(std::string_view name) { return Resources::LoadSprite(fmt::format("Mahjong/Duel/{}", name)); }

void AddTileStore(SceneObject& services) {
    auto& store = services.Add<BattleTileStore>();
    for (std::string_view id : std::span(TileArt::Faces).first(TileKinds)) {
        auto& tile = SceneObject::CreateTemplate(std::string(id)).Add<BattleTile>();
        tile.size = {TileArt::Width, TileArt::Height};
        tile.backSprite = Resources::LoadSprite(TileArt::BackPath);
        tile.faceSprite = Resources::LoadSprite(TileArt::FacePath(id));
        store.battleTiles.push_back({std::string(id), tile});
    }
}

void AddBoard(SceneObject& table, BattleBoardSide side) {
    const std::string owner(SideName(side));
    SceneObject& area = AddImage(table, owner + "Board", Art(owner + "Mat")).Object();
    auto& board = area.Add<BattleBoard>();
    board.side = side;
    board.boardArea = area;
    board.root = area.CreateChild("Tiles");
    board.layout = area.Add<LayoutBuilder>();
    board.layout->gapX = -4;
    // The tiles fill their mat in every window.
    board.minFitScale = 0.1f;
    board.maxFitScale = 1.5f;
    area.Add<BattleBoardSolvability>();
}

void AddBoards(SceneObject& canvas) {
    SceneObject& table = AddLayer(canvas, "Table", TableInset);
    SceneObject& container = table.CreateChild("Boards");
    table.Add<BoardsTable>().container = container;

    auto& layout = container.Add<BattleBoardsHeightFirstLayout>();
    // The two fighters and the round texts share the gap.
    layout.centerGapPercent = 0.14f;
    layout.maxCenterGap = layout.centerGapPercent * DesignSize.X;
    layout.topReserved = 0;
    layout.minBoardHeight = 0;
    layout.boardAspect = 1.31f;
    for (BattleBoardSide side : BothSides) AddBoard(container, side);
}

void SkinCardsAndBars(BattleMatchController& match) {
    // A window 720 pixels high then shows each text at as many pixels as its font size says.
    match.magnification = 1.5f;
    match.battleProfilePanelImageType = ImageFit::Sliced;
    match.hpBarSprite = Art("HpBar");
    match.hpBarFillSprite = Art("HpBarFill");
    match.playerHpBarBackgroundColor = Color::White;
    // On the mat's edge, where even the smallest board's tiles do not reach.
    match.verticalBoardHpBarWidth = 32;
    match.boardHpBarInnerInset = 2;
}

void AddRoundTexts(SceneObject& canvas, BattleMatchController& match) {
    // The match hangs them from this parent's top edge, by heights that it measures from the canvas's centre.
    SceneObject& parent = canvas.CreateChild("RoundHUD");
    parent.Place(Align::Centre, Align::Top, {}, {400, 100});
    const auto addText = [&](std::string name, Color color) {
        Label& label = AddLine(parent, std::move(name));
        label.Tint = color;
        label.Bold = true;
        label.Outline = {.Width = 0.06f, .Softness = 0.06f};
        return Ref<Label>(label);
    };
    match.roundText = addText("RoundText", Palette::GoldLight);
    match.scoreText = addText("ScoreText", Color::White);
    match.stateText = addText("StateText", Palette::Ivory);
}

void AddParryWindow() {
    Canvas& canvas = CreateExpandingCanvas("ParryCanvas", ParryRoom, ParrySortingOrder);
    SceneObject& holder = canvas.Object().CreateChild("BattleParryChoiceUI");
    auto& window = holder.Add<BattleParryChoiceUI>();
    window.parryPanelSprite = Art("ParryColumn");
    window.parryHeadSprite = Art("ParryHead");
    window.parryBodySprite = Art("ParryBody");
    window.parryLegsSprite = Art("ParryLegs");
    window.hiddenColor = Color::White;
    window.neutralColor = Color::White.WithAlpha(0.34f);

    window.root = holder.CreateChild("BattleParryChoiceRoot");
    SceneObject& backing = AddLayer(*window.root, "Backing");
    AddImage(backing, "Veil", Color::Black.WithAlpha(0.55f)).Object().Size = ParryRoom * 10;
    AddImage(backing, "Frame", Art("ParryWindow")).Object().Centre({0, 5}, {880, 510});
    window.titleText = AddLine(*window.root, "Title");
    window.titleText->Tint = Palette::GoldLight;
    window.titleText->Bold = true;
}

} // namespace

void BuildBattleScene() {
    SceneObject& services = SceneObject::Create("BattleServices");
    services.Add<BattleLayoutPresetService>();
    AddTileStore(services);

    SceneObject& canvas = CreateCanvas("Canvas", DesignSize, 1).Object();
    AddBackground(canvas, "Background", Art("Backdrop"));
    AddBoards(canvas);
    AddParryWindow();
    AddSceneMusic("Mahjong/Music/Duel", 0.45f);

    SceneObject& duel = SceneObject::Create("BattleMatch");
    auto& match = duel.Add<BattleMatchController>();
    duel.Add<BattleCombatSystem>().maxOpponentHp = 100;
    match.botController = duel.Add<BattleBotController>();
    SkinCardsAndBars(match);
    AddRoundTexts(canvas, match);
}

void SurrenderCurrentBattle() {
    if (auto* match = Scenes::Find<BattleMatchController>(Search::WithInactive)) match->ForceFinishMatch(false);
}

} // namespace Tavelorin::DadaradAdid
