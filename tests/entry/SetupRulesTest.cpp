/*
 * Checks the setup's input rules, messages and layout by direct calls, with no scene and no
 * server. A rule gives a value or a message, and ExpectOutcomes compares whichever it gave.
 * Expected messages are taken from SetupTexts instead of being written out, with one exception.
 */
#include "entry/setup/SetupInputRules.h"
#include "entry/setup/SetupLayout.h"
#include "entry/setup/SetupTexts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid {
namespace {

using namespace SetupTexts;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

/// Each case is an input and either the value or the message that it gives.
template <class Rule>
void ExpectOutcomes(Rule rule, Cases cases) {
    // Formatting turns an age of 120 into the text 120, so rules that give numbers and rules that
    // give strings share one kind of table. The message is read only when there is no value.
    for (const auto& [input, outcome] : cases) {
        const auto checked = rule(input);
        EXPECT_EQ(checked.Value ? fmt::format("{}", *checked.Value) : checked.Message, outcome) << input;
    }
}

// Runs of blanks and tabs shrink to one space, and the ends are trimmed. Я is one letter in two
// bytes and still too short, while a name of 60 letters is cut to 48 and not refused.
TEST(SetupInputRules, AccountFields) {
    ExpectOutcomes(SetupInputRules::ValidateAndNormalizeCorvethName, {{"  Дом \t Луны ", "Дом Луны"},
                                                                      {" ", EnterCorvethNameText()},
                                                                      {"Я", CorvethNameTooShortText()},
                                                                      {std::string(60, 'a'), std::string(48, 'a')}});
    // The address is trimmed and put in lower case. The refused ones lack, in order: any text, a
    // name before the @, a domain before the dot, an ending after it, a dot behind the @ (twice),
    // and the @ itself.
    ExpectOutcomes(SetupInputRules::ValidateAndNormalizeEmail, {{" A@B.C ", "a@b.c"},
                                                                {"", EnterEmailText()},
                                                                {"@b.c", EmailInvalidText()},
                                                                {"a@.c", EmailInvalidText()},
                                                                {"a@b.", EmailInvalidText()},
                                                                {"a.b@c", EmailInvalidText()},
                                                                {"a@bc", EmailInvalidText()},
                                                                {"abc.d", EmailInvalidText()}});
    // A password is not trimmed: the space is the sixth character that makes the first one long
    // enough. The second has five letters in ten bytes, so letters are counted and not bytes.
    ExpectOutcomes(SetupInputRules::ValidatePassword, {{" 12345", " 12345"}, {"парол", PasswordShortText()}});
}

TEST(SetupInputRules, ProfileFields) {
    const SetupInputRules rules;
    // Blanks are trimmed at the ends but refused inside, and 20 letters are cut to 16.
    ExpectOutcomes([&](std::string_view name) { return rules.ValidateAndNormalizeName(name); },
                   {{" Mira ", "Mira"},
                    {"", EnterNameText()},
                    {"M", "Takma ad en az 2 karakter olmali."},
                    {"Mi ra", NameLatinOnlyText()},
                    {"Мира", NameLatinOnlyText()},
                    {std::string(20, 'm'), std::string(16, 'm')}});
    // A blank age is allowed and gives 0. The upper limit of 120 is included.
    ExpectOutcomes(
        [&](std::string_view age) { return rules.TryValidateAge(age); },
        {{"", "0"}, {" 120 ", "120"}, {"121", AgeInvalidText()}, {"-1", AgeInvalidText()}, {"x", AgeInvalidText()}});
}

// Matching ignores case and accepts other wordings. The same reply gets one message at login and
// another at registration, because it means an unknown account in the first and an expired
// registration in the second.
TEST(SetupTexts, KnownServerErrorsAreTranslatedAndOthersPassedOn) {
    EXPECT_EQ(FormatLoginError("PROFILE NOT FOUND"), AccountNotFoundText());
    EXPECT_EQ(FormatLoginError("There is no profile here"), AccountNotFoundText());
    EXPECT_EQ(FormatLoginError(" "), LoginFailedText());
    EXPECT_EQ(FormatRegisterError("Profile not found."), RegistrationExpiredText());
    EXPECT_EQ(FormatRegisterError("Nickname taken"), "Nickname taken");
    EXPECT_EQ(FormatPasswordRecoveryError("HTTP 404"), PasswordRecoveryNotConfiguredText());
    EXPECT_EQ(FormatPasswordRecoveryError(""), PasswordRecoveryFailedText());
}

// Both ends of the range are tried: 300 at a width of 800, and 400 at 2400. The narrow window
// leaves 122.1 of its 800 outside the two panes.
TEST(SetupLayout, TheAvatarPaneStaysWithinItsRange) {
    const SetupLayout::Window narrow = SetupLayout::LayoutWindow({800, 480}, {});
    EXPECT_NEAR(narrow.AvatarPane.Width(), 300, 0.01f);
    EXPECT_NEAR(narrow.DetailsPane.Width(), 377.9f, 0.05f);
    EXPECT_NEAR(SetupLayout::LayoutWindow({2400, 1080}, {}).AvatarPane.Width(), 400, 0.01f);
}

TEST(SetupLayout, RowsOfDifferentHeightsStayClearOfEachOther) {
    const auto places =
        SetupLayout::LayoutRightPane({820, 730}, {.view = SetupView::Details}, true, {.registerSlotButtonHeight = 96});
    // The rows are listed from top to bottom and Y grows upwards, so the top of each must lie
    // below the bottom of the one before it.
    const std::array rows{places.SlotHeading, places.Slots[1], places.Nickname, places.Age, places.Message};
    for (size_t row = 1; row < rows.size(); ++row)
        EXPECT_LT(rows[row].value().Max.Y, rows[row - 1]->Min.Y) << "row " << row;
}

} // namespace
} // namespace Tavelorin::DadaradAdid
