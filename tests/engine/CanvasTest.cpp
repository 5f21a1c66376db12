/*
 * Drives the user interface as a player would, through posted pointer and key events and engine
 * steps, and checks hit testing, clicks, drags, layout, scrolling and text fields. The fixture's
 * canvas maps one unit to one pixel, so expected boxes can be worked out by hand. Events take
 * effect when the engine steps; the player's helpers are used without an explicit step.
 */
#include "engine/core/Time.h"
#include "engine/ui/Interaction.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Tavelorin {

// Googletest finds this by the namespace of Box, so it cannot move into the unnamed namespace
// below, where that lookup does not search.
void PrintTo(const Box& box, std::ostream* stream) {
    *stream << fmt::format("({}, {})-({}, {})", box.Min.X, box.Min.Y, box.Max.X, box.Max.Y);
}

namespace {

/// A canvas of one unit a pixel.
struct CanvasTest : EngineTest {
    SceneObject& canvas = CreateCanvas("Canvas", {}, 0).Object();

    // The image is fully transparent and still takes hits, since hit testing goes by its
    // rectangle.
    static SceneObject& Square(SceneObject& parent, std::string name, Vec2 position = {}) {
        SceneObject& square = AddImage(parent, std::move(name), Color::Clear).Object();
        square.Position = position;
        return square;
    }
    // The offset is from the middle of the screen, and an empty string means that nothing was hit.
    static std::string HitAt(Vec2 offset = {}) {
        const SceneObject* hit = Interaction::HitTest(Screen::Size() / 2 + offset);
        return hit ? hit->Name : "";
    }
};

TEST_F(CanvasTest, RectanglesAreValidAtOnceAndAMoveCanKeepThem) {
    SceneObject& scaled = CreateCanvas("Scaled", {1920, 1440}, 1).Object();
    scaled.SetActive(false);
    SceneObject& bar = scaled.CreateChild("Bar");
    // At a height of 1440 on a 720 pixel screen one unit is half a pixel. The bar spans 3200 - 100
    // - 300 = 2800 units, or 1400 pixels, and its height is 720 - 20 = 700 units, or 350 pixels.
    // No step runs first and the canvas is inactive, so the bounds must be worked out on request.
    bar.Stretch(Align::Left, Align::TopRight, {100, 20, 300, 0});
    EXPECT_EQ(scaled.ActualSize(), Vec2(3200, 1440));
    EXPECT_EQ(bar.WorldBounds(), Box::At(50, 360, 1400, 350));

    // The new parent has another scale, so size and position have to be converted for the bounds
    // to stay.
    bar.SetParent(&canvas, Keep::WorldPlacement);
    EXPECT_EQ(bar.WorldBounds(), Box::At(50, 360, 1400, 350));
}

TEST_F(CanvasTest, TheTopmostEnabledGraphicTakesTheHit) {
    Square(canvas, "low");
    SceneObject& high = Square(canvas, "high");
    EXPECT_EQ(HitAt(), "high");
    // A mirrored object still covers its area, but a scale of zero leaves none, and the hit falls
    // through to the object below.
    high.Scale = {-1, 1};
    EXPECT_EQ(HitAt(), "high");
    high.Scale = {0, 1};
    EXPECT_FALSE(high.ContainsWorldPoint({}));
    EXPECT_EQ(HitAt(), "low");
    high.Scale = {1, 1};
    high.Add<CanvasGroup>().BlocksHits = false;
    EXPECT_EQ(HitAt(), "low");

    // Both canvases have order 0, and the one made later wins.
    SceneObject& tie = Square(CreateCanvas("Tie", {}, 0).Object(), "tie");
    EXPECT_EQ(HitAt(), "tie");
    Canvas& nested = Square(canvas, "nested").Add<Canvas>();
    // With its own order of 1 the nested canvas rises above "tie", although its parent canvas lies
    // below it.
    nested.OverrideSorting = true;
    nested.SortingOrder = 1;
    EXPECT_EQ(HitAt(), "nested");
    nested.Object().Get<Image>()->SetEnabled(false);

    Square(tie, "overhang", {60, 0});
    EXPECT_EQ(HitAt({100, 0}), "overhang");
    // The clip cuts the part of the child that hangs over, while the clipping object itself can
    // still be hit.
    tie.Add<ClipRect>();
    EXPECT_EQ(HitAt({100, 0}), "");
    EXPECT_EQ(HitAt(), "tie");
}

TEST_F(CanvasTest, AClickBubblesWorksWhilePausedAndMayDestroyItsButton) {
    Time::SetScale(0);
    Button& button = AddButton(canvas, "Button", {});
    Square(button.Object(), "Icon");
    int clicks = 0;
    // Adds 1 only if the button is already selected when its handler runs. The button is destroyed
    // inside its own event, so nothing may touch it after the handlers return.
    button.Clicked.Add([&] {
        clicks += Interaction::Selected() == &button.Object();
        button.Object().Destroy();
    });

    // The group sits on the canvas, above the button, yet it decides whether the button reacts.
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    group.Interactable = false;
    Tap("Icon");
    EXPECT_EQ(clicks, 0);
    group.Interactable = true;
    Tap("Icon");
    EXPECT_EQ(clicks, 1);
}

struct DragProbe : Component, DragHandler, DropHandler, ClickHandler {
    // Shared by all probes, so that calls on different objects are recorded in one order; it
    // outlives a test and must be cleared before use.
    static inline std::string Trace;
    void OnDragBegin(PointerEvent&) override { Trace += "begin " + Name(); }
    void OnDrop(PointerEvent& pointer) override { Trace += ", " + pointer.Dragged->Name + " on " + Name(); }
    void OnDragEnd(PointerEvent&) override { Trace += ", end;"; }
    void OnPointerClick(PointerEvent&) override { Trace += "click;"; }
};

TEST_F(CanvasTest, ADragCancelsTheClickAndDropsBeforeItEnds) {
    Square(canvas, "a").Add<DragProbe>();
    DragProbe::Trace.clear();
    Square(canvas, "b", {200, 0}).Add<DragProbe>();
    const Vec2 start = Player::Aim("a");
    // Moving 4 pixels is still a click. At 30 it is a drag, which drops on its own object and
    // gives no click even though it ends there; at 200 it drops on "b".
    for (const float distance : {4.f, 30.f, 200.f}) GetPlayer().Drag(start, start + Vec2(distance, 0));
    EXPECT_EQ(DragProbe::Trace, "click;begin a, a on a, end;begin a, a on b, end;");
}

TEST_F(CanvasTest, ALostPointerOrASecondPressEndsADragWithoutADrop) {
    using enum InputEvent::Kind;
    Square(canvas, "a").Add<DragProbe>();
    const Vec2 start = Player::Aim("a"), moved = start + Vec2(30, 0);
    // After a lost pointer the release does nothing. A second press ends the drag and begins a new
    // press, so the same release then counts as a click.
    for (const auto& [interruption, trace] :
         {std::pair(PointerLost, "begin a, end;"), std::pair(PointerDown, "begin a, end;click;")}) {
        DragProbe::Trace.clear();
        // The whole sequence is queued before one step, so the events of a single frame must be
        // handled one by one and in order.
        Input::Post({PointerDown, start});
        for (const auto kind : {PointerMove, interruption, PointerUp}) Input::Post({kind, moved});
        Step();
        EXPECT_EQ(DragProbe::Trace, trace);
    }
}

TEST_F(CanvasTest, AColumnSharesItsRoomAndFitsItsContent) {
    SceneObject& column = canvas.CreateChild("Column");
    column.Place(Align::BottomLeft, {}, {200, 500});
    VerticalLayout& layout = column.Add<VerticalLayout>();
    layout.Padding = Edges::All(10);
    layout.Spacing = 20;
    layout.ExpandHeight = false;
    Square(column, "fixed").Add<LayoutHint>().Preferred.Y = 60;
    Square(column, "hidden").SetActive(false);
    LayoutHint& filler = Square(column, "filler").Add<LayoutHint>();
    filler.Min.Y = 30;
    filler.Flexible.Y = 1;

    Layout::Rebuild(column);
    // From the top, 500 - 10 - 60 = 430. The filler gets what is left, 500 - 20 - 60 - 20 = 400;
    // the hidden child takes neither room nor spacing.
    EXPECT_EQ(column.Find("fixed")->WorldBounds(), Box::At(10, 430, 180, 60));
    EXPECT_EQ(filler.Object().WorldBounds(), Box::At(10, 10, 180, 400));
    // The fitted height counts the filler at its minimum: 10 + 60 + 20 + 30 + 10 = 130.
    column.Add<ContentFitter>();
    Step();
    EXPECT_EQ(column.Height(), 130);
}

TEST_F(CanvasTest, AGridScrollsToItsEndsAndNoFurther) {
    ScrollView& view = AddScrollView(canvas, "View");
    // Three cells of 100 and two gaps of 5 fill the width of 310 exactly, so square 4 is in the
    // second row and second column.
    view.Object().Place(Align::BottomLeft, {}, {310, 200});
    view.Content->Add<GridLayout>().Spacing = {5, 0};
    view.Content->Add<ContentFitter>();
    for (int index = 0; index < 14; ++index) Square(*view.Content, std::to_string(index));
    Step();
    EXPECT_EQ(view.Content->Find("4")->WorldBounds(), Box::At(105, 0, 100, 100));

    // Fourteen squares make five rows, 500 high in a view of 200. The drag of 680 must therefore
    // stop after 300, with the last row on the lower edge.
    GetPlayer().Drag({50, 20}, {50, 700});
    EXPECT_EQ(view.Content->Find("13")->WorldBounds(), Box::At(105, 0, 100, 100));
    // The wheel acts where the pointer is, so the pointer returns into the view first.
    Input::Post({InputEvent::Kind::PointerMove, {50, 50}});
    Input::Post({InputEvent::Kind::Wheel, {0, 99}});
    Step();
    EXPECT_EQ(view.Fraction(), 1);
}

TEST_F(CanvasTest, AFieldFiltersLimitsMasksAndSubmits) {
    InputField& field = AddInputField(canvas, "Field", "Name", 24);
    std::vector<std::string> events;
    field.Changed.Add([&](const std::string& text) { events.push_back(text); });
    field.Submitted.Add([&] { events.push_back("submitted"); });
    field.CharacterLimit = 4;

    Tap("Field");
    // The emoji counts as two units and would make five, so it is refused whole and raises no
    // change.
    GetPlayer().Type("<b>😀");
    EXPECT_EQ(field.TextLabel->PlainText(), "<b>");
    // The caret moves in front of ">" and the "b" is deleted.
    for (const Key key : {Key::Left, Key::Backspace}) GetPlayer().Press(key);
    // The new kind filters only what is typed from now on: "x" is dropped, "7" goes in at the
    // caret and the brackets stay.
    field.Kind = InputField::Content::WholeNumber;
    GetPlayer().Type("x7");
    GetPlayer().Press(Key::Enter);
    field.Kind = InputField::Content::Masked;
    // The limit applies here too, hence four dots, but no event is raised.
    field.SetTextSilently("secret");

    EXPECT_THAT(events, ElementsAre("<b>", "<>", "<7>", "submitted"));
    EXPECT_EQ(field.TextLabel->Text, "••••");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(CanvasTest, AWholeNumberHasItsSignInFrontOnly) {
    InputField& field = AddInputField(canvas, "Field", "", 24);
    field.Kind = InputField::Content::WholeNumber;
    Tap("Field");
    // The minus after 1 is dropped, giving "12". At the front one minus is taken and the second
    // refused, giving "-312"; then the 4 may not go before the sign.
    for (const char* typed : {"1-2", "--3", "4"}) {
        GetPlayer().Type(typed);
        GetPlayer().Press(Key::Home);
    }
    EXPECT_EQ(field.Text(), "-312");
}

TEST_F(CanvasTest, TheCaretStaysInViewBehindTrailingBlanks) {
    InputField& field = AddInputField(canvas, "Field", "", 24);
    Tap("Field");
    // Trailing blanks must count towards the caret's position, and the text must scroll to keep it
    // inside the field.
    GetPlayer().Type("a" + std::string(30, ' '));
    EXPECT_TRUE(field.Object().ContainsWorldPoint(Scenes::FindObject("Caret")->WorldPosition()));
}

} // namespace
} // namespace Tavelorin
