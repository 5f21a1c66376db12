/*
 * Builds and refreshes the screen of FallingBlocksGame. Creation first settles the canvas and its
 * elements, taking those already set, then those found by name, and building the rest; after that
 * it gathers or creates one image per board cell. From then on, drawing only changes tints and
 * texts from the state of the well, or shows an empty board while there is none.
 */
#include "blocks/FallingBlocksGame.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// By colour index: the empty cell, then the seven shapes.
constexpr std::array<Color, Shapes.size() + 1> CellColors{{
    {0.08f, 0.1f, 0.13f},
    {0, 0.8f, 0.95f},
    {0.95f, 0.83f, 0.18f},
    {0.75f, 0.3f, 0.95f},
    {0.95f, 0.48f, 0.2f},
    {0.25f, 0.45f, 0.95f},
    {0.22f, 0.82f, 0.36f},
    {0.95f, 0.22f, 0.24f},
}};
constexpr Color BoardColor{0.12f, 0.14f, 0.18f};
constexpr Color ButtonColor{0.19f, 0.6f, 0.36f};
// The lit and pressed colours are derived from ButtonColor, so changing that one value changes all
// three.
constexpr Color LitButtonColor{ButtonColor.R + 0.08f, ButtonColor.G + 0.08f, ButtonColor.B + 0.08f};
constexpr Color PressedButtonColor{ButtonColor.R * 0.85f, ButtonColor.G * 0.85f, ButtonColor.B * 0.85f, 0.85f};

/// A text of the upright screen.
struct TextPlace {
    // Serves both to look for an existing text and to name a new one, so a text built here is
    // found again by the same lookup.
    const char* Name;
    Vec2 Anchor, Offset, Size;
    float FontSize;
    Vec2 Alignment = Align::Centre;
    bool Bold = true;
};

constexpr TextPlace TitlePlace{"Title", Align::Top, {0, -84}, {520, 90}, 72};
constexpr TextPlace ScorePlace{"Score Text", Align::Bottom, {-150, 300}, {300, 52}, 34, Align::Left};
constexpr TextPlace LinesPlace{"Lines Text", Align::Bottom, {150, 300}, {300, 52}, 34, Align::Left};
constexpr TextPlace StatusPlace{"Status Text", Align::Bottom, {0, 195}, {680, 62}, 32};
constexpr TextPlace ControlsPlace{"Controls Text", Align::Bottom, {0, 35}, {860, 48}, 25, Align::Centre, false};

// Gives null both when there is no such child and when the child lacks the component. In the
// second case the callers build another child of the same name.
template <class T>
T* FindChildComponent(const SceneObject& screen, std::string_view name) {
    const SceneObject* child = screen.Find(name);
    return child ? child->Get<T>() : nullptr;
}

Label& EnsureText(SceneObject& screen, const TextPlace& place, std::string text = {}) {
    // An existing label is returned as it is; text, place and style apply only to a new one. That
    // lets a scene bring its own layout.
    if (auto* found = FindChildComponent<Label>(screen, place.Name)) return *found;
    Label& label = AddLabel(screen, place.Name, std::move(text), place.FontSize);
    label.Object().Place(place.Anchor, Align::Centre, place.Offset, place.Size);
    label.Alignment = place.Alignment;
    label.Bold = place.Bold;
    label.Wrap = false;
    return label;
}

SceneObject& EnsureBoard(SceneObject& screen) {
    if (SceneObject* found = screen.Find("Board Root")) return *found;
    SceneObject& board = AddImage(screen, "Board Root", BoardColor).Object();
    // Sized to hold the grid: 10 cells of 48, 9 gaps of 3 and a padding of 10 on both sides make
    // 527 across, and 20 rows make 1037 down.
    board.Place({0.5f, 0.59f}, Align::Centre, {}, {530, 1040});
    return board;
}

Button& EnsureStartButton(SceneObject& screen) {
    if (auto* found = FindChildComponent<Button>(screen, "Start Button")) return *found;
    // The caption stays empty here because UpdateTexts sets it, depending on whether a game has
    // been started.
    Button& button = AddButton(screen, "Start Button", {}, "", 38);
    button.Object().Place(Align::Bottom, Align::Centre, {0, 105}, {360, 82});
    ImageOf(button).Tint = ButtonColor;
    button.Colors.Normal = ButtonColor;
    button.Colors.Hovered = button.Colors.Selected = LitButtonColor;
    button.Colors.Pressed = PressedButtonColor;
    LabelOf(button).Bold = true;
    LabelOf(button).Object().Name = "Text";
    return button;
}

