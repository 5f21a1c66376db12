/*
 * Fixes the edge behaviour of the core helpers: number conversion, smoothing, random ranges, UTF-8
 * strings, timestamps, events and the opening of web addresses. Most tests are plain calls with
 * expected values; the event tests also depend on the order in which handlers run and on how long
 * their owners live.
 */
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tavelorin {
namespace {

using testing::ElementsAre;

TEST(Numbers, RoundToEvenAndSaturate) {
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-2.5f)}),
                ElementsAre(0, 2, 2, -2));
    // A plain cast of a value outside int, or of NaN, is undefined in C++; these saturate or give
    // 0.
    EXPECT_THAT((std::array{ToInt(1e20), ToInt(-1e20), ToInt(NAN), ToInt(-1.9)}), ElementsAre(INT_MAX, INT_MIN, 0, -1));
    // 1.2f lies slightly above 1.2, so the product passes 120 and its ceiling is 121. The volatile
    // keeps the multiplication at run time.
    volatile float factor = 1.2f;
    EXPECT_EQ(CeilToInt(factor * 100), 121);
    // With the bounds crossed, the lower bound wins.
    EXPECT_EQ(Clamp(5, 10, 0), 10);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Numbers, SmoothDampArrivesWithoutOvershootAndSurvivesAFrameOfNoTime) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Each third frame, the first included, takes no time. If that produced a NaN, the
        // comparison below would fail.
        value = SmoothDamp(value, 10, velocity, 0.1f, frame % 3 ? 1 / 30.f : 0);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Random, ASeedRepeatsAndWholeRangesLeaveOutTheirEnd) {
    // Seeds anew on each call, which is what makes the two runs equal.
    const auto roll = [] {
        Random::Seed(7);
        std::vector<int> rolls(200);
        for (int& value : rolls) value = Random::Int(-1, 2);
        return rolls;
    };
    const std::vector<int> rolls = roll();
    EXPECT_EQ(rolls, roll());
    EXPECT_THAT(std::set(rolls.begin(), rolls.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(4, 4), 4);
}

TEST(Strings, LimitsCountSixteenBitUnitsAndNeverCutACharacter) {
    EXPECT_EQ(Length("aя😀"), 4);
    // The emoji takes units 3 and 4, so a limit of 3 drops it whole.
    EXPECT_EQ(Truncate("aя😀", 3), "aя");
    EXPECT_EQ(Truncate("aя😀", 4), "aя😀");
    EXPECT_EQ(Trim("\u00a0 я b\t\n"), "я b");
    EXPECT_EQ(ToUpper("şiя"), "ŞIЯ");
    EXPECT_EQ(Encode(Decode("a\xff")), "a\ufffd");
}

// Inserted text is not searched again, so the "{1}" given as a value stays as it is.
TEST(Strings, MissingValuesLeaveTheirPlaceholders) { EXPECT_EQ(Compose("{1}/{0} {2} {x", "{1}", 2), "2/{1} {2} {x"); }

TEST(Strings, OnlyWholeNumbersThatFitAreRead) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "+-1", "1.5", "2147483648", "0x1", "1 2"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Clock, MomentsSurviveTheirTextForm) {
    // A tick is 100 nanoseconds, so 1234567 of them are the seven decimals .1234567.
    const Ticks moment = DateTime{2024, 2, 29, 23, 59, 58}.ToTicks() + 1234567;
    EXPECT_EQ(FormatIso8601(moment), "2024-02-29T23:59:58.1234567Z");
    EXPECT_EQ(ParseIso8601(FormatIso8601(moment)), moment);
    EXPECT_EQ(ParseIso8601("1970-01-01T03:00+03:00"), 621355968000000000);
    for (const char* text : {"2023-02-29", "2024-01-01T24:00", "2024-01-01T10:00Zx", "soon"})
        EXPECT_FALSE(ParseIso8601(text)) << text;
}

struct Listener : Entity {
    std::string Heard;
    void Hear(int value) { Heard += std::to_string(value); }
};

TEST(Event, AMethodIsAddedOnceAndDiesWithItsOwner) {
    Event<int> event;
    Listener listener;
    int lambdaCalls = 0;
    auto mortal = std::make_unique<Listener>();
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    // The lambda is tied to an owner, so resetting that owner before the second raise leaves its
    // count at 1.
    event.Add(mortal.get(), [&] { ++lambdaCalls; });

    event.Raise(1);
    mortal.reset();
    event.Raise(2);
    event.Remove(&listener, &Listener::Hear);
    event.Raise(3);
    EXPECT_EQ(listener.Heard, "12");
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Event, AHandlerMayRemoveAnotherRaiseAgainOrThrow) {
    Event<int> event;
    Listener removed, last;
    // Raising 1 removes the second listener before its turn, then raises 2 from inside, so the
    // last one hears 2 before 1. What the handler throws stops neither raise.
    event.Add([&](int value) {
        event.Remove(&removed, &Listener::Hear);
        if (value == 1) event.Raise(2);
        throw std::runtime_error("ignored");
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(&last, &Listener::Hear);

    event.Raise(1);
    EXPECT_EQ(removed.Heard, "");
    EXPECT_EQ(last.Heard, "21");
}

TEST(Platform, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Platform::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///etc/passwd", "-x", "javascript:1", "https://a b", "HTTPS://example.org/a?b"})
        Platform::OpenAddress(address);
    // The opener holds a reference to a local vector, so it must be cleared before the test
    // returns.
    Platform::SetAddressOpener({});
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org/a?b"));
}

} // namespace
} // namespace Tavelorin
