/*
 * Builds the Okey table in code: the seats with their racks and discard piles, the deck, the
 * indicator, the controls, the discard viewer and the win panel. TableBuilder first creates the
 * stage and one game object that carries the turn manager, dealer, round flow, lights and rack
 * gate, then makes the visible parts and stores references between them. The order in Build
 * matters, since later steps read what earlier ones set, such as the discard root and the list of
 * seats.
 */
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
#include "shell/Palette.h"
#include "shell/SceneMusic.h"

namespace Tavelorin::DuveZuva {
namespace {

/// Who sits at a seat, and where their things lie. Play goes anticlockwise, and each pile lies between its owner and
/// the next seat.
struct SeatPlace {
    Phrase Name;
    Phrase PileHint;
    // Plate, Rack and Pile are measured from the middle of the stage, with y upwards.
    Vec2 Plate;
    Vec2 Rack;
    // In degrees. It turns the wood with the rack inside it; plate and pile stay upright.
    float RackRotation;
    Vec2 Pile;
};

// Indexed by seat number: 0 is the player at the bottom, then come right, top and left. The pile
// of seat 0, at x 705, therefore lies between the player and seat 1.
constexpr std::array<SeatPlace, SeatCount> SeatPlaces{{
    {{"Вы", "You", "Sen"}, {"сбрасывайте сюда", "discard here", "buraya at"}, {0, -166}, {0, -375}, 0, {705, -110}},
    {{"Айла", "Ayla", "Ayla"},
     {"сброс Айлы", "Ayla's discards", "Ayla'nın attıkları"},
     {715, 190},
     {895, 160},
     90,
     {500, 390}},
    {{"Кемаль", "Kemal", "Kemal"},
     {"сброс Кемаля", "Kemal's discards", "Kemal'in attıkları"},
     {60, 386},
     {0, 490},
     180,
     {-500, 390}},
    {{"Дениз", "Deniz", "Deniz"},
     {"можно взять отсюда", "you may take this", "buradan alabilirsin"},
     {-715, 190},
     {-895, 160},
     -90,
     {-705, -110}},
}};

constexpr Vec2 TableCentre{0, 120};
constexpr Vec2 PileSize{140, 176};
constexpr Vec2 ControlSize{232, 78};
// The same height as the player's plate, which the buttons flank: the plate ends at x 102, and the
// nearest button, centred at 236 and 232 wide, starts at 120.
constexpr float ControlRowY = -166;
constexpr Vec2 PlateSize{204, 62};
constexpr Vec2 PortraitSize{112, 112};
constexpr float HintSize = 26;

constexpr Phrase DeckHint{"тяните на подставку", "drag to your rack", "ıstakana sürükle"};
constexpr Phrase IndicatorHint{"окей на 1 старше", "the okey is one higher", "okey bir üstüdür"};
constexpr Phrase EmptyDeckHint{"Пусто. Потяните: ничья", "Empty. Drag to end", "Bitti. Bitirmek için sürükle"};
constexpr Phrase SortHint{"сортировать", "sort", "sayı ya da renk"};
constexpr Phrase PairsHint{"разложить по парам", "lay out pairs", "çiftleri yan yana"};
constexpr Phrase DeclareHint{"объявить пары", "declare pairs", "çift ilan et"};
constexpr Phrase ViewerHint{"сброс (при парах)", "discards (pairs only)", "çifte gidince açılır"};
constexpr Phrase CloseViewerHint{"нажмите рядом с окном, чтобы закрыть", "tap beside the window to close it",
                                 "kapatmak için pencerenin dışına dokun"};
constexpr Phrase NewRound{"Новая партия", "New round", "Yeni el"};

OkeyTileInstance& CreateTileTemplate(TileColor color, int number) {
    const bool isJoker = color == TileColor::Joker;
    // Names both the object and its picture, so it must match a sprite under "Okey/Tiles". A
    // joker's number is left out.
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
    // A negative inset reaches past the parent: round a 204 x 62 plate the light measures 236 x
    // 94. This replaces the empty size passed above.
    light.Stretch(Edges::All(-Reach));
    return light;
}

// Both lines sit above the frame, whose top edge is at 88: the word is centred at 152, and the
// hint, 34 high, reaches down to 99.
void AddPileCaption(SceneObject& frame, const char* word, Phrase hint) {
    AddHeading(frame, "Caption", word, 36, {0, 152}, {250, 44});
    AddHint(frame, hint, HintSize, {0, 116}, {270, 34});
}

/// The tag beside the name is how the result panel calls the seat.
SceneObject& AddNamePlate(SceneObject& seat, int index) {
    SceneObject& plate = AddPicture(seat, "Plate", "Plate", SeatPlaces[index].Plate, PlateSize);
    Translate(AddHeading(plate, "Caption", "", 34, {-20, 2}, {140, PlateSize.Y}), SeatPlaces[index].Name);
    AddLabel(plate, "Tag", fmt::format("P{}", index), 24, Palette::Parchment).Object().Centre({70, 0}, {50, 30});
    return plate;
}

/// Above the plate or, for the seat across the table, where there is no room above, beside it.
void AddPortrait(SceneObject& plate, int index) {
    // Half of both sizes plus a gap of 12, which gives (170, 99). The seat across the table uses
    // the first number, to the left; the others use the second.
    const Vec2 apart = (PlateSize + PortraitSize) / 2 + Vec2::All(12);
    const Vec2 position = index == SeatCount / 2 ? Vec2(-apart.X, -8) : Vec2(0, apart.Y);
    SceneObject& frame = AddPicture(plate, "PortraitFrame", "Plate", position, PortraitSize);
    AddPicture(frame, "Portrait", fmt::format("Rival{}", index), {}, PortraitSize - Vec2::All(16));
}

/// Builds the table from the felt upwards, and wires each part to the dealer and the turn manager.
class TableBuilder {
public:
    void Build() {
        AddPicture(stage, "Medallion", "Medallion", TableCentre, {470, 470});
        turns.Table = dealer.Table = AddTileSet();
        dealer.TurnManager = flow.TurnManager = lights.TurnManager = turns;
        dealer.CanvasRoot = stage.Root();
        // AddDiscardPile hangs its frames from this root, so it must be set before the seats are
        // added.
        dealer.DiscardPileRoot = AddLayer(stage, "DiscardPiles");
        flow.Dealer = dealer;

        for (int index = 0; index < SeatCount; ++index) AddSeat(index);
        // AddSeat fills the list, so the dealer takes it only after the loop.
        dealer.Seats = turns.Seats;
        AddDeck();
        AddIndicator();
        AddControls();
        AddWinPanel();
    }

private:
    // Makes one template for each colour and number, colour by colour, and a single joker at the
    // end.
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
        // Set before AddRack, which reads it to choose the place, the picture and the rack's name.
        seat.SeatIndex = index;
        seat.RackBoard = AddRack(seat);
        seat.DiscardPile = AddDiscardPile(index);
        turns.Seats.push_back(seat);

