#include "engine/core/Time.h"
#include "shell/AppSettings.h"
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

    Quit();
    Play("until ПРОПУСТИТЬ");
    EXPECT_FALSE(AppSettings::I->SoundEnabled());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
