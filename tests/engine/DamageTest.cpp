#include "engine/render/Damage.h"
#include "engine/platform/Window.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/WindowPixels.h"

namespace Tavelorin {
namespace {

using Damage = EngineTest;

constexpr Vec2 ScreenSize{1600, 720};
constexpr Color Ink{0.1f, 0.2f, 0.3f}, Glass{1, 0.5f, 0, 0.5f};

/// A still ground, a pane that drifts by fractions of a pixel, one that
/// comes and goes, two that swap places in the order, one whose clip narrows, and a picture that is redrawn: all that a
/// frame can change.
DrawList PaintFrame(int frame, Atlas& atlas, const std::shared_ptr<PixelTexture>& picture) {
    DrawList list;
    Painter painter(list, atlas);
    painter.Fill({{0, 0}, ScreenSize}, Ink);
    painter.Fill(Box::At(100 + 37.3f * frame, 80, 200, 120), Glass);
    if (frame % 3 == 1) painter.Fill(Box::At(900, 400, 60, 60), Color::White);
    const Box left = Box::At(500, 300, 120, 120), right = Box::At(560, 330, 120, 120);
    painter.Fill(frame % 2 ? left : right, Glass);
    painter.Fill(frame % 2 ? right : left, Color{0, 1, 0, 0.7f});
    painter.SetClip(Box::At(1200, 100, 300 - 40 * frame, 300));
    painter.Fill(Box::At(1150, 50, 400, 400), Glass);
    painter.SetClip({{0, 0}, ScreenSize});
    if (frame == 4) picture->Set(1, 1, Color::White);
    painter.UseTexture(picture);
    painter.Quad(Box::At(40, 500, 64, 64), Color::White);
    return list;
}

/// Flakes of which some drift, under a still band that reaches far past each part that it is drawn in.
void PaintFlakes(int frame, DrawList& list, Atlas& atlas) {
    Painter painter(list, atlas);
    for (int flake = 0; flake < 24; ++flake)
        painter.Fill(Box::At(70.f * flake + 5.3f * frame * (flake % 3), 40.f + 23 * (flake % 7), 9, 9), Glass);
    painter.Fill(Box::At(20, 70, 1500, 60), Color{0.3f, 0.9f, 0.6f, 0.4f});
}

float Area(const std::vector<Box>& parts) {
    float area = 0;
    for (const Box& part : parts) area += part.Width() * part.Height();
    return area;
}

bool Covers(const std::vector<Box>& parts, Box box) {
    return std::ranges::any_of(parts, [&](Box part) { return part.Intersection(box) == box; });
}

TEST_F(Damage, CoversWhatChangedAndLittleElse) {
    Atlas atlas;
    const auto picture = std::make_shared<PixelTexture>(4, 4);
    const DrawList first = PaintFrame(0, atlas, picture), same = PaintFrame(0, atlas, picture);
    EXPECT_THAT(Tavelorin::Damage(first, same, ScreenSize), IsEmpty());
    EXPECT_THAT(Tavelorin::Damage({}, same, ScreenSize), ElementsAre(Box{{0, 0}, ScreenSize}));

    const DrawList second = PaintFrame(1, atlas, picture);
    const std::vector<Box> parts = Tavelorin::Damage(first, second, ScreenSize);
    for (const Box changed : {Box::At(100, 80, 200, 120), Box::At(137, 80, 201, 120), Box::At(900, 400, 60, 60),
                              Box::At(500, 300, 180, 150), Box::At(1200, 100, 260, 300)})
        EXPECT_TRUE(Covers(parts, changed)) << changed.Min.X << ',' << changed.Min.Y;
    EXPECT_LT(Area(parts), ScreenSize.X * ScreenSize.Y / 4);

    // A new revision of a picture damages it alone, although no corner has moved.
    const DrawList third = PaintFrame(3, atlas, picture), fourth = PaintFrame(4, atlas, picture);
    EXPECT_TRUE(Covers(Tavelorin::Damage(third, fourth, ScreenSize), Box::At(40, 500, 64, 64)));
}

/// The parts for flakes that each move by (3, 2), as laid out by `at`.
std::vector<Box> FlakeParts(int flakes, Box (*at)(int flake)) {
    Atlas atlas;
    DrawList before, after;
    for (int flake = 0; flake < flakes; ++flake) {
        Painter(before, atlas).Fill(at(flake), Glass);
        Painter(after, atlas).Fill(at(flake).Moved({3, 2}), Glass);
    }
    const std::vector<Box> parts = Tavelorin::Damage(before, after, ScreenSize);
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a + 1; b < parts.size(); ++b) EXPECT_TRUE(parts[a].Intersection(parts[b]).IsEmpty());
    for (int flake = 0; flake < flakes; ++flake) {
        const Box swept = at(flake);
        EXPECT_TRUE(Covers(parts, {swept.Min, swept.Max + Vec2(3, 2)})) << "flake " << flake;
    }
    return parts;
}

TEST_F(Damage, ScatteredChangesStayApartAndOnlyNearOnesAreJoined) {
    // Forty flakes far from each other are drawn in parts of their own, not in a few large boxes around them.
    const std::vector<Box> scattered =
        FlakeParts(40, [](int flake) { return Box::At(37.f * flake, 60.f * (flake % 9), 10, 10); });
    EXPECT_EQ(scattered.size(), 40u);
    EXPECT_FLOAT_EQ(Area(scattered), 40 * 13 * 12);

    // Two flakes two pixels apart cost less as one part.
    EXPECT_EQ(FlakeParts(2, [](int flake) { return Box::At(100 + 12.f * flake, 100, 10, 10); }).size(), 1u);

    // A flake that comes or goes among still ones damages itself alone, not all that is drawn after it.
    const Box newcomer = Box::At(400, 400, 10, 10);
    for (const bool comes : {true, false}) {
        Atlas atlas;
        DrawList fewer, more;
        for (int flake = 0; flake < 40; ++flake) {
            if (flake == 20) Painter(more, atlas).Fill(newcomer, Color::White);
            Painter(fewer, atlas).Fill(Box::At(37.f * flake, 60.f * (flake % 9), 10, 10), Glass);
            Painter(more, atlas).Fill(Box::At(37.f * flake, 60.f * (flake % 9), 10, 10), Glass);
        }
        EXPECT_THAT(comes ? Tavelorin::Damage(fewer, more, ScreenSize) : Tavelorin::Damage(more, fewer, ScreenSize),
                    ElementsAre(newcomer));
    }

    // A screen full of changes is still drawn in a bounded number of parts.
    const std::vector<Box> crowded =
        FlakeParts(600, [](int flake) { return Box::At(53.f * (flake % 30), 36.f * (flake / 30), 10, 10); });
    EXPECT_LE(crowded.size(), 64u);
}

TEST_F(Damage, DrawingOnlyTheDamageGivesTheWholeFramesPixels) {
    const Window window(Window::Kind::Offscreen, ScreenSize);
    // The window is never swapped here, so it keeps what was drawn into it as a window that keeps its frame does.
    for (const bool intoWindow : {false, true}) {
        Renderer renderer;
        Atlas atlas;
        const auto picture = std::make_shared<PixelTexture>(4, 4);
        DrawList before;
        for (int frame = 0; frame < 7; ++frame) {
            DrawList now = PaintFrame(frame, atlas, picture);
            PaintFlakes(frame, now, atlas);
            renderer.Draw(now, before, atlas, ScreenSize, intoWindow);
            EXPECT_EQ(DifferingPixels(WindowPixels(ScreenSize), renderer.Capture(now, atlas, ScreenSize)), 0)
                << "frame " << frame << (intoWindow ? " drawn into the window" : " copied");
            before = now;
        }
    }
}

/// A picture that may share an atlas page, with stark rows, so that the mipmap level it is read from shows.
class Stripes final : public Texture {
public:
    Stripes(int width, int height) : Texture(width, height) {}
    bool IsConstant() const override { return true; }
    Bitmap Read() const override {
        Bitmap bitmap(Width(), Height());
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                bitmap.At(x, y) = {std::uint8_t(x * 255 / Width()), std::uint8_t(y % 2 * 255),
                                   std::uint8_t((x / 3 + y) % 2 * 255), 255};
        return bitmap;
    }
};

TEST_F(Damage, APageThatGrowsIsDrawnAgainWhereverItIsShown) {
    const Window window(Window::Kind::Offscreen, ScreenSize);
    // A picture shown at many sizes below its own, which stays where it is while a taller picture comes at each frame
    // and raises the page that it lies on. The window and a frame buffer round a little differently, so each way of
    // drawing is checked against itself drawing the frame whole.
    const TexturePtr small = std::make_shared<Stripes>(96, 40);
    std::vector<TexturePtr> tall;
    for (const int height : {120, 230, 410}) tall.push_back(std::make_shared<Stripes>(24, height));
    for (const bool intoWindow : {false, true}) {
        Renderer renderer;
        Atlas atlas;
        DrawList before;
        for (std::size_t frame = 0; frame <= tall.size(); ++frame) {
            DrawList now;
            Painter painter(now, atlas);
            painter.Fill({{0, 0}, ScreenSize}, Ink);
            for (int row = 0; row < 12; ++row) {
                for (int column = 0; column < 22; ++column) {
                    const float scale = 0.15f + 0.011f * float(row * 22 + column) / 3;
                    painter.Draw(Sprite::Whole(small),
                                 Box::At(10 + 66.1f * column, 10 + 50.3f * row, 96 * scale, 40 * scale), Color::White);
                }
            }
            for (std::size_t shown = 0; shown < frame; ++shown)
                painter.Draw(Sprite::Whole(tall[shown]), Box::At(1500, 20 + 60.f * shown, 24, 50), Color::White);

            renderer.Draw(now, before, atlas, ScreenSize, intoWindow);
            const Bitmap partly = WindowPixels(ScreenSize);
            renderer.Draw(now, {}, atlas, ScreenSize, intoWindow);
            EXPECT_EQ(DifferingPixels(partly, WindowPixels(ScreenSize)), 0)
                << "with " << frame << " tall pictures, on a page " << atlas.UsedHeight(0) << " high"
                << (intoWindow ? ", drawn into the window" : ", copied");
            before = now;
        }
    }
}

} // namespace
} // namespace Tavelorin