        SceneObject& plate = AddNamePlate(object, index);
        lights.SeatLights[index] = AddLight(plate);
        // The player's own seat gets neither portrait nor bot. Whatever every seat needs belongs
        // above this line.
        if (index == turns.LocalSeatIndex) return;
        AddPortrait(plate, index);
        object.Add<OkeyBotController>();
    }

    OkeyRackBoard& AddRack(OkeyPlayerSeat& seat) {
        const SeatPlace& place = SeatPlaces[seat.SeatIndex];
        const char* picture = seat.SeatIndex == turns.LocalSeatIndex ? "Rack" : "RivalRack";
        SceneObject& wood = AddPicture(seat.Object(), "Wood", picture, place.Rack, OkeySprite(picture).Size());
        wood.Rotation = place.RackRotation;

        SceneObject& holder = wood.CreateChild("RackHolder");
        OkeyRackBoard& rack = holder.CreateChild(fmt::format("Rack{}", seat.SeatIndex)).Add<OkeyRackBoard>();
        // The holder takes its size from the rack's grid, so it is centred only after its child
        // exists.
        holder.Centre({0, 6}, rack.GridSize());
        rack.TurnManager = turns;
        rack.OwnerSeat = seat;
        gate.AllRacks.push_back(rack.Object());
        return rack;
    }

