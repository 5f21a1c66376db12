/*
 * Plays whole sessions of an account through the game's own windows: registering, returning,
 * changing and deleting profiles, logging out, and meeting a server that is gone or replies with
 * rubbish. Scripts given to Play do the tapping and typing, and the tests then compare the
 * profile, its gold and the files on disk. Quit followed by Play makes a new start over the same
 * data folder, so what is found afterwards has survived on disk or on the server.
 */
#include "characters/BattleCharacterModelView.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"
#include "profile/GameServer.h"
#include "profile/ProfileService.h"
#include "support/Journey.h"
#include "support/ScriptedServer.h"

namespace Tavelorin::DadaradAdid {
namespace {

class AccountJourney : public Journey {
protected:
    // Dereferences the current profile, so somebody must be signed in.
    static const PlayerProfile& Profile() { return *ProfileService::I->Current(); }
    static int Gold() { return CurrencyService::I->GetIxAltin(); }

    void RegisterMiraWithGold() {
        Play("signin Mira");
        CurrencyService::I->AddIxAltin(500);
    }

    /// What a restart comes to on a machine without a keyring: only the token is left.
    static void LoseThePassword() { CredentialStore::Delete("tavelorin_remembered_account_password"); }

    // Ends in the entry scene with its intro skipped, ready for the next script.
    void LeaveHubBy(std::string_view button) {
        Play(fmt::format("tap BtnOpenSettings\nwait 0.5\ntap {}\nuntil-scene Entry\ntap SkipButton", button));
    }

    void TypePassword() { Play(fmt::format("tap PasswordInput\ntype {}", Driver::SignInPassword)); }

    // Searches every regular file under the data folder, in its subfolders too, for the password
    // in plain text.
    void ExpectPasswordInNoFile() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(Files::Read(entry.path()).value().find(Driver::SignInPassword), std::string::npos) << entry;
        }
    }
};

TEST_F(AccountJourney, ANewPlayerRegistersAndComesBackToTheSameProfile) {
    RegisterMiraWithGold();
    const std::string publicId = Profile().PublicPlayerId;
    EXPECT_THAT(*Files::Read("profile_flow.log"), HasSubstr("LoadLobbyRoutine done. Target=Main"));
    ExpectPasswordInNoFile();

    // With the password remembered, this start stops at the choice of slots. The later one, with
    // only the token left, goes straight to Main.
    Quit();
    Play(R"(
        tap SkipButton
        until "Enter Slot"
        tap LoginButton
        until-scene Main
    )");
    EXPECT_EQ(Gold(), 500);

    LoseThePassword();
    Quit();
    // Differs from the player's name in case, and still has to grant the endless energy checked
    // below.
    options.Game.AdminName = "mira";
    Play("tap SkipButton\nuntil-scene Main");
    EXPECT_EQ(Profile().PublicPlayerId, publicId);
    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(EnergyService::HasInfiniteEnergy());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(AccountJourney, TwoProfilesOfOneAccountKeepTheirOwnGoldUntilOneIsDeleted) {
    RegisterMiraWithGold();
    LeaveHubBy("BtnChangeProfile");
    Play(R"(
        until "Enter Slot"
        tap SlotTwoButton
        tap FemaleButton
        tap PreviousAvatarButton
        tap ContinueButton
        tap NameInput
        type Ilse
        tap AgeInput
        type 31
        tap ContinueButton
        until-scene Main
    )");
    EXPECT_EQ(Gold(), 0);
    // One step back from the first of eight avatars wraps around to the last, which is number 7
    // counted from 0.
    EXPECT_EQ(std::tuple(Profile().DisplayName, Profile().ProfileSlotIndex, Profile().Age, Profile().AvatarId),
              std::tuple("Ilse", 2, 31, 7));
    // Noted while Ilse is signed in, since the current profile changes below.
    const std::string keptIlse = "profiles/" + Profile().OnlinePlayerId + ".json";

    LeaveHubBy("BtnChangeProfile");
    Play("until \"Enter Slot\"\ntap LoginButton\nuntil-scene Main");
    EXPECT_EQ(Gold(), 500);

    LeaveHubBy("BtnLogoutProfile");
    EXPECT_EQ(GameServer::GetSessionToken(), "");
    Play(R"(
        until English
        tap ButtonLanguageEN
        tap LoginTabButton
        tap EmailInput
        type Mira@example.org
    )");
    TypePassword();
    Play("tap LoginButton\nuntil Ilse\ntap SlotTwoButton\ntap DeleteSlotButton");
    // The first tap on delete must remove nothing: the password has to be typed again before it
    // goes ahead.
    EXPECT_TRUE(Files::Exists(keptIlse));
    TypePassword();
    Play("tap LoginButton\nuntil \"Profile deleted.\"");
    EXPECT_FALSE(Shows("Ilse") || Files::Exists(keptIlse));

    Play("tap LoginButton\nuntil-scene Main");
    EXPECT_EQ(Gold(), 500);
    ExpectPasswordInNoFile();
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(AccountJourney, AnUnknownAddressIsSentToRegisterWhereAFighterStandsInForTheAvatar) {
    Play(R"(
        tap SkipButton
        until English
        tap ButtonLanguageEN
        tap LoginTabButton
        tap EmailInput
        type nobody@example.org
    )");
    TypePassword();
    Play(R"(
        tap LoginButton
        until "Account not found."
        tap RegisterTabButton
        tap CorvethInput
        type Lanterns
        tap ContinueButton
    )");
    // The refused login leaves exactly one warning. It is checked before the avatar steps.
    EXPECT_THAT(Warnings(), ElementsAre("[ProfileService] Server profile request failed: Profile not found."));

    const auto& figure = *Scenes::FindObject("AvatarPreview")->Get<BattleCharacterModelView>();
    EXPECT_TRUE(figure.HasModel());
    // The fighter gives way to a picture, the first of eight.
    Tap("FemaleButton");
    EXPECT_FALSE(figure.HasModel());
    EXPECT_TRUE(Shows("1 / 8"));
}

TEST_F(AccountJourney, ARememberedPlayerReachesTheHubWithoutAServer) {
    RegisterMiraWithGold();
    // The server is a temporary that is gone at the end of this line, so its address leads to
    // nobody.
    options.Game.ServerUrl = ScriptedServer().Url();
    // The first start still has the password. The second has only the token, as the password is
    // deleted at the end of the first round.
    for (int start = 0; start < 2; ++start) {
        Quit();
        Play("tap SkipButton\nuntil-scene Main");
        EXPECT_EQ(Gold(), 500);
        LoseThePassword();
    }
}

TEST_F(AccountJourney, AGarbledReplyIsReportedAndLosesNothing) {
    RegisterMiraWithGold();
    Quit();
    {
        ScriptedServer garbling;
        // The JSON breaks off inside the first profile, though it opens by claiming success.
        garbling.Answer("/account/slots", R"({"success": true, "profiles": [{)");
        options.Game.ServerUrl = garbling.Url();
        Play("tap SkipButton\nuntil \"Invalid server response: \"");
        // The game stops before the server that it talks to goes out of scope.
        Quit();
    }
    options.Game.ServerUrl.clear();
    Play("signin Mira");
    EXPECT_EQ(Gold(), 500);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
