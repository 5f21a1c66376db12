#include "duel/BattleScene.h"

#include "duel/board/BattleBoard.h"
#include "duel/board/BattleBoardSolvability.h"
#include "duel/board/BattleTileStore.h"
#include "duel/combat/BattleBotController.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleBoardsHeightFirstLayout.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "mahjong/BattleLayoutPresetService.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/TileArt.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The cards, bars and windows have fixed sizes, which read well at this scale.
constexpr Vec2 DesignSize{1600, 720};
constexpr int ParrySortingOrder = 10;
/// As many as the largest layout has pairs.
constexpr std::size_t TileKinds = 12;
constexpr Color Gold = Color::FromHex(0xf6dc8c);
constexpr Color Ivory = Color::FromHex(0xf7f0dc);

Sprite Art(std::string_view name) { return Resources::LoadSprite(fmt::format("Mahjong/Duel/{}", name)); }

SceneObject& CreateDuelCanvas(std::string name, int sortingOrder) {
    Canvas& canvas = CreateCanvas(std::move(name), DesignSize, 0, sortingOrder);
    canvas.Expand = true;
    return canvas.Object();
}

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
    area.Add<BattleBoardSolvability>();
}

void AddBoards(SceneObject& canvas) {
    SceneObject& table = canvas.CreateChild("Boards");
    table.Place({0.5f, 0.42f}, {}, DesignSize);

    auto& layout = table.Add<BattleBoardsHeightFirstLayout>();
    // The two fighters and the round texts share the gap.
    layout.centerGap = 224;
    layout.maxHorizontalPadding = 8;
    layout.bottomPadding = 14;
    layout.topReserved = 190;
    layout.boardAspect = 1.31f;
    for (BattleBoardSide side : BothSides) AddBoard(table, side);
}

void SkinCardsAndBars(BattleMatchController& match) {
    match.battleProfilePanelImageType = ImageFit::Sliced;
    match.hpBarSprite = Art("HpBar");
    match.hpBarFillSprite = Art("HpBarFill");
    match.playerHpBarBackgroundColor = Color::White;
    match.verticalBoardHpBarWidth = 24;
    match.boardHpBarInnerInset = 12;
}

void AddRoundTexts(SceneObject& canvas, BattleMatchController& match) {
    // The match hangs them from this parent's top edge, by heights that it measures from the canvas's centre.
    // Lifting it takes the longest state text over the fighters' heads.
    SceneObject& parent = canvas.CreateChild("RoundHUD");
    parent.Place(Align::Centre, Align::Top, {0, 72}, {400, 100});
    const auto addText = [&](std::string name, Color color) {
        Label& label = AddLine(parent, std::move(name));
        label.Tint = color;
        label.Bold = true;
        label.Outline = {.Width = 0.06f, .Softness = 0.06f};
        return Ref<Label>(label);
    };
    match.roundText = addText("RoundText", Gold);
    match.scoreText = addText("ScoreText", Color::White);
    match.stateText = addText("StateText", Ivory);
}

void AddParryWindow() {
    SceneObject& holder = CreateDuelCanvas("ParryCanvas", ParrySortingOrder).CreateChild("BattleParryChoiceUI");
    auto& window = holder.Add<BattleParryChoiceUI>();
    window.parryPanelSprite = Art("ParryColumn");
    window.parryHeadSprite = Art("ParryHead");
    window.parryBodySprite = Art("ParryBody");
    window.parryLegsSprite = Art("ParryLegs");
    window.hiddenColor = Color::White;
    window.neutralColor = Color::White.WithAlpha(0.34f);

    window.root = holder.CreateChild("BattleParryChoiceRoot");
    SceneObject& backing = AddLayer(*window.root, "Backing");
    AddImage(backing, "Veil", Color::Black.WithAlpha(0.55f)).Object().Size = DesignSize * 10;
    AddImage(backing, "Frame", Art("ParryWindow")).Object().Centre({0, 5}, {880, 510});
    window.titleText = AddLine(*window.root, "Title");
    window.titleText->Tint = Gold;
    window.titleText->Bold = true;
}

} // namespace

void BuildBattleScene() {
    SceneObject& services = SceneObject::Create("BattleServices");
    services.Add<BattleLayoutPresetService>();
    AddTileStore(services);

    SceneObject& canvas = CreateDuelCanvas("Canvas", 0);
    AddBackground(canvas, "Background", Art("Backdrop"));
    AddBoards(canvas);
    AddParryWindow();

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
