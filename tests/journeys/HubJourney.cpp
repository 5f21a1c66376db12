/*
 * Drives the hub scene, Main, with scripts of taps, typed text and waits, then checks the wallet,
 * the visible text and which buttons can be used. A test can end its run and begin another at a
 * chosen time on the same profile, which lets it follow money and the calendar across days.
 * Expected balances build on earlier steps of the same test, so changing a reward or a step shifts
 * the numbers after it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

class HubJourney : public Journey {
protected:
    // startTime has to change after Quit and before Play, which begins the next run. Callers do
    // not sign in again, so the profile must survive the restart.
    void RestartAt(Ticks time) {
        Quit();
        startTime = time;
        Play("wait 0.1\nscene Main");
    }

    static const GlobalCurrencyData& Wallet() { return ProfileService::CurrentProfile()->Currencies; }
    // The button must exist in the current scene, because the lookup's result is used unchecked.
    static bool IsUsable(std::string_view button) { return Scenes::FindObject(button)->Get<Button>()->Interactable; }
};

TEST_F(HubJourney, EachGateLeadsToItsScene) {
    const std::pair<const char*, const char*> gates[] = {{"MahjongButton", "LobbyMahjong"},
                                                         {"OkeyButton", "LobbyOkey"},
                                                         {"ShooterButton", "Qurnel"},
                                                         {"BlocksButton", "FallingBlocks"},
                                                         {"CodexButton", "Codex"}};
    Play("signin Mira");
    // Each script ends back in Main, where the next gate's button is looked up.
    for (const auto& [gate, scene] : gates) Play(fmt::format("tap {}\nuntil-scene {}\nscene Main", gate, scene));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(HubJourney, GoldIsConservedAcrossTheVaultAndARestart) {
    // The free reward brings the profile to 1000 gold. The first deposit comes before an amount is
    // typed and is refused; 600 then goes in, and with 400 left a further deposit is refused.
    Play(R"(
        signin Mira
        tap WeeklyRewardButton
        tap FreeButton
        tap CloseCalendarButton
        tap CorvethVaultButton
        tap DepositGoldButton
        until "Not enough currency."
        tap GoldInput
        type 600
        tap DepositGoldButton
        until Done.
        tap DepositGoldButton
        until "Not enough currency."
    )");
    // The argument is evaluated before RestartAt quits, so the new run continues from the old
    // one's time instead of repeating its start.
    RestartAt(Clock::UtcNow());
    Play(R"(
        tap CorvethVaultButton
        until "Profile gold: 400"
        until "Vault gold: 600"
        tap GoldInput
        type 250
        tap WithdrawGoldButton
        until "Vault gold: 350"
    )");
    // 400 left on the profile plus 250 withdrawn; the vault's 350 completes the original 1000.
    EXPECT_EQ(Wallet().IxAltin, 650);
}

TEST_F(HubJourney, TheCalendarPaysOnceADayAndBlocksWhileTheClockIsSetBack) {
    // A copy is needed because RestartAt overwrites startTime.
    const Ticks firstDay = startTime;
    Play(R"(
        signin Mira
        tap WeeklyRewardButton
        until "2000 Altın + 5 Ametist"
        tap AdButton
        until "Reward already claimed today"
    )");
    // Claiming through the ad uses up the day for the free button too.
    EXPECT_FALSE(IsUsable("FreeButton"));

    RestartAt(firstDay + TicksPerDay);
    Play("tap WeeklyRewardButton\ntap FreeButton");
    // The first day's ad claim paid 2000 and the second day's free claim 1200.
    EXPECT_EQ(Wallet().IxAltin, 2000 + 1200);

    RestartAt(firstDay);
    EXPECT_TRUE(Shows("Time Error"));
    Play("tap WeeklyRewardButton");
    EXPECT_TRUE(Shows("Time error detected"));
    EXPECT_FALSE(IsUsable("AdButton"));

    // This is later than the latest day already played, so the block lifts.
    RestartAt(firstDay + 2 * TicksPerDay);
    EXPECT_FALSE(Shows("Time Error"));
}

TEST_F(HubJourney, TheShopsGiftsAreExchangedAtTheBank) {
    Play(R"(
        signin Mira
        tap ButtonOpenShop
        tap ButtonFreeAmetist
        tap ButtonAdAmetist
        tap PackageLegend
        until "Package placeholder: 700 Ix Amethyst"
        tap TabAbonelik
        until "Subscription is in development."
        tap ButtonCloseShop
        tap CorvethBankButton
        tap ExchangeInput
        type 12
        tap ExchangeButton
    )");
    // The balance before the exchange is 15 amethyst: 12 go at 100 gold each, which leaves 3 and
    // pays 1200. The package's 700 is not credited.
    EXPECT_EQ(Wallet().IxAmetist, 3);
    EXPECT_EQ(Wallet().IxAltin, 1200);

    // The field still holds 12, so the typed digits make 123456789. Times 100 that is 12345678900,
    // too large for 32 bits, and far beyond the 3 amethyst held.
    Play("tap ExchangeInput\ntype 3456789");
    EXPECT_TRUE(Shows("Gold to receive: 12345678900"));
    EXPECT_FALSE(IsUsable("ExchangeButton"));
}

TEST_F(HubJourney, AnOpenWindowStaysAboveTheColumnAndFollowsTheLanguage) {
    const struct {
        const char *Opener, *Closer, *RussianText;
    } windows[] = {{"ProfileOpenButton", "CloseProfileButton", "Слот 1"},
                   {"CorvethVaultButton", "Window/CloseButton", "Хранилище корветии"},
                   {"CorvethBankButton", "Window/CloseButton", "Курс: 1 аметист = 100 золота"},
                   {"WeeklyRewardButton", "CloseCalendarButton", "Day 1 Reward"},
                   {"ButtonOpenShop", "ButtonCloseShop", "БЕСПЛАТНО"}};
    Play("signin Mira");
    for (const auto& [opener, closer, russianText] : windows) {
        // The previous pass left Russian set; without this reset the later switch would change
        // nothing.
        AppSettings::I->SetLanguage(GameLanguage::English);
        Tap(opener);
        // The balance and the language both change while the window is open, so the checks below
        // cover the refresh that follows.
        CurrencyService::I->AddIxAltin(1);
        AppSettings::I->SetLanguage(GameLanguage::Russian);
        Step();
        EXPECT_TRUE(Shows(russianText)) << opener;
        // The open window must cover the hub's button, even in the pass where that button opened
        // it.
        EXPECT_THROW(Player::Aim("CorvethBankButton"), DriveError) << opener;
        Tap(closer);
    }
}

TEST_F(HubJourney, TheMusicSwitchMutesTheHubAndTheWayIn) {
    // Looked up at each call, since changing scene replaces the object that was found before.
    const auto music = [] { return Scenes::FindObject("SceneMusic")->Get<AudioSource>(); };
    Play("signin Mira");
    EXPECT_TRUE(music()->IsPlaying() && !music()->Mute);
    Play("tap BtnOpenSettings\nwait 0.5\ntap BtnMusic");
    EXPECT_TRUE(music()->Mute);
    Play("tap BtnChangeProfile\nuntil-scene Entry\ntap SkipButton\nuntil \"Enter Slot\"");
    EXPECT_TRUE(music()->IsPlaying() && music()->Mute);
}

TEST_F(HubJourney, BothProfileViewsShowANameLiterally) {
    const auto shownName = [] { return Scenes::FindObject("NameText")->Get<Label>()->PlainText(); };
    Play("signin Mira\ntap ProfileOpenButton");
    // If the name were read as markup, the tag would vanish from the plain text.
    ProfileService::CurrentProfile()->DisplayName = "<b>Mira";
    ProfileService::SaveAndNotify();
    EXPECT_EQ(shownName(), "<b>Mira");

    Play("scene LobbyMahjong");
    EXPECT_EQ(shownName(), "<b>Mira");
    EXPECT_TRUE(Shows("ID: " + ProfileService::CurrentProfile()->PublicPlayerId));
}

} // namespace

} // namespace Tavelorin::DadaradAdid