    // The caption depends on who uses the pile. The player discards onto their own, so it gets the
    // drop zone; the seat before them, (3 + 1) % 4 = 0, leaves tiles they may take; the other
    // piles get only a hint under the frame.
    OkeyDiscardPile& AddDiscardPile(int index) {
        SceneObject& frame = AddPicture(*dealer.DiscardPileRoot, fmt::format("PileFrame{}", index), "PileFrame",
                                        SeatPlaces[index].Pile, PileSize);
        lights.PileLights[index] = AddLight(frame);
        const Phrase& hint = SeatPlaces[index].PileHint;
        if (index == turns.LocalSeatIndex) {
            AddPileCaption(frame, "AT", hint);
            // A drop just beside the pile counts too.
            SceneObject& zone = AddImage(frame, "DiscardZone", Color::Clear).Object();
            zone.Stretch({-50, -70, -70, 0});
            zone.Add<OkeyDiscardZone>().TurnManager = turns;
        } else if ((index + 1) % SeatCount == turns.LocalSeatIndex) {
            AddPileCaption(frame, "AL", hint);
        } else {
            AddHint(frame, hint, HintSize, {0, -112}, {250, 34});
        }

        OkeyDiscardPile& pile = AddLayer(frame, fmt::format("DiscardPile{}", index)).Add<OkeyDiscardPile>();
        pile.OwnerSeatIndex = index;
        pile.TurnManager = turns;
        return pile;
    }

    void AddDeck() {
        // Mirrors the indicator about the table's centre: the two frames are centred at (-145, 90)
        // and (145, 90).
        SceneObject& frame = AddPicture(stage, "DeckFrame", "PileFrame", TableCentre - Vec2(145, 30), PileSize);
        lights.DeckLight = AddLight(frame);
        AddPileCaption(frame, "DESTE", DeckHint);
        // The tiles cover this until the last one is gone.
        AddHint(frame, EmptyDeckHint, 22, {0, 2}, TileSize - Vec2(6, 16));

        // Created after the hint so that the tiles are drawn over it.
        SceneObject& holder = frame.CreateChild("DeckHolder");
        holder.Position = {0, 6};
        SceneObject& pile = holder.CreateChild("DrawPile");
        dealer.DrawPileRoot = pile.CreateChild("DrawPileRoot");
        dealer.DrawPileRoot->Size = PileSize;
        dealer.DrawPileView = pile.Add<OkeyDrawPile>();
        pile.Add<OkeyDrawPileDragSource>().TurnManager = turns;
    }

    void AddIndicator() {
        SceneObject& frame = AddPicture(stage, "IndicatorFrame", "PileFrame", TableCentre + Vec2(145, -30), PileSize);
        AddPileCaption(frame, "GÖSTERGE", IndicatorHint);
        dealer.IndicatorView = AddLayer(frame, "Indicator").Add<OkeyIndicatorView>();
    }

    void AddControls() {
        SceneObject& controls = AddLayer(stage, "Controls");
        const auto addButton = [&](const char* name, const char* caption, Phrase hint, float x) -> Button& {
            AddHint(controls, hint, 24, {x, ControlRowY + 56}, {ControlSize.X, 30});
            Button& button = AddTableButton(controls, name, "DarkButton", caption, {x, ControlRowY}, ControlSize);
            // That a button is unavailable shows on its caption far better than on its dark plate.
            button.TargetGraphic = LabelOf(button);
            return button;
        };

        OkeySortButton& sort = controls.Add<OkeySortButton>();
        sort.TurnManager = turns;
        addButton("BtnSort", "SIRALA", SortHint, -478).Clicked.Add(&sort, &OkeySortButton::OnClickSort);

        OkeyActionButtonsUI& actions = controls.Add<OkeyActionButtonsUI>();
        actions.TurnManager = turns;
        // These two get no click handler here; they are handed to the component, along with the
        // label for its state text.
        actions.BtnCiftDiz = addButton("BtnCiftDiz", "ÇİFT DİZ", PairsHint, -236);
        actions.BtnCifteGit = addButton("BtnCifteGit", "ÇİFTE GİT", DeclareHint, 236);
        actions.StateText = AddHeading(controls, "StateText", "", 32, {0, -58}, {700, 44});
        addButton("AtilanTaslarBtn", "ATILANLAR", ViewerHint, 478).Clicked.Add(&AddViewer(), &OkeyAtilan::Toggle);
    }

