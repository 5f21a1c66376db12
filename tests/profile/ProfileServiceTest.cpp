/*
 * Runs the profile services on real files and, for the account requests, against a scripted server
 * whose replies a test sets beforehand. Tests sign a player in, change the record through the
 * services, then restart or switch players and read back what survived in profile.json, in the
 * profiles folder and in the preferences. The services are reached through static instances, which
 * must be set up again after a restart. Warnings pile up until they are taken, so some tests empty
 * them before the step that they judge.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/CurrencyView.h"
#include "profile/EnergyService.h"
#include "profile/GameServer.h"
#include "profile/ProfileAvatarResources.h"
#include "profile/ProfileFixture.h"
#include "profile/account/AccountProtocol.h"
#include "shell/AppSettings.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

#include <nlohmann/json.hpp>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::StartsWith;

// Starts the services but signs nobody in, so a test can also look at how they behave without a
// player.
class ProfileServiceTest : public EngineTest {
protected:
    ProfileServiceTest() { ProfileRuntimeBootstrap::EnsureServices(); }

    void RestartGame() {
        Restart();
        ProfileRuntimeBootstrap::EnsureServices();
    }

    static ProfileService& Service() { return *ProfileService::I; }
    static int Gold() { return CurrencyService::I->GetIxAltin(); }
    static void Earn(int gold) { CurrencyService::I->AddIxAltin(gold); }
};

TEST_F(ProfileServiceTest, TheWholeRecordSurvivesARestart) {
    PlayerProfile& profile = SignInLocally();
    // The number is odd and far above 2 to the power of 53, so a detour through a double would
    // lose its last digit.
    profile.Energy.LastUpdatedUtcTicks = 638'000'000'000'000'001;
    profile.Mahjong.UnlockTitle("novice");
    profile.Mahjong.Battle.AddWin(true);
    profile.WeeklyReward.Days[2] = {3, true, WeeklyRewardClaimType::Ad};
    Earn(70);
    EXPECT_THAT(*Files::Read("profile.json"), HasSubstr("\"LastUpdatedUtcTicks\": 638000000000000001"));
    // The last login is blanked on both sides because a start may set it anew; the rest must match
    // to the letter.
    profile.LastLoginUtc.clear();
    const std::string before = ToJson(profile);

    RestartGame();
    Service().Current()->LastLoginUtc.clear();
    EXPECT_EQ(ToJson(*Service().Current()), before);
}

TEST_F(ProfileServiceTest, AnOlderFileIsFilledIn) {
    // The services are already running when this is written, so the test relies on the record
    // being read only when it is first asked for. The null and the missing parts take their
    // defaults, and the unknown key does no harm.
    Files::Write("profile.json", R"({"Currencies": {"IxAltin": 5}, "Energy": null, "Unknown": 1, "DataVersion": 3})");
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(EnergyService::CurrentEnergy(), 100);
    EXPECT_EQ(Service().Current()->WeeklyReward.Days.size(), 7u);
}

TEST_F(ProfileServiceTest, AFileThatIsNoRecordIsSetAsideBeforeTheNextSave) {
    // The first text breaks off in the middle, and the second is whole JSON but a list instead of
    // a record. Neither may yield its 9000 gold.
    for (const std::string broken : {R"({"Currencies": {"IxAltin": 9000)", R"([{"Currencies": {"IxAltin": 9000}}])"}) {
        Files::Write("profile.json", broken);
        RestartGame();
        SignInLocally();
        EXPECT_EQ(Gold(), 0);
        // The copy must hold the exact old text, although signing in has since written a new
        // profile file.
        EXPECT_EQ(Files::Read("profile.json.unreadable"), broken);
        const std::vector<std::string> warnings = TakeWarnings();
        EXPECT_THAT(warnings, Contains(StartsWith("[LocalProfileStorage] Load failed: ")));
        EXPECT_THAT(warnings, Contains("[LocalProfileStorage] The file was set aside as " +
                                       Files::PathOf("profile.json.unreadable").string()));
        // Otherwise the second round could pass on what the first one left behind.
        Files::Delete("profile.json.unreadable");
    }
}

TEST_F(ProfileServiceTest, AFieldOfTheWrongTypeTakesItsDefaultAndSparesTheRest) {
    PlayerProfile& profile = SignInLocally();
    Earn(700);
    profile.Mahjong.Story.BestScore = 900;
    profile.Mahjong.Story.TotalScore = 1234;
    Service().Save();
    std::string text = *Files::Read("profile.json");
    // The last replacement puts a list under Energy and moves the old object to an unknown key,
    // which keeps the text whole as JSON.
    for (const auto& [field, wrong] : {std::pair{R"("DisplayName": "Mira")", R"("DisplayName": 5)"},
                                       {R"("BestScore": 900)", R"("BestScore": 1.5)"},
                                       {R"("Energy": {)", R"("Energy": [], "Was": {)"}}) {
        // Without a match there would be no valid position to replace at, and the test would no
        // longer try a wrong type.
        ASSERT_NE(text.find(field), std::string::npos) << field;
        text.replace(text.find(field), std::string_view(field).size(), wrong);
    }
    Files::Write("profile.json", text);
    TakeWarnings();

    RestartGame();
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(Service().Current()->DisplayName, "");
    EXPECT_EQ(Service().Current()->Mahjong.Story.BestScore, 0);
    // The neighbour of the bad field inside the same object keeps its value.
    EXPECT_EQ(Service().Current()->Mahjong.Story.TotalScore, 1234);
    EXPECT_EQ(EnergyService::CurrentEnergy(), 100);
    EXPECT_FALSE(Files::Exists("profile.json.unreadable"));
    // One warning names all the fields, the nested one by its full path.
    EXPECT_THAT(TakeWarnings(), ElementsAre("[LocalProfileStorage] Read as their defaults, since they hold the wrong "
                                            "type: DisplayName, Energy, Mahjong.Story.BestScore"));
}

TEST_F(ProfileServiceTest, EachPlayerFindsTheirOwnGoldAgain) {
    // The empty way out stands for a second player who signs in without the first one leaving.
    const std::function<void()> waysToLeave[] = {[] {}, [] { Service().ChangeProfile(); }, [] { Service().Logout(); }};
    int earned = 0;
    for (const auto& leave : waysToLeave) {
        SignInLocally("Mira", 1);
        EXPECT_EQ(Gold(), earned);
        Earn(10);
        earned += 10;
        leave();
        SignInLocally("Oren", 2);
        // Oren never earns anything, so any gold here would be Mira's.
        EXPECT_EQ(Gold(), 0);
    }
}

TEST_F(ProfileServiceTest, ARecordWithoutAnOwnerIsAdoptedButNeverShadowsAKeptOne) {
    Files::Write("profile.json", R"({"Currencies": {"IxAltin": 40}})");
    SignInLocally("Mira", 1);
    EXPECT_EQ(Gold(), 40);

    // The guest is a new player without a usable id and must start at 0. Mira's next sign-in has
    // to find her kept 40 again instead of adopting the guest's record.
    Service().ApplyServerUser({.id = 0, .isGuest = true});
    EXPECT_EQ(Gold(), 0);
    SignInLocally("Mira", 1);
    EXPECT_EQ(Gold(), 40);
}

TEST_F(ProfileServiceTest, OnlyARememberedPlayerWithANumberForAnIdIsKept) {
    // The id becomes the file name in the profiles folder, so this one would lead out to
    // escape.json.
    SignInLocally().OnlinePlayerId = "../escape";
    Service().Logout();
    // The logout has ended the remembering, so player 2 can play and earn but does not count as a
    // stored profile.
    Service().ApplyServerUser({.id = 2});
    EXPECT_FALSE(Service().HasProfile());
    Earn(5);
    Service().Logout();
    EXPECT_FALSE(Files::Exists("profiles"));
    EXPECT_FALSE(Files::Exists("escape.json"));
}

TEST_F(ProfileServiceTest, AKeptRecordFollowsAVisitThatIsNotRemembered) {
    SignInLocally("Mira", 1);
    Earn(100);
    Service().Logout();
    // This visit is not remembered, but a kept record exists for the player, so spending 60 of the
    // 100 must reach it.
    Service().ApplyServerUser({.id = 1});
    CurrencyService::I->SpendIxAltin(60);
    Service().Logout();
    SignInLocally("Mira", 1);
    EXPECT_EQ(Gold(), 40);
}

TEST_F(ProfileServiceTest, ARecordThatCannotBeKeptIsSetAsideInsteadOfErased) {
    // A plain file under the folder's name makes it impossible to write the kept record.
    Files::Write("profiles", "a file where the folder belongs");
    SignInLocally();
    Earn(100);
    Service().ChangeProfile();
    EXPECT_FALSE(Service().HasProfile());
    // The record could not go to its usual place, so it must be found here with its gold.
    EXPECT_THAT(Files::Read("profile.json.unreadable").value(), HasSubstr("\"IxAltin\": 100"));
}

TEST_F(ProfileServiceTest, ANewResetIdWipesTheDeviceOnce) {
    SignInLocally("Mira", 1);
    // Now one player is current and the other is only kept, and the wipe has to reach both.
    SignInLocally("Oren", 2);
    AccountIdentity::StoreSessionToken("token", true);
    AccountIdentity::StoreRememberedAccount({"a@b.c", "secret"});
    const std::string device = AccountIdentity::GetOrCreateDeviceId();
    EXPECT_THAT(device, MatchesRegex("[0-9a-f]{32}:profiles_reset_20260422_onboarding_v1"));
    AppSettings::EnsureInstance().SetEnglishLanguage();

    Preferences::SetString("tavelorin_applied_profile_reset_id", "older");
    // No restart comes in between: asking the service is enough to notice the other id and wipe.
    EXPECT_FALSE(Service().HasProfile());
    EXPECT_FALSE(Service().Current() || Service().CanAutoLoadProfile() || Service().HasRememberedAccount());
    EXPECT_FALSE(AppSettings::I->HasLanguagePreference());
    EXPECT_THAT(LocalProfileStorage::AllKept(), IsEmpty());
    // The device id goes too, and asking for it makes a new one.
    EXPECT_NE(AccountIdentity::GetOrCreateDeviceId(), device);

    SignInLocally();
    // The wipe has recorded the present reset id, so another start must leave the new player
    // alone.
    RestartGame();
    EXPECT_TRUE(Service().Current());
}

TEST_F(ProfileServiceTest, AnInstallationFromBeforeAnyResetIsWipedToo) {
    SignInLocally();
    // A device id without a reset id marks an installation that was already in use. Preferences
    // that have neither are treated as lost and cost nothing, as a later test shows.
    Files::Write("preferences.json", R"({"tavelorin_server_device_id": "0123"})");
    RestartGame();
    EXPECT_FALSE(Service().HasProfile());
}

TEST_F(ProfileServiceTest, OnlyATextThatNamesAnotherResetWipesThePlayer) {
    constexpr std::string_view key = "tavelorin_applied_profile_reset_id";
    // Each entry holds the stored value as JSON text and whether it wipes. A value of another type
    // keeps the player, even when an id sits inside it; no value at all wipes here.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"20260422", false},
        {"true", false},
        {R"({"id": "profiles_reset_20250101"})", false},
        {R"(["profiles_reset_20250101"])", false},
        {"null", false},
        {R"("profiles_reset_20260422_onboarding_v1")", false},
        {R"("profiles_reset_20250101")", true},
        {std::nullopt, true},
    };
    for (const auto& [stored, wipes] : cases) {
        const std::string name = stored.value_or("no reset id");
        SignInLocally().Currencies.IxAltin = 700;
        Service().Save();
        AccountIdentity::StoreSessionToken("token", true);
        AccountIdentity::StoreRememberedAccount({"mira@example.org", "secret"});
        auto preferences = nlohmann::json::parse(*Files::Read("preferences.json"));
        // Only this key changes, so the token and the remembered account stay in the file as they
        // were saved.
        preferences.erase(key);
        if (stored) preferences[key] = nlohmann::json::parse(*stored);
        Files::Write("preferences.json", preferences.dump());
        TakeWarnings();

        // The second start follows a save of the preferences, which must keep the value as it stands. Each start warns.
        for (const int start : {1, 2}) {
            RestartGame();
            EXPECT_EQ(Gold(), wipes ? 0 : 700) << name;
            EXPECT_EQ(GameServer::GetSessionToken(), wipes ? "" : "token") << name;
            EXPECT_EQ(Service().HasRememberedAccount(), !wipes) << name;
            // A JSON string starts with a quote, so any other stored value has the wrong type and
            // must be named in exactly one warning per start. A missing key gives none.
            const bool mistyped = stored && !stored->starts_with('"');
            EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(key)).Times(mistyped ? 1 : 0)) << name;
            // After a wipe there is no old value left whose survival a second start could show.
            if (wipes) break;
            Preferences::SetInt("mahjong_sound_enabled", start);
            Preferences::Save();
        }
        // A wipe records the present reset id. Otherwise the stored value must come through both
        // starts unchanged, even with the wrong type.
        const auto kept = nlohmann::json::parse(*Files::Read("preferences.json"))[key];
        EXPECT_EQ(kept, wipes ? nlohmann::json(AccountIdentity::ProfileResetId) : nlohmann::json::parse(*stored))
            << name;
    }
}

TEST_F(ProfileServiceTest, LostPreferencesCostNobodyTheirProgress) {
    const std::function<void()> mishaps[] = {
        [] { Files::Delete("preferences.json"); },
        [] { Files::Write("preferences.json", R"({"tavelorin_applied_)"); },
        // As when the start after the loss is cut short.
        [] { Files::Write("preferences.json", R"({"mahjong_sound_enabled": 1})"); },
    };
    // The gold adds up over the mishaps, 10, 20, then 30, so each round also proves that the
    // earlier ones lost nothing.
    for (int gold = 0; const auto& mishap : mishaps) {
        SignInLocally("Oren", 2);
        Earn(10);
        // Signing Mira in last leaves her record in the profile file and Oren's only among the
        // kept ones, so both places are tested.
        SignInLocally("Mira", 1);
        Earn(10);
        gold += 10;
        mishap();
        RestartGame();
        EXPECT_EQ(Gold(), gold);

        // Nobody counts as remembered now, so this erases the profile file.
        Service().Logout();
        // With the profile file gone, this gold can only come from the kept record.
        EXPECT_EQ(SignInLocally("Mira", 1).Currencies.IxAltin, gold);
        EXPECT_EQ(SignInLocally("Oren", 2).Currencies.IxAltin, gold);
    }
}

TEST_F(ProfileServiceTest, CurrencyChangesReachTheViewAndRefusalsChangeNothing) {
    // Without a player even a price of 0 is refused, while with one it is accepted, as the ametist
    // shows below.
    EXPECT_FALSE(CurrencyService::I->CanSpendIxAltin(0));
    SignInLocally();
    SceneObject& object = SceneObject::Create("Gold");
    Label& label = object.Add<Label>();
    auto& view = object.Add<CurrencyView>();
    view.altinText = label;
    view.altinFormat = "{0} gold";
    int changes = 0;
    CurrencyService::CurrencyChanged.Add(&view, [&] { ++changes; });

    Earn(150);
    Earn(-5);
    EXPECT_TRUE(CurrencyService::I->SpendIxAltin(30));
    // 150 less 30 leaves 120, one too few. The attempt to earn -5 has taken nothing away.
    EXPECT_FALSE(CurrencyService::I->SpendIxAltin(121));
    EXPECT_FALSE(CurrencyService::I->SpendIxAmetist(-5));
    EXPECT_TRUE(CurrencyService::I->SpendIxAmetist(0));
    EXPECT_EQ(label.Text, "120 gold");
    EXPECT_EQ(changes, 3);
}

TEST_F(ProfileServiceTest, EnergyIsSpentRefilledOnReadingAndSaved) {
    EXPECT_FALSE(EnergyService::TrySpendForMatch());
    PlayerEnergyData& energy = SignInLocally().Energy;
    // The energy is still full, so there is nothing for the reward to fill up.
    EXPECT_FALSE(EnergyService::TryClaimRewardedAdEnergy());
    EXPECT_TRUE(EnergyService::TrySpend(95));
    EXPECT_FALSE(EnergyService::TrySpendForMatch());

    // Moving the stamp back stands in for waiting. 25 of the 27 minutes give 5 points, which makes
    // 10, and the other 2 leave 3 minutes until the next.
    energy.LastUpdatedUtcTicks -= 27 * TicksPerMinute;
    EXPECT_TRUE(EnergyService::CanSpend(10));
    // A second may pass between the two calls, so slightly less than three minutes is accepted
    // too.
    EXPECT_THAT(EnergyService::FormatTimeUntilNextEnergy(), MatchesRegex("03:00|02:[0-9]{2}"));
    // A separate storage object reads the file, which shows that merely asking has saved the
    // refilled energy.
    EXPECT_EQ(LocalProfileStorage().Load()->Energy.CurrentEnergy, 10);
    EXPECT_TRUE(EnergyService::TryClaimRewardedAdEnergy());
    // The reward adds 20 to the 10.
    EXPECT_EQ(EnergyService::CurrentEnergy(), 30);
}

TEST_F(ProfileServiceTest, TheAdministratorSpendsNoEnergy) {
    PlayerProfile& profile = SignInLocally();
    // The name is recognised in spite of its spaces and its mixed case.
    profile.DisplayName = " vOVIZOVUZ ";
    profile.Energy.CurrentEnergy = 3;
    EXPECT_TRUE(EnergyService::TrySpendForMatch());
    EXPECT_EQ(EnergyService::CurrentEnergy(), 100);
    // The full energy is only reported; the record keeps its 3.
    EXPECT_EQ(profile.Energy.CurrentEnergy, 3);
}

TEST_F(ProfileServiceTest, AvatarsGoByNumberAndIdsAreClamped) {
    // Sorted as text, Avatar10 would come before Avatar2. The name without a number must not land
    // among the first three.
    std::vector<Sprite> sprites{{.Name = "Avatar10"}, {.Name = "Frame"}, {.Name = "Avatar2"}, {.Name = "avatar_1"}};
    ProfileAvatarResources::SortByNumber(sprites);
    EXPECT_THAT((std::array{sprites[0].Name, sprites[1].Name, sprites[2].Name}),
                ElementsAre("avatar_1", "Avatar2", "Avatar10"));

    using namespace ProfileAvatarResources;
    ASSERT_GE(GetFemaleSprites().size(), 8u);
    // An id past the end gives the last picture and a negative one the first. A gender without
    // pictures of its own uses the male ones.
    EXPECT_EQ(GetSprite(PlayerGender::Female, 99), GetFemaleSprites().back());
    EXPECT_EQ(GetSprite(PlayerGender::Other, -1), GetMaleSprites().front());
}

TEST(AccountProtocol, SlotRecordsLandInTheirSlots) {
    using Slot = ServerProfileSlotDto;
    // The index 7 is cut to slot 3, where the later record without an index lands as well and
    // wins.
    const AccountSlots slots = AccountProtocol::ToAccountSlotInfo(
        {Slot{.id = 4, .slotIndex = 7, .nickname = "Early"}, std::nullopt,
         Slot{.id = 5, .nickname = "Late", .gender = "Male"}, Slot{.slotIndex = 2, .age = 500, .gender = "female"}});
    EXPECT_EQ(slots[3].Nickname, "Late");
    // Only the lower-case spelling is understood, so "Male" counts as not given.
    EXPECT_EQ(slots[3].Gender, PlayerGender::NotSpecified);
    EXPECT_EQ(slots[2].Gender, PlayerGender::Female);
    EXPECT_EQ(slots[2].Age, 120);
    // Slot 2 has been filled in, but its record has no id, so it does not count as occupied.
    EXPECT_EQ(slots.FindFirstOccupiedSlot(), 3);
}

/// The service against a server that says what each test wants it to.
class AccountRequestTest : public ProfileServiceTest {
protected:
    // The blank nickname is deliberate: the player's name must then fall back to a default.
    static constexpr auto UserReply = R"({"success": true, "token": "fresh", "user": {"id": 1, "nickname": " "}})";

    // The server is a member, so it is already running when the constructor's body asks for its
    // address.
    AccountRequestTest() { GameServer::SetBaseUrl(server.Url()); }

    // The routine writes its result through a pointer to the local variable, so this must not
    // return before the routine is done.
    AccountResult Run(RoutineOf<AccountResult> operation) {
        AccountResult result;
        Run(Store(std::move(operation), &result));
        return result;
    }

    void Run(Routine routine) {
        const RoutineHandle handle = Service().StartRoutine(std::move(routine));
        RunUntil([&] { return handle.IsDone(); });
    }

    // The operation is taken by value so that it lives in this coroutine's own frame while it is
    // suspended.
    static Routine Store(RoutineOf<AccountResult> operation, AccountResult* result) {
        *result = co_await std::move(operation);
    }

    AccountResult Register(bool remember) {
        // Several values are out of range on purpose: slot 7 must be sent as 3, avatar -1 as 0 and
        // age 150 as 120.
        return Run(Service().CompleteProfileOnServer({" House ", credentials, "Mira", 7, -1, 150, PlayerGender::Female},
                                                     GameLanguage::English, remember));
    }

    ScriptedServer server;
    // The email is sent trimmed and in lower case, but the password must keep its leading space.
    const AccountCredentials credentials{" Mira@Example.org ", " secret"};
};

TEST_F(AccountRequestTest, RegistrationFallsBackToTheOlderRouteWithTheSameBody) {
    // A fixed device id allows the whole body to be compared as text.
    Preferences::SetString("tavelorin_server_device_id", "device");
    // A server that lacks the newer route answers with a page instead of JSON, and this must lead
    // to the second attempt.
    server.Answer("/profiles/register", "<html>Cannot POST</html>", 404);
    server.Answer("/register", UserReply);
    ASSERT_TRUE(Register(true).Ok);

    const std::string body = server.Requests("/register").at(0).Body;
    EXPECT_EQ(
        body,
        R"({"deviceId":"device","token":"","corvethName":"House","slotIndex":3,"email":"mira@example.org",)"
        R"("password":" secret","nickname":"Mira","age":120,"gender":"female","avatarId":0,"language":"english"})");
    EXPECT_EQ(server.Requests("/profiles/register").at(0).Body, body);
    EXPECT_EQ(Service().Current()->DisplayName, "Player");
    EXPECT_EQ(GameServer::GetSessionToken(), "fresh");
    EXPECT_EQ(AccountIdentity::TryGetRememberedAccountCredentials().value().Email, "mira@example.org");
}

TEST_F(AccountRequestTest, AStaleTokenIsReplacedOnceAndTheRegistrationSentAgain) {
    SignInLocally();
    AccountIdentity::StoreSessionToken("stale", true);
    server.Answer("/profiles/register", R"({"error": "Profile not found"})", 400);
    server.Answer("/profiles/bootstrap", UserReply);
    EXPECT_EQ(Register(true).Message, "Profile not found");

    const auto requests = server.Requests("/profiles/register");
    // The first reply leads to a bootstrap request for a new token, then the registration goes out
    // again. The second refusal is final, so the requests cannot go round in circles.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0].Body, HasSubstr(R"("token":"stale")"));
    EXPECT_THAT(requests[1].Body, HasSubstr(R"("token":"fresh")"));
}

TEST_F(AccountRequestTest, TheRetryCarriesTheNewTokenAsTheToggleSaysAndAFailureKeepsNothingElse) {
    // Whether the device had been told not to remember before, the toggle, the retry's token, the token left.
    const std::tuple<bool, bool, std::string, std::string> cases[] = {
        {false, true, "guest", "guest"}, {false, false, "", ""}, {true, true, "guest", ""}};
    // The message is in capitals here and in mixed case above; both must bring about the retry.
    server.Answer("/profiles/register", R"({"error": "PROFILE NOT FOUND"})", 400);
    server.Answer("/profiles/bootstrap", R"({"success": true, "token": "guest", "user": {"id": 0, "isGuest": true}})");
    for (size_t sent = 0; const auto& [toldNotTo, remember, retryToken, tokenLeft] : cases) {
        Service().Logout();
        // A logout leaves the device told not to remember, so the setting has to be removed for
        // the cases where nothing was said before.
        if (!toldNotTo) Preferences::Delete("tavelorin_remember_profile");
        EXPECT_FALSE(Register(remember).Ok);

        const auto requests = server.Requests("/profiles/register");
        // The server keeps the requests of all cases, so the expected number grows by two each
        // time: 2, 4, 6.
        ASSERT_EQ(requests.size(), sent += 2);
        EXPECT_THAT(requests.back().Body, HasSubstr(R"("token":")" + retryToken + '"'))
            << (remember ? "remembered" : "not remembered");
        // In the last case the token served the retry but does not stay, since the device had been
        // told not to remember and the registration failed.
        EXPECT_EQ(GameServer::GetSessionToken(), tokenLeft) << (remember ? "remembered" : "not remembered");
        EXPECT_FALSE(Service().HasProfile() || Service().HasRememberedAccount());
    }
}

TEST_F(AccountRequestTest, ARestoreWithAStaleTokenAsksOnceMoreWithoutIt) {
    SignInLocally();
    AccountIdentity::StoreSessionToken("stale", true);
    server.Answer("/profiles/bootstrap", R"({"error": "PROFILE NOT FOUND"})");
    Run(Service().LoadOrCreateServerProfile(GameLanguage::Russian));

    const auto requests = server.Requests("/profiles/bootstrap");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1].Body, HasSubstr(R"("language":"russian","token":"")"));
    // The second refusal ends the attempts, and its reason stays readable afterwards.
    EXPECT_EQ(Service().LastServerError(), "PROFILE NOT FOUND");
}

TEST_F(AccountRequestTest, AFailedLoginGivesItsReasonAndCostsNothing) {
    SignInLocally();
    AccountIdentity::StoreSessionToken("token", true);
    // Each case gives a reply, its status and the expected message: no content, no user, refusals
    // with a reason, broken JSON and a page from a failing gateway.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"", 200, "Server profile response was empty."},
        {R"({"success": true})", 200, "Server profile response was empty."},
        {R"({"success": false, "error": "Locked"})", 200, "Locked"},
        {R"({"error": "Wrong password"})", 401, "Wrong password"},
        {R"({"success": tr)", 200, "Invalid server response: "},
        {"<html>", 502, "502"}};
    for (const auto& [body, status, message] : cases) {
        server.Answer("/login", body, status);
        const AccountResult result = Run(Service().LoginOnServer(credentials, 1, false));
        // Even a broken reply proves that the server was reached, so none of these may count as
        // unreachable.
        EXPECT_FALSE(result.Ok || result.Unreachable) << body;
        EXPECT_THAT(result.Message, HasSubstr(message));
    }
    // The logins asked not to be remembered, but having failed, they must leave the player and the
    // token from before in place.
    EXPECT_TRUE(Service().RememberProfile() && Service().HasProfile());
    EXPECT_EQ(GameServer::GetSessionToken(), "token");
}

TEST_F(AccountRequestTest, APlayerWhoIsNotRememberedSendsAndLeavesNoToken) {
    SignInLocally();
    AccountIdentity::StoreSessionToken("token", true);
    server.Answer("/profiles/register", UserReply);
    ASSERT_TRUE(Register(false).Ok);
    // Neither the stored token goes out nor does the "fresh" one from the reply stay behind.
    EXPECT_THAT(server.Requests("/profiles/register").at(0).Body, HasSubstr(R"("token":"")"));
    EXPECT_EQ(GameServer::GetSessionToken(), "");
    EXPECT_FALSE(Service().HasProfile() || Service().HasRememberedAccount());
}

TEST_F(AccountRequestTest, DeletingASlotErasesOnlyThatSlotOfThatAccount) {
    SignInLocally("Oren", 2, 2, "CV-1");
    SignInLocally("Ilse", 3, 2, "CV-2");
    // Mira comes last and is the current player; the other two exist only as kept records.
    SignInLocally("Mira", 1, 1, "CV-1");
    const auto deleteSlot = [&](const std::string& corvethId, int slotIndex) {
        // The reply names the account, so each call can choose which account the slot belongs to.
        server.Answer("/account/delete-slot", R"({"success": true, "account": {"corvethId": ")" + corvethId + "\"}}");
        EXPECT_TRUE(Run(Service().DeleteProfileSlotOnServer(credentials, slotIndex)).Ok);
    };

    // Mira has slot 1, but of the other account, so this must not touch her.
    deleteSlot("CV-2", 1);
    // Oren and Ilse both have slot 2. Only Oren belongs to this account, so his file goes and hers
    // stays.
    deleteSlot("CV-1", 2);
    EXPECT_TRUE(Service().Current());
    EXPECT_FALSE(Files::Exists("profiles/2.json"));
    EXPECT_TRUE(Files::Exists("profiles/3.json"));

    // This slot is the current player's own, so the running profile must end along with the kept
    // file.
    deleteSlot("CV-1", 1);
    EXPECT_FALSE(Service().Current() || Service().HasProfile() || Files::Exists("profiles/1.json"));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
