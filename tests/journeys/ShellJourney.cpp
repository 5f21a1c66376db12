/*
 * Plays scripted journeys through the hub, its windows and a falling-blocks game, then checks
 * engine state between the scripts. Each Play call carries on from where the last one left the
 * program, so the order of the steps matters. The corner-button journey reads visibility through
 * IsOnShow, first around each window and then during a door transition.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "shell/AppSettings.h"
#include "shell/DoorFx.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

TEST_F(Journey, TheArchiveOpensFromTheHubAndLeadsBack) {
    Play(R"(
        signin Mira
        tap CodexButton
        until-scene Codex
        tap "Tab Лор"
        until "Бамбуковая библиотека"
        tap НАЗАД
        until-scene Main
    )");
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Journey, TheGearPausesAGameAndIsTheWayOutOfIt) {
    Play(R"(
        signin Mira
        tap BlocksButton
        until-scene FallingBlocks
        tap BtnOpenSettings
        tap BtnSound
        tap BtnLanguageRU
    )");
    EXPECT_EQ(Time::Scale(), 0);
    Play(R"(
        tap "В меню"
        until-scene LobbyMahjong
    )");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Warnings(), IsEmpty());

    // Settings must outlive the program: the Russian label shows that the language was kept, and
    // the check after it that the sound stayed off.
    Quit();
    Play("until ПРОПУСТИТЬ");
    EXPECT_FALSE(AppSettings::I->SoundEnabled());
}

/// Whether a player can see or tap the object, whatever lies behind it.
bool IsOnShow(std::string_view name) {
    // The object must exist and carry a CanvasGroup, as neither lookup is checked. A fully
    // transparent group that still blocks hits counts as on show.
    const CanvasGroup& group = *Scenes::FindObject(name)->Get<CanvasGroup>();
    return group.Alpha > 0 || group.BlocksHits;
}

TEST_F(Journey, TheCornerButtonsGiveWayToEveryWindowAndToTheDoors) {
    const auto expectCornerButtons = [](bool shown, std::string_view when) {
        for (const char* name : {"FriendsButton", "ChatButton", "BtnOpenChangelog", "BtnOpenSettings"})
            EXPECT_EQ(IsOnShow(name), shown) << name << ", " << when;
    };
    const std::pair<std::string, std::string> windows[] = {
        {"BtnOpenSettings", "BtnClose"},
        {"BtnOpenChangelog", "BtnCloseChangelog"},
        {"CorvethVaultButton", "5,5"},
        {"ButtonOpenShop", "ButtonCloseShop"},
        {"WeeklyRewardButton", "CloseCalendarButton"},
    };
    Play("signin Mira");
    for (const auto& [open, close] : windows) {
        Play("tap " + open + "\nwait 0.2");
        expectCornerButtons(false, open);
        // No wait follows, so the buttons must be back as soon as the tap returns.
        Tap(close);
        expectCornerButtons(true, close);
    }

    Play("tap ChatButton\ntap FriendsButton\nwait 0.2");
    EXPECT_TRUE(IsOnShow("FriendsPanel"));
    EXPECT_FALSE(IsOnShow("ChatPanel"));
    DoorFx::I->LoadScene("LobbyMahjong");
    Play("wait 0.2");
    EXPECT_FALSE(IsOnShow("FriendsPanel"));
    expectCornerButtons(false, "doors closing");
    // About 0.9 s after the load began, the new scene is already current while the corner buttons
    // are still withheld.
    Play("wait 0.7");
    EXPECT_EQ(Scenes::CurrentName(), "LobbyMahjong");
    EXPECT_FALSE(IsOnShow("FriendsButton"));
    Play("until-scene LobbyMahjong\ntap FriendsButton");
}

} // namespace
} // namespace Tavelorin::DadaradAdid
