/*
 * Takes the player through the entry scene by tapping and typing at its widgets, while a scripted
 * server supplies the replies and keeps the requests for later checks. The helpers build on each
 * other: Enter loads the scene, OpenSetup waits for the setup to appear, and OpenSlots logs in to
 * reach the slot list. Stored accounts, server addresses and scripted replies have to be in place
 * before the step that uses them.
 */
#include "engine/storage/Files.h"
#include "engine/ui/Widgets.h"
#include "entry/EntryScene.h"
#include "entry/ProfileBootstrap.h"
#include "entry/setup/ProfileSetupUI.h"
#include "profile/GameServer.h"
#include "profile/ProfileFixture.h"
#include "shell/AppSettings.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The entry scene without its cinematic, in English, against a server that says what each test wants it to.
class ProfileSetupTest : public EngineTest {
protected:
    // Test and Main get empty builders, so a test can watch the game arrive in Main without
    // running what lies there. The language and the server address are set before any test loads
    // the entry scene, because its texts and requests depend on them.
    ProfileSetupTest() {
        Restart({{"Test", [] {}}, {"Entry", BuildEntryScene}, {"Main", [] {}}});
        ProfileRuntimeBootstrap::EnsureServices();
        AppSettings::EnsureInstance().SetEnglishLanguage();
        GameServer::SetBaseUrl(server.Url());
        // Slot 2 can be entered, slot 3 is in use elsewhere, and slot 1 is free because no profile
        // names it. The markup in the first nickname shows whether names are displayed as plain
        // text.
        server.Answer("/account/slots", R"({"success": true, "profiles": [
            {"id": 1, "slotIndex": 2, "nickname": "<b>Mira</b>"},
            {"id": 2, "slotIndex": 3, "nickname": "Oren", "inUseByOtherDevice": true}]})");
    }

    // Takes one step after the load before looking for the bootstrap, then turns the intro off
    // before the next step runs. The returned reference lets a test change further fields at the
    // same moment, such as the lobby's name.
    ProfileBootstrap& Enter() {
        Scenes::Load("Entry");
        Step();
        auto& bootstrap = *Scenes::Find<ProfileBootstrap>();
        bootstrap.playEntryIntro = false;
        return bootstrap;
    }

    void OpenSetup() {
        Enter();
        RunUntil([] { return Shows("Create Profile"); });
    }

    // This login only fetches the slots scripted in the constructor; it enters none of them.
    void OpenSlots() {
        OpenSetup();
        Tap("LoginTabButton");
        FillCredentials();
        Tap("LoginButton");
        RunUntil([] { return Shows("Enter Slot"); });
    }

    void Fill(std::string_view field, std::string text) {
        Tap(field);
        GetPlayer().Type(std::move(text));
    }

    void FillCredentials() {
        Fill("EmailInput", "mira@example.org");
        Fill("PasswordInput", "secret");
    }

    // The object must exist and carry a Button, as neither lookup is checked. Tests raise Clicked
    // through it to press buttons back to back, with no frame in between.
    static Button& ButtonNamed(std::string_view name) { return *Scenes::FindObject(name)->Get<Button>(); }

    ScriptedServer server;
};

TEST_F(ProfileSetupTest, EachRegistrationStepHoldsThePlayerUntilItsInputIsSound) {
    OpenSetup();
    Tap("ContinueButton");
    EXPECT_TRUE(Shows("Password must be at least 6 characters."));
    FillCredentials();
    Fill("CorvethInput", "Lantern House");
    Tap("ContinueButton");
    // The error has gone, but the avatar button stays hidden until a gender is chosen.
    EXPECT_FALSE(IsShown("ErrorText") || IsShown("NextAvatarButton"));

    Tap("ContinueButton");
    EXPECT_TRUE(Shows("Choose male or female."));
    Tap("MaleButton");
    Tap("NextAvatarButton");
    Tap("ContinueButton");
    // The name ends up as Mari: the digit is dropped, which leaves Mi, the caret moves between the
    // two letters, and of the second text only "ar" is let in.
    Fill("NameInput", "M1i");
    GetPlayer().Press(Key::Left);
    GetPlayer().Type("ж ar");
    Tap("SlotThreeButton");

    // The refusal contains an unclosed tag, which has to appear letter for letter instead of
    // changing the size of the text.
    server.Answer("/profiles/register", R"({"error": "<size=90>Taken"})", 409);
    ButtonNamed("ContinueButton").Clicked.Raise();
    // This press comes before the first request is answered and must not send another.
    ButtonNamed("ContinueButton").Clicked.Raise();
    RunUntil([] { return Shows("<size=90>Taken"); });
    const auto requests = server.Requests("/profiles/register");
    // An assertion, because the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].Body, HasSubstr(R"("slotIndex":3)"));
    // The age was left blank and is sent as 0.
    EXPECT_THAT(requests[0].Body, HasSubstr(R"("nickname":"Mari","age":0,"gender":"male","avatarId":1)"));
    EXPECT_TRUE(ButtonNamed("ContinueButton").Interactable);
}

