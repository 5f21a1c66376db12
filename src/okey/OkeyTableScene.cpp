#include "okey/Furniture.h"
#include "okey/OkeyScenes.h"
#include "okey/controls/OkeyActionButtonsUI.h"
#include "okey/controls/OkeyAtilan.h"
#include "okey/controls/OkeyLocalViewGate.h"
#include "okey/controls/OkeySortButton.h"
#include "okey/controls/OkeyTurnLights.h"
#include "okey/rack/OkeyDiscardZone.h"
#include "okey/rack/OkeyDrawDragSource.h"
#include "okey/rack/OkeyRackBoard.h"
#include "okey/table/OkeyBotController.h"
#include "okey/table/OkeyDealer.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyDrawPile.h"
#include "okey/table/OkeyIndicatorView.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyRoundFlow.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"
#include "okey/table/OkeyWinController.h"

namespace Tavelorin::DuveZuva {
namespace {

/// Where a seat's things lie. Play goes anticlockwise, and each pile lies between its owner and the next seat.
struct SeatPlace {
    const char* Caption;
    Vec2 Plate;
    Vec2 Rack;
    float RackRotation;
    Vec2 Pile;
};

constexpr std::array<SeatPlace, SeatCount> SeatPlaces{{
    {"P0 · SEN", {0, -166}, {0, -375}, 0, {705, -110}},
    {"P1 · BOT", {735, 205}, {895, 160}, 90, {500, 390}},
    {"P2 · BOT", {0, 405}, {0, 490}, 180, {-500, 390}},
    {"P3 · BOT", {-735, 205}, {-895, 160}, -90, {-705, -110}},
}};

constexpr Vec2 TableCentre{0, 130};
constexpr Vec2 PileSize{140, 176};
constexpr Vec2 ControlSize{232, 78};
constexpr float ControlRowY = -166;

constexpr Hint DeckHint{"тяните на подставку", "drag to your rack", "ıstakana sürükle"};
constexpr Hint IndicatorHint{"окей на 1 старше", "the okey is one higher", "okey bir üstüdür"};
constexpr Hint EmptyDeckHint{"Пусто. Потяните: ничья", "Empty. Drag to end", "Bitti. Bitirmek için sürükle"};
constexpr Hint TakeHint{"можно взять отсюда", "you may take this", "buradan alabilirsin"};
constexpr Hint DiscardHint{"сбрасывайте сюда", "discard here", "buraya at"};

OkeyTileInstance& CreateTileTemplate(TileColor color, int number) {
    const bool isJoker = color == TileColor::Joker;
    const std::string name = isJoker ? "Joker" : fmt::format("{}{}", ColorName(color), number);
    SceneObject& object = SceneObject::CreateTemplate(name);
    object.Size = TileSize;
    object.Add<Image>().Tint = Color::Clear;
    OkeyTileInstance& tile = object.Add<OkeyTileInstance>();
    tile.SetTileData(color, number, isJoker, -1);
    tile.SetSprites(OkeySprite("Tiles/" + name), OkeySprite("Tiles/Back"));
    return tile;
}

SceneObject& AddLight(SceneObject& parent) {
    constexpr float Reach = 16;
    SceneObject& light = AddPicture(parent, "Light", "Halo", {}, {});
    light.Stretch(Edges::All(-Reach));
    return light;
}

void AddPileCaption(SceneObject& frame, const char* word, Hint hint) {
    AddHeading(frame, "Caption", word, 36, {0, 146}, {250, 44});
    AddHint(frame, hint, 24, {0, 112}, {250, 30});
}

/// Builds the table from the felt upwards, and wires each part to the dealer and the turn manager.
class TableBuilder {
public:
    void Build() {
        AddPicture(stage, "Medallion", "Medallion", TableCentre, {470, 470});
        turns.Table = dealer.Table = AddTileSet();
        dealer.TurnManager = flow.TurnManager = lights.TurnManager = turns;
        dealer.CanvasRoot = stage.Root();
        dealer.DiscardPileRoot = AddLayer(stage, "DiscardPiles");
        flow.Dealer = dealer;

        for (int index = 0; index < SeatCount; ++index) AddSeat(index);
        dealer.Seats = turns.Seats;
        AddDeck();
        AddIndicator();
        AddControls();
        AddWinPanel();
    }

private:
    OkeyTableModule& AddTileSet() {
        OkeyTableModule& table = SceneObject::Create("Table").Add<OkeyTableModule>();
        for (TileColor color : {TileColor::Black, TileColor::Red, TileColor::Blue, TileColor::Yellow})
            for (int number = 1; number <= HighestNumber; ++number)
                table.uniqueTilePrefabs.push_back(CreateTileTemplate(color, number));
        table.uniqueTilePrefabs.push_back(CreateTileTemplate(TileColor::Joker, 1));
        return table;
    }

