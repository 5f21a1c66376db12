// Every widget, tag and alphabet on one screen. Set TAVELORIN_GALLERY to a folder to keep the screenshots.

#include "engine/platform/Pictures.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Tavelorin {
namespace {

// The pixel checks at the end compare against these colours, and Ground and Jade must stay too
// dark in red to count as ink there.
constexpr Color Ground = Color::FromHex(0x12232a);
constexpr Color Jade = Color::FromHex(0x1b6b57);
constexpr Color Gold = Color::FromHex(0xf6dc8c);

/// Red at the bottom left, blue at the top right and white between, to show which way up it is drawn.
Sprite Checker() {
    const auto texture = std::make_shared<PixelTexture>(32, 32);
    // Each quarter is 16 pixels wide: (5, 5) is red, (20, 20) is blue and (5, 20) is white, as y
    // counts upwards.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            texture->Set(x, y, x / 16 != y / 16 ? Color::White : y < 16 ? Color{1, 0, 0} : Color{0, 0, 1});
    return Sprite::Whole(texture);
}

void AddAlphabets(SceneObject& canvas) {
    SceneObject& column = canvas.CreateChild("Alphabets");
    // Takes the top 28 percent of the canvas; the grid of cells ends at the same 0.72, so both
    // must change together.
    column.Stretch({0, 0.72f}, Align::TopRight, Edges::All(16));
    column.Add<VerticalLayout>();
    for (const Font* font : {Fonts::Sans(), Fonts::Rounded(), Fonts::Serif()})
        AddLabel(column, "Alphabet", "Jade sphinx 0123 «Съешь ещё булок» Çığ İşöü ⚙ ← → ↑ ↓ ∞", 50).Typeface = font;
    // Covers nested-looking input as well: the escaped brackets and the bare less-than sign are
    // text, not tags.
    AddLabel(column, "Tags",
             "<b>bold</b> <color=#f6dc8c>gold</color> <size=150%>large</size> <size=16>small</size> "
             "<mark=#a8231faa>marked</mark> &amp; &lt;b&gt; 1 < 2",
             40);
}

// Each call of `cell` makes a new grid cell, so the order of these lines is the order on screen.
void AddTextCells(const std::function<SceneObject&()>& cell) {
    // One text is long enough for three cases: it wraps at 24, has to be cut at 44 and must shrink
    // from 90 to fit.
    const std::string story = "A long sentence that does not fit on one line of its cell, nor even on three of them.";
    AddLabel(cell(), "Wrapped", story, 24).Alignment = Align::TopLeft;
    AddLabel(cell(), "Ellipsis", story, 44).Overflow = TextOverflow::Ellipsis;
    AddLabel(cell(), "AutoSize", story, 90).FitBetween(10, 90);
    AddLabel(cell(), "Outline", "Outline", 70).Outline = {Color::Black, 0.07f};
    AddLabel(cell(), "Shadow", "Shadow", 70).Shadow = {Color::Black, 0.02f, 0.14f, {0.05f, -0.07f}};
    AddLabel(cell(), "Gradient", "Shade", 80).Gradient = {Color::White, Gold, Color{1, 0, 0}, Color{1, 0.5f, 0}};
    AddLabel(cell(), "Spaced", "SPACED", 36).CharacterSpacing = 35;
}

void AddImageCells(const std::function<SceneObject&()>& cell) {
    const Sprite window = Resources::LoadSprite("Mahjong/Sprites/BattleLobbyUI/SettingsBattleWindow");
    const Sprite coin = Resources::LoadSprite("Mahjong/Sprites/Money/IxAltın");
    AddImage(cell(), "Checker", Checker());
    // Copies the sprite with a border of its own, so the slicing here does not depend on the
    // border that was loaded.
    AddImage(cell(), "Sliced", Sprite{window.Source, window.Region, Edges::All(84)}).Object().Stretch();
    Image& outlined = AddIcon(cell(), "Outlined", coin);
    outlined.Outline = {Color::Black, {4, 4}};
    outlined.Object().Stretch(Edges::All(10));
    AddBackground(cell(), "Cover", coin);

    RawImage& tiled = AddLayer(cell(), "Tiled").Add<RawImage>();
    tiled.Source = coin.Source;
    // Coordinates beyond 1 repeat the texture, six times across and three times up.
    tiled.Uv = Box::At(0, 0, 6, 3);

    SceneObject& clipping = cell();
    clipping.Add<ClipRect>();
    SceneObject& turned = AddImage(clipping, "Turned", Gold).Object();
    // Wider than its cell of 290 on purpose, so that its turned ends reach outside and the clip
    // has something to cut.
    turned.Size = {400, 60};
    turned.Rotation = 30;
    AddImage(cell(), "Faded").Object().Add<CanvasGroup>().Alpha = 0.5f;
}

void AddControlCells(const std::function<SceneObject&()>& cell) {
    const Sprite plate = Resources::LoadSprite("Mahjong/Sprites/MainSettings/BtnMainStandart");
    for (const bool interactable : {true, false}) {
        Button& button = AddButton(cell(), "Button", plate, interactable ? "Button" : "Disabled", 36);
        button.Object().Size = {260, 90};
        button.Interactable = interactable;
    }

    Toggle& toggle = AddImage(cell(), "Toggle", Ground).Object().Add<Toggle>();
    toggle.Checkmark = AddLabel(toggle.Object(), "Check", "✓", 70, Gold);
    toggle.SetOn(true);

    // The three texts show the placeholder, the masked form and a line that is wider than the
    // field of 260.
    for (const std::string text : {"", "secret", "A line too long for its field"}) {
        InputField& field = AddInputField(cell(), "Field", "Placeholder", 32);
        field.Object().Size = {260, 64};
        field.Kind = text == "secret" ? InputField::Content::Masked : InputField::Content::Any;
        field.SetText(text);
        field.Focus();
    }

    ScrollView& list = AddScrollView(cell(), "List");
    list.Object().Stretch();
    list.Content->Add<VerticalLayout>();
    list.Content->Add<ContentFitter>();
    for (int row = 1; row <= 9; ++row) AddLabel(*list.Content, "Row", fmt::format("Row {} of 9", row), 32);
    // Comes after the rows, since the end of the list depends on how many there are.
    list.ScrollToBottom();
}

void BuildGallery() {
    Canvas& canvas = CreateCanvas("Gallery", {1920, 1080}, 0);
    canvas.Expand = true;
    AddImage(canvas.Object(), "Ground", Ground).Object().Stretch();
    AddAlphabets(canvas.Object());

    SceneObject& cells = canvas.Object().CreateChild("Cells");
    cells.Stretch(Align::BottomLeft, {1, 0.72f});
    GridLayout& grid = cells.Add<GridLayout>();
    // On a width of 1920 six columns fit, as 6 * 290 + 5 * 20 = 1840. The 21 cells then need four
    // rows, 700 high, within the 777 that 72 percent of 1080 leaves; a fifth row would need 880.
    grid.CellSize = {290, 160};
    grid.Spacing = {20, 20};
    grid.ChildAlignment = Align::Centre;
    // The return type is spelled out because a plain lambda would return the object by value, not
    // the one in the scene.
    const auto cell = [&]() -> SceneObject& { return AddImage(cells, "Cell", Jade).Object(); };
    AddTextCells(cell);
    AddImageCells(cell);
    AddControlCells(cell);
}

TEST_F(EngineTest, TheGalleryIsRasterisedAtEveryScreenSize) {
    BuildGallery();
    for (const Vec2 size : {Vec2(1600, 720), Vec2(2400, 1080), Vec2(1280, 800)}) {
        // The gallery is built once and only resized, so its layout has to follow the screen.
        Screen::Resize(size);
        Step(2);
        const Bitmap shot = GetPlayer().GetEngine().Screenshot();
        if (const char* folder = std::getenv("TAVELORIN_GALLERY"))
            Platform::SavePng(shot, fmt::format("{}/gallery-{}x{}.png", folder, size.X, size.Y));

        // The fraction runs over the object's world bounds from the bottom left, and world units
        // are used directly as pixels. The name must exist in the scene.
        const auto pixelOf = [&](std::string_view name, Vec2 fraction) {
            const Vec2 point = Scenes::FindObject(name)->WorldBounds().PointAt(fraction);
            return shot.At(ToInt(point.X), ToInt(point.Y));
        };
        // Opposite corners are sampled, so a picture drawn upside down or mirrored would show
        // white here.
        EXPECT_EQ(pixelOf("Checker", {0.2f, 0.2f}), Pixel::From({1, 0, 0}));
        EXPECT_EQ(pixelOf("Checker", {0.8f, 0.8f}), Pixel::From({0, 0, 1}));
        // White at half strength over Jade: red is (27 + 255) / 2 = 141, give or take rounding in
        // the blend.
        EXPECT_NEAR(pixelOf("Faded", Align::Centre).R, Pixel::From(Lerp(Jade, Color::White, 0.5f)).R, 2);
        EXPECT_EQ(pixelOf("Turned", Align::Centre), Pixel::From(Gold));
        // The turned bar's bounds are about 376 by 252, so this point lies 154 right of and 91
        // above the centre. That is on the bar but outside the cell's half size of 145 by 80, in
        // the gap of 20 between cells, where only the ground may show.
        EXPECT_EQ(pixelOf("Turned", {0.91f, 0.86f}), Pixel::From(Ground)) << "Outside its clip.";

        int inked = 0;
        // Takes about 500 samples along one line through the text. A solid block would count
        // nearly all of them and an empty label none, so letters must land between.
        for (float x = 0; x < 1; x += 0.002f) inked += pixelOf("Alphabet", {x, 0.45f}).R > 200;
        EXPECT_THAT(inked, testing::AllOf(testing::Gt(20), testing::Lt(250))) << "Letters, not blanks or blocks.";
    }
    // Checked once at the end, so a warning from building or from any of the three sizes fails the
    // test.
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tavelorin