// Applied to the board wherever it came from, so a board supplied by a scene gets these values too
// and needs at least 527 by 1037 for all cells.
void ConfigureBoardGrid(GridLayout& grid) {
    grid.Columns = BoardWidth;
    grid.CellSize = {48, 48};
    grid.Spacing = {3, 3};
    grid.Padding = Edges::All(10);
    grid.ChildAlignment = Align::Centre;
}

} // namespace

void FallingBlocksGame::CreateEditableUiIfNeeded() {
    // The flag matters only when a canvas was set. Without one, a canvas is searched for among the
    // children or created, and its elements are filled in even with the flag off.
    if (canvas && !createEditableUiAutomatically) return;
    if (!canvas) canvas = Object().GetInChildren<Canvas>();
    if (!canvas) {
        canvas = CreateCanvas("FallingBlocks Canvas", {1080, 1920}, 0.5f);
        canvas->Object().SetParent(&Object());
    }

    SceneObject& screen = canvas->Object();
    // The title has no field of its own, as its text does not change during the game.
    EnsureText(screen, TitlePlace, "БЛОКИ");
    // Elements that were set beforehand are kept, and no lookup by name is made for them.
    if (!boardRoot) boardRoot = EnsureBoard(screen);
    if (!startButton) startButton = EnsureStartButton(screen);
    if (!scoreText) scoreText = EnsureText(screen, ScorePlace);
    if (!linesText) linesText = EnsureText(screen, LinesPlace);
    if (!statusText) statusText = EnsureText(screen, StatusPlace);
    if (!controlsText) controlsText = EnsureText(screen, ControlsPlace);
}

void FallingBlocksGame::EnsureBoardCells() {
    // Leaves `cells` empty, so DrawBoard has nothing to colour.
    if (!boardRoot) return Log::Error("[FallingBlocksGame] Board Root is missing. Give the game a board area.");
    ConfigureBoardGrid(boardRoot->GetOrAdd<GridLayout>());

    // Takes over images that already lie under the board, in child order, and stops at 200. That
    // order decides which board cell an image shows.
    for (SceneObject* child : boardRoot->Children())
        if (Image* cell = child->Get<Image>(); cell && cells.size() < BoardCellCount) cells.push_back(cell);
    // Only the shortfall is created. The cell template is optional, and GetOrAdd supplies the
    // image to a bare child or to a copy that has none.
    while (cells.size() < BoardCellCount) {
        SceneObject& cell = cellPrefab ? cellPrefab->Clone(boardRoot) : boardRoot->CreateChild({});
        cell.Name = "Cell";
        cells.push_back(cell.GetOrAdd<Image>());
    }
}

void FallingBlocksGame::DrawBoard() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Images run from the top left, while board rows count from the bottom. Index 0 is column
        // 0 of row 19, index 10 is column 0 of row 18, and index 199 is column 9 of row 0.
        const BlockCell cell{index % BoardWidth, BoardHeight - 1 - index / BoardWidth};
        // Colour indices run from 0 to 7, which is why CellColors has one entry more than there
        // are shapes.
        cells[index]->Tint = CellColors[well ? well->ColorAt(cell) : 0];
    }
}

void FallingBlocksGame::UpdateTexts() {
    SetText(scoreText, fmt::format("Счёт: {}", well ? well->Score() : 0));
    SetText(linesText, fmt::format("Линии: {}", well ? well->Lines() : 0));
    SetText(statusText, !well ? idleStatusLabel : well->IsGameOver() ? gameOverStatusLabel : playingStatusLabel);
    SetText(controlsText, controlsLabel);
    // The caption is looked up below the button each time, which also works for a button supplied
    // from outside. Once a game has been started it offers a restart, even while that game is
    // running.
    if (startButton) SetText(startButton->Object().GetInChildren<Label>(), well ? restartLabel : startLabel);
}

} // namespace Tavelorin::DadaradAdid