// Each tap must flip the toggle exactly once: on, off, on, off. If two of the nested parts both
// handled one tap, the toggle would end up where it began.
TEST_F(ProfileSetupTest, RememberProfileTurnsFromItsBoxItsLabelOrAnywhereOnItsRow) {
    OpenSetup();
    const Toggle& remember = *Scenes::FindObject("RememberProfileToggle")->Get<Toggle>();
    ASSERT_TRUE(remember.IsOn());
    Tap("Remember Profile");
    EXPECT_FALSE(remember.IsOn());
    const Box row = remember.Object().WorldBounds();
    GetPlayer().TapAt(row.PointAt({0.95f, 0.5f}));
    EXPECT_TRUE(remember.IsOn());
    Tap("RememberProfileToggle/Box");
    EXPECT_FALSE(remember.IsOn());
}

TEST_F(ProfileSetupTest, ASlotIsEnteredRefusedOrFilledAccordingToItsState) {
    OpenSlots();
    EXPECT_TRUE(Shows("2\n<b>Mira</b>"));

    // A slot in use elsewhere is refused on the spot. The login that opened the slot list does not
    // count as a login request, because it asked for the slots instead.
    Tap("SlotThreeButton");
    Tap("LoginButton");
    EXPECT_TRUE(Shows("This profile is in use on another device."));
    EXPECT_FALSE(IsShown("DeleteSlotButton"));
    EXPECT_THAT(server.Requests("/login"), IsEmpty());

    // Slot 1 is empty, so tapping it starts a new profile; slot 2 is then refused as a place for
    // it.
    for (auto button : {"SlotOneButton", "FemaleButton", "ContinueButton", "SlotTwoButton"}) Tap(button);
    EXPECT_TRUE(Shows("This slot is already occupied."));
    Fill("NameInput", "Ilse");
    Tap("ContinueButton");
    // No reply is scripted for registration, so the server's 404 is what the player sees.
    RunUntil([] { return Shows("404"); });
    // The refused tap has left slot 1 chosen. Nothing was typed for corvethName, and the value
    // expected is the part of the email before the @.
    EXPECT_THAT(server.Requests("/register").at(0).Body, HasSubstr(R"("corvethName":"mira","slotIndex":1)"));

    for (auto expected : {"Choose Gender", "Create Slot", "Recover Password"}) {
        Tap("BackButton");
        EXPECT_TRUE(Shows(expected)) << expected;
    }
    // Recovery has no scripted reply either, and here the failure is reported as a feature that is
    // not set up.
    Tap("ForgotPasswordButton");
    RunUntil([] { return Shows("Password recovery is not configured on the server yet."); });
}

TEST_F(ProfileSetupTest, LeavingADeletionByASlotKeepsThePasswordAndSlotsWaitForARequest) {
    server.Answer("/login", R"({"success": true, "user": {"id": 1, "profileCompleted": true}})");
    OpenSlots();
    Tap("DeleteSlotButton");
    // Picking a slot leaves the deletion, and the password typed earlier must still be there for
    // the login.
    Tap("SlotTwoButton");
    ButtonNamed("LoginButton").Clicked.Raise();
    // No frame passes after the login press, so its request is still open. The tap on the empty
    // slot must be ignored, and the way back stays closed too.
    ButtonNamed("SlotOneButton").Clicked.Raise();
    EXPECT_FALSE(IsShown("FemaleButton") || ButtonNamed("BackButton").Interactable);

    RunUntil([] { return Scenes::CurrentName() == "Main"; });
    EXPECT_THAT(server.Requests("/login").at(0).Body, HasSubstr(R"("password":"secret","slotIndex":2)"));
}

TEST_F(ProfileSetupTest, WithoutAServerOrAProfileTheRememberedLoginShowsWhy) {
    SignInLocally();
    AccountIdentity::StoreRememberedAccount({"mira@example.org", "secret"});
    ProfileService::I->ChangeProfile();
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nobody answers.
    GameServer::SetBaseUrl(ScriptedServer().Url());
    OpenSetup();
    RunUntil([] { return IsShown("ErrorText"); });
    EXPECT_TRUE(Shows(ProfileService::I->LastServerError()) && IsShown("ForgotPasswordButton"));
}

TEST_F(ProfileSetupTest, AProfileThatTheServerCallsIncompleteGoesToTheSetup) {
    SignInLocally();
    // A local sign-in would otherwise lead on to the lobby; the server's word that the profile is
    // incomplete outweighs it.
    server.Answer("/profiles/bootstrap", R"({"success": true, "user": {"id": 1, "profileCompleted": false}})");
    OpenSetup();
    EXPECT_THAT(*Files::Read("profile_flow.log"), HasSubstr("ContinueAfterLanguageSelection. ShowSetup=True"));
}

TEST_F(ProfileSetupTest, AMissingLobbyIsLoggedAndTheEntrySceneStays) {
    SignInLocally();
    Enter().lobbySceneName = "Nowhere";
    RunFor(1);
    // The matcher allows this one warning and no other, so an attempt that is repeated and logged
    // again fails as well.
    EXPECT_THAT(Warnings(), ElementsAre("[ProfileBootstrap] Scene not found in build settings: Nowhere"));
    EXPECT_FALSE(IsShown("LoadingPanel"));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