    void AddSeat(int index) {
        SceneObject& object = AddLayer(stage, fmt::format("Seat{}", index));
        OkeyPlayerSeat& seat = object.Add<OkeyPlayerSeat>();
        seat.SeatIndex = index;
        seat.RackBoard = AddRack(seat);
        seat.DiscardPile = AddDiscardPile(index);
        if (index != turns.LocalSeatIndex) object.Add<OkeyBotController>();
        turns.Seats.push_back(seat);

        SceneObject& plate = AddPicture(object, "Plate", "Plate", SeatPlaces[index].Plate, {190, 62});
        lights.SeatLights[index] = AddLight(plate);
        Label& caption = AddHeading(plate, "Caption", SeatPlaces[index].Caption, 28, {}, plate.Size);
        caption.Typeface = Fonts::Sans();
    }

    OkeyRackBoard& AddRack(OkeyPlayerSeat& seat) {
        const SeatPlace& place = SeatPlaces[seat.SeatIndex];
        const char* picture = seat.SeatIndex == turns.LocalSeatIndex ? "Rack" : "RivalRack";
        SceneObject& wood = AddPicture(seat.Object(), "Wood", picture, place.Rack, OkeySprite(picture).Size());
        wood.Rotation = place.RackRotation;

        SceneObject& holder = wood.CreateChild("RackHolder");
        OkeyRackBoard& rack = holder.CreateChild(fmt::format("Rack{}", seat.SeatIndex)).Add<OkeyRackBoard>();
        holder.Centre({0, 6}, rack.GridSize());
        rack.TurnManager = turns;
        rack.OwnerSeat = seat;
        gate.AllRacks.push_back(rack.Object());
        return rack;
    }

    OkeyDiscardPile& AddDiscardPile(int index) {
        SceneObject& frame = AddPicture(*dealer.DiscardPileRoot, fmt::format("PileFrame{}", index), "PileFrame",
                                        SeatPlaces[index].Pile, PileSize);
        lights.PileLights[index] = AddLight(frame);
        if (index == turns.LocalSeatIndex) {
            AddPileCaption(frame, "AT", DiscardHint);
            // A drop just beside the pile counts too.
            SceneObject& zone = AddImage(frame, "DiscardZone", Color::Clear).Object();
            zone.Stretch({-50, -70, -70, 0});
            zone.Add<OkeyDiscardZone>().TurnManager = turns;
        } else if ((index + 1) % SeatCount == turns.LocalSeatIndex) {
            AddPileCaption(frame, "AL", TakeHint);
        } else {
            AddHeading(frame, "Caption", fmt::format("P{} → P{}", index, index + 1), 24, {0, -112}, {250, 30})
                .Typeface = Fonts::Sans();
        }

        OkeyDiscardPile& pile = AddLayer(frame, fmt::format("DiscardPile{}", index)).Add<OkeyDiscardPile>();
        pile.OwnerSeatIndex = index;
        pile.TurnManager = turns;
        return pile;
    }

