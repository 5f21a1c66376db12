/*
 * Tests the intro at two levels. The calculations behind it, such as the text cues, the tone, the
 * fitting of pictures and the scrolling, are called directly with chosen times. Then the Cinematic
 * fixture plays the whole intro in the engine, where tests step through time and look at objects,
 * texts and the handle of the running routine. IsFinished and that handle are checked separately,
 * because the intro counts as finished before its fade has ended.
 */
#include "engine/core/Time.h"
#include "entry/cinematic/CinematicIntroGraphic.h"
#include "entry/cinematic/EntryCinematicIntro.h"
#include "entry/cinematic/IntroTone.h"
#include "entry/cinematic/PixelScroll.h"
#include "entry/cinematic/SpriteRuntimeGraphic.h"
#include "entry/cinematic/StarTwinkleGraphic.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

TEST(IntroScript, EachCardHasItsMoment) {
    const struct {
        float duration, time;
        TextCue::Layer layer;
        std::string_view text;
        float alpha;
    } moments[] = {
        {18, 2, TextCue::Primary, "BRENMOTH COMPANY", 1},
        {18, 4, TextCue::Primary, "BRENMOTH COMPANY", 0},
        {18, 5.4f, TextCue::Presents, "PRESENTS", 1},
        {18, 8, TextCue::Secondary, "The Tavelorin team", 0.78f},
        {18, 13.7f, TextCue::Primary, "QUILMARO", 0.385f},
        {18, 13.7f, TextCue::Secondary, "Every tile has a story", 0.46f},
        {18, 16, TextCue::Primary, "MADE FOR CORVETH", 0.9f},
        {10.85f, 8, TextCue::Primary, "CONSTRUCTORS", 1},
        {10.84f, 8, TextCue::Primary, "TAVELORIN", 1},
        {1, 1, TextCue::Primary, "TAVELORIN", 0.65f},
    };
    // The cards depend on the length too. At 8 seconds a play of 10.85 seconds shows CONSTRUCTORS,
    // while one of 10.84 already uses the shorter series with TAVELORIN. A card that has faded out
    // keeps its text at alpha 0.
    for (const auto& moment : moments) {
        const CueLayer layer = IntroScript{moment.duration}.GetCue(moment.time).Layers[moment.layer];
        EXPECT_EQ(layer.Text, moment.text) << "at " << moment.time << " s";
        EXPECT_NEAR(layer.Alpha, moment.alpha, 0.005) << "at " << moment.time << " s";
    }
}

TEST(IntroTone, SwellsFromSilenceAndReturnsToIt) {
    const std::vector<float> tone = SynthesiseIntroTone(4);
    ASSERT_EQ(tone.size(), 4 * IntroToneRate);
    EXPECT_EQ(tone.front(), 0);
    EXPECT_NEAR(tone.back(), 0, 1e-4);
    // Guards against a tone that passes the checks at both ends by being silent throughout.
    EXPECT_GT(std::ranges::max(tone), 0.03f);
}

TEST(IntroGraphics, APictureIsFittedByItsMode) {
    const Box square = Box::At(0, 0, 100, 100);
    const auto fit = [&](SpriteFillMode mode) { return SpriteRuntimeGraphic::GetDrawRect(square, {200, 100}, mode); };
    // The picture is twice as wide as the square. Fitting it inside halves it to 100 × 50 with 25
    // left above and below; covering keeps its size and lets 50 hang over on either side.
    EXPECT_EQ(fit(SpriteFillMode::PreserveAspect), Box::At(0, 25, 100, 50));
    EXPECT_EQ(fit(SpriteFillMode::Cover), Box::At(-50, 0, 200, 100));
    EXPECT_EQ(fit(SpriteFillMode::Stretch), square);
}

TEST(IntroGraphics, TheSkyScrollsByWholePixelsAsOftenAsItsSpeedGives) {
    const struct {
        float unitsPerSecond, pixelsPerUnit, seconds;
        float pixels, stepStart;
    } cases[] = {
        {22, 0.745f, 1, 16, 16 / (22 * 0.745f)},
        {30, 1, 0.5f, 15, 0.5f},
        // Faster than a pixel an ambient frame: two pixels every twentieth of a second.
        {40, 1, 1.01f, 40, 1},
        {0, 1, 0.51f, 0, 0.5f},
    };
    // In the first case 22 × 0.745 gives 16.39 pixels a second, so after one second 16 whole
    // pixels have passed, and the last of them began at 16 / 16.39 = 0.976 seconds. At speed 0
    // nothing moves, but the time still advances in steps.
    for (const auto& [speed, pixelsPerUnit, seconds, pixels, stepStart] : cases) {
        const PixelScroll scroll = ScrollByWholePixels(seconds, speed, pixelsPerUnit);
        EXPECT_NEAR(scroll.Distance * pixelsPerUnit, pixels, 1e-4) << "at speed " << speed;
        EXPECT_NEAR(scroll.StepStart, stepStart, 1e-4) << "at speed " << speed;
    }
}

TEST(IntroGraphics, TheLayersFollowTheirClock) {
    const auto quadsOf = [](const QuadGraphic& graphic) {
        std::vector<std::pair<Box, Color>> quads;
        // Fill hands its quads to a callback, so they can be collected here without drawing
        // anything.
        graphic.Fill(Box::Around({}, {1000, 500}), [&](Vec2 centre, Vec2 size, Color color) {
            quads.emplace_back(Box::Around(centre, size), color);
        });
        return quads;
    };
    CinematicIntroGraphic effects;
    // An assertion, because the checks below index into the list.
    ASSERT_EQ(quadsOf(effects).size(), 102);
    EXPECT_NEAR(quadsOf(effects)[98].first.Width(), 44.3, 0.01);
    effects.SetTime(3.775f);
    EXPECT_NEAR(quadsOf(effects).back().first.Centre().X, 0, 0.1);
    EXPECT_NEAR(quadsOf(effects).back().second.A, 0.16, 0.001);

    StarTwinkleGraphic stars;
    EXPECT_EQ(quadsOf(stars).size(), 98);
    stars.SetTwinkle(1, -1);
    EXPECT_THAT(quadsOf(stars), IsEmpty());
}

