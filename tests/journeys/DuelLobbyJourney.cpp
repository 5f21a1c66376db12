#include "characters/BattleCharacterSelectionService.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

TEST_F(Journey, FromTheHubThroughTheCarouselToABotDuelAndBack) {
    Play(R"(
        signin Mira
        tap SelectedCharacterFigure
        until-scene LobbyMahjongBattle
        tap LobbyCharacterImage
        wait 0.5
        tap Card_Bear_Female
        wait 0.5
        tap PickButton
        tap ButtonRandomMatch
        until "Player Found"
        until-scene GameMahjongBattle
        until "130 : "
    )");
    EXPECT_TRUE(MahjongSession::BattleOpponentIsBot());
    Play(R"(
        tap BtnOpenSettings
        tap BtnSurrender
        until-scene LobbyMahjongBattle
    )");
    EXPECT_TRUE(Shows("Energy 90/100") && Shows("Wins 0  Losses 1"));
    Play(R"(
        tap ButtonReturnToLobby
        until-scene LobbyMahjong
        tap HubButton
        until-scene Main
    )");
    EXPECT_TRUE(Shows("She-Bear"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Journey, AfterAChangeOfProfileTheLobbyAsksForACharacter) {
    Play("signin Mira\nwait 2");
    ProfileService::I->ChangeProfile();
    Play(R"(
        tap SelectCharacterButton
        until-scene LobbyMahjongBattle
        wait 0.5
        tap PickButton
    )");
    EXPECT_TRUE(Shows("Random Match"));
    EXPECT_EQ(BattleCharacterSelectionService::Instance->SelectedCharacterId(), "Tiger_Male");
}

} // namespace
} // namespace Tavelorin::DadaradAdid