    void AddDeck() {
        SceneObject& frame = AddPicture(stage, "DeckFrame", "PileFrame", TableCentre - Vec2(130, 30), PileSize);
        lights.DeckLight = AddLight(frame);
        AddPileCaption(frame, "DESTE", DeckHint);
        // The tiles cover this until the last one is gone.
        AddHint(frame, EmptyDeckHint, 22, {0, 2}, TileSize - Vec2(6, 16));

        SceneObject& holder = frame.CreateChild("DeckHolder");
        holder.Position = {0, 6};
        SceneObject& pile = holder.CreateChild("DrawPile");
        dealer.DrawPileRoot = pile.CreateChild("DrawPileRoot");
        dealer.DrawPileRoot->Size = PileSize;
        dealer.DrawPileView = pile.Add<OkeyDrawPile>();
        pile.Add<OkeyDrawPileDragSource>().TurnManager = turns;
    }

    void AddIndicator() {
        SceneObject& frame = AddPicture(stage, "IndicatorFrame", "PileFrame", TableCentre + Vec2(130, -30), PileSize);
        AddPileCaption(frame, "GÖSTERGE", IndicatorHint);
        dealer.IndicatorView = AddLayer(frame, "Indicator").Add<OkeyIndicatorView>();
    }

    void AddControls() {
        SceneObject& controls = AddLayer(stage, "Controls");
        const auto addButton = [&](const char* name, const char* caption, float x) -> Button& {
            return AddTableButton(controls, name, "DarkButton", caption, {x, ControlRowY}, ControlSize);
        };

        OkeySortButton& sort = controls.Add<OkeySortButton>();
        sort.TurnManager = turns;
        addButton("BtnSort", "SIRALA", -478).Clicked.Add(&sort, &OkeySortButton::OnClickSort);

        OkeyActionButtonsUI& actions = controls.Add<OkeyActionButtonsUI>();
        actions.TurnManager = turns;
        actions.BtnCiftDiz = addButton("BtnCiftDiz", "ÇİFT DİZ", -236);
        actions.BtnCifteGit = addButton("BtnCifteGit", "ÇİFTE GİT", 236);
        actions.StateText = AddHeading(controls, "StateText", "", 32, {0, -90}, {700, 44});

        SceneObject& overlay = AddLayer(stage.Root(), "AtilanOverlay");
        OkeyAtilan& viewer = overlay.Add<OkeyAtilan>();
        AddImage(overlay, "Window", OkeySprite("Window"));
        // A round sees 49 discards at most: five rows.
        viewer.Columns = 12;
        viewer.CellSize = {76, 104};
        viewer.ContentPadding = {56, 52};
        viewer.WindowSize =
            (viewer.CellSize + viewer.Spacing) * Vec2(12, 5) - viewer.Spacing + viewer.ContentPadding * 2;
        addButton("AtilanTaslarBtn", "ATILANLAR", 478).Clicked.Add(&viewer, &OkeyAtilan::Toggle);
    }

    void AddWinPanel() {
        SceneObject& panel = AddImage(stage, "WinPanel", OkeySprite("Window")).Object();
        panel.Centre(TableCentre, {780, 380});

        OkeyWinController& win = game.Add<OkeyWinController>();
        win.TurnManager = turns;
        win.WinPanel = panel;
        win.WinText = AddHeading(panel, "WinText", "", 76, {0, 70}, {700, 120});
        win.WinText->Typeface = Fonts::Sans();
        turns.WinController = win;

        AddTableButton(panel, "RestartButton", "RedButton", "YENİ EL", {0, -80}, {360, 104})
            .Clicked.Add(&dealer, [&dealer = dealer, &flow = flow] { dealer.PrepareNewRoundAndStartFlow(&flow); });
    }

    SceneObject& stage = CreateStage("Felt");
    SceneObject& game = SceneObject::Create("Game");
    OkeyLocalViewGate& gate = game.Add<OkeyLocalViewGate>();
    OkeyTurnManager& turns = game.Add<OkeyTurnManager>();
    OkeyDealer& dealer = game.Add<OkeyDealer>();
    OkeyRoundFlow& flow = game.Add<OkeyRoundFlow>();
    OkeyTurnLights& lights = game.Add<OkeyTurnLights>();
};

} // namespace

void BuildOkeyTableScene() { TableBuilder().Build(); }

} // namespace Tavelorin::DuveZuva