class Cinematic : public EngineTest {
protected:
    struct Flow : Component {};

    Cinematic() {
        // Has to be set before Play is called in the next statement.
        intro->playSound = false;
        // The routine belongs to a separate object, so destroying the intro does not stop it from
        // outside. The last test depends on this.
        playing = SceneObject::Create("Flow").Add<Flow>().StartRoutine(intro->Play());
    }

    Ref<EntryCinematicIntro> intro = SceneObject::Create("Intro").Add<EntryCinematicIntro>();
    RoutineHandle playing;
};

TEST_F(Cinematic, RunsOutWithEveryCardAPictureEvenWhilePaused) {
    // With the game's clock standing still, the intro can get to its end just by real time.
    Time::SetScale(0);
    for (int second = 0; second < 17; ++second) {
        RunFor(1);
        // These texts would appear if a card's picture were missing. One look a second is enough
        // to come across every card.
        for (const char* fallback : {"BRENMOTH", "PRESENTS", "CONSTRUCTORS", "QUILMARO", "Every tile", "CORVETH"})
            EXPECT_FALSE(Shows(fallback)) << fallback;
    }
    // After 17 seconds it must still be playing and after 19 it must be over, which leaves its
    // length a second of play either way.
    EXPECT_FALSE(intro->IsFinished());
    RunFor(2);
    EXPECT_TRUE(playing.IsDone());
    EXPECT_FALSE(Scenes::FindObject("EntryCinematicIntroCanvas"));
}

TEST_F(Cinematic, KeysSkipOnlyAfterTheDelayAndThePlayEndsWithTheFade) {
    GetPlayer().Press(Key::Space);
    // The key came before skipping was allowed. It must be ignored and not remembered for later.
    EXPECT_FALSE(intro->IsFinished());
    RunFor(1.3f);
    GetPlayer().Press(Key::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(intro->IsFinished());
    // Skipping marks the intro finished at once for those who ask, but whoever waits for Play is
    // held until the fade is over.
    EXPECT_TRUE(playing.IsRunning());
    RunFor(0.4f);
    EXPECT_TRUE(playing.IsDone());
}

TEST_F(Cinematic, TheSkyStepsAWholePixelAtItsOwnSpeedAndASlowlyGrowingCardWithIt) {
    // Lets the first card appear before it is looked up and measured.
    RunFor(1.5f);
    const SceneObject& sky = *Scenes::FindObject("CanvaBackground");
    const SceneObject& card = *Scenes::FindObject("PrimarySprite");
    // The height on the screen divided by the height in the object's own units.
    const float pixelsPerUnit = sky.WorldBounds().Height() / sky.Height();
    const float skyFrom = sky.Position.Y, cardFrom = card.Scale.X;
    int skySteps = 0, cardSteps = 0;
    for (float skyY = skyFrom, scale = cardFrom, frame = 0; frame < 120; ++frame) {
        Step();
        // The exchange returns the previous height and stores the new one. The sky moves
        // downwards, so the difference is positive.
        const float pixels = (std::exchange(skyY, sky.Position.Y) - sky.Position.Y) * pixelsPerUnit;
        const bool grown = std::exchange(scale, card.Scale.X) != card.Scale.X;
        skySteps += pixels != 0;
        cardSteps += grown;
        // A frame moves the sky by one whole pixel or not at all; part of a pixel would make it
        // shimmer.
        EXPECT_TRUE(pixels == 0 || std::abs(pixels - 1) < 1e-3f) << pixels << " pixels at frame " << frame;
        // The two are drawn in the same frames.
        EXPECT_TRUE(!grown || pixels != 0) << "frame " << frame;
    }
    const float skyPixelsPerSecond = intro->backgroundScrollSpeed * pixelsPerUnit;
    // 120 frames are two seconds. Counting may begin anywhere between two steps, so the total can
    // be off by one.
    EXPECT_NEAR(skySteps, 2 * skyPixelsPerSecond, 1);
    EXPECT_NEAR(cardSteps, skySteps, 1);
    // The distance may likewise differ by one pixel, written here in the sky's own units.
    EXPECT_NEAR(skyFrom - sky.Position.Y, 2 * intro->backgroundScrollSpeed, 1 / pixelsPerUnit);
    // From 0.985 to 1.015 over 3.7 seconds.
    EXPECT_NEAR(card.Scale.X - cardFrom, 2 * 0.03f / 3.7f, 0.03f / 3.7f / skyPixelsPerSecond);
}

TEST_F(Cinematic, TheInvisibleButtonSkipsAtOnce) {
    Tap("SkipButton");
    // No step is run in between, so the tap itself must have ended the intro, without the delay
    // that keys have.
    EXPECT_TRUE(intro->IsFinished());
}

TEST_F(Cinematic, DestroyingItEndsTheWait) {
    intro->Object().Destroy();
    Step(2);
    // The waiting routine lives on, so Play has to notice by itself that its intro is gone.
    // Otherwise the caller would wait forever.
    EXPECT_TRUE(playing.IsDone());
    EXPECT_FALSE(Scenes::FindObject("EntryCinematicIntroCanvas"));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