    OkeyAtilan& AddViewer() {
        // A round sees 49 discards at most.
        constexpr int Columns = 12, Rows = 5;
        // Hung from the root and not from the stage, so the layer is not held to 1920 x 1080.
        SceneObject& overlay = AddLayer(stage.Root(), "AtilanOverlay");
        OkeyAtilan& viewer = overlay.Add<OkeyAtilan>();
        viewer.Columns = Columns;
        viewer.CellSize = {76, 104};
        viewer.ContentPadding = {56, 96};
        // Twelve cells have eleven gaps, so one spacing is taken off again before the padding goes
        // on both sides. Leaving the spacing aside, that is 12 * 76 + 112 = 1024 by 5 * 104 + 192
        // = 712. The fifth row is needed: four hold 48 tiles, one short of 49.
        viewer.WindowSize =
            (viewer.CellSize + viewer.Spacing) * Vec2(Columns, Rows) - viewer.Spacing + viewer.ContentPadding * 2;

        SceneObject& window = AddImage(overlay, "Window", OkeySprite("Window")).Object();
        // 54 in from the edge, within the padding of 96, so the 60-high title and the hint
        // mirrored at the bottom stay clear of the cells.
        const float captionY = viewer.WindowSize.Y / 2 - 54;
        AddHeading(window, "Title", "ATILAN TAŞLAR", 46, {0, captionY}, {700, 60});
        AddHint(window, CloseViewerHint, HintSize, {0, -captionY}, {900, 34});
        return viewer;
    }

    void AddWinPanel() {
        SceneObject& panel = AddImage(stage, "WinPanel", OkeySprite("Window")).Object();
        panel.Centre(TableCentre, {780, 380});

        // Sits on the game object and only refers to the panel; the turn manager is given a
        // reference to it below.
        OkeyWinController& win = game.Add<OkeyWinController>();
        win.TurnManager = turns;
        win.WinPanel = panel;
        win.WinText = AddHeading(panel, "WinText", "", 76, {0, 70}, {700, 120});
        win.WinText->Typeface = Fonts::Sans();
        turns.WinController = win;

        Button& restart = AddTableButton(panel, "RestartButton", "RedButton", "", {0, -80}, {400, 104});
        Translate(LabelOf(restart), NewRound);
        // The captures bind to the components themselves. Capturing `this` would leave a dangling
        // pointer, for the builder is destroyed at the end of the statement in
        // BuildOkeyTableScene, before a click can come.
        restart.Clicked.Add(&dealer, [&dealer = dealer, &flow = flow] { dealer.PrepareNewRoundAndStartFlow(&flow); });
    }

    // Members are initialised in this order, so `game` must stay above the components added to it.
    // All of them exist before Build runs.
    SceneObject& stage = CreateStage("Felt");
    SceneObject& game = SceneObject::Create("Game");
    OkeyLocalViewGate& gate = game.Add<OkeyLocalViewGate>();
    OkeyTurnManager& turns = game.Add<OkeyTurnManager>();
    OkeyDealer& dealer = game.Add<OkeyDealer>();
    OkeyRoundFlow& flow = game.Add<OkeyRoundFlow>();
    OkeyTurnLights& lights = game.Add<OkeyTurnLights>();
};

} // namespace

void BuildOkeyTableScene() {
    TableBuilder().Build();
    AddSceneMusic("Okey/Music", 0.4f);
}

} // namespace Tavelorin::DuveZuva
