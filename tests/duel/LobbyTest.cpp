/*
 * Plays the lobby by tapping its buttons while a scripted server answers, then checks the shown
 * texts, the session data that a duel would read, the energy and the currency. The fixture signs
 * in and loads the lobby before a test begins. Its duel scene is empty, so a search ends in a mere
 * change of scene name. A test scripts the server's answer before the tap that asks for it.
 */
#include "characters/CharacterFixture.h"
#include "duel/lobby/BattleLobbyScene.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongSession.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"
#include "profile/GameServer.h"
#include "profile/ProfileFixture.h"
#include "support/ScriptedServer.h"

namespace Tavelorin::DadaradAdid {
namespace {

class DuelLobby : public CharacterTest {
protected:
    DuelLobby() {
        Restart({{"Test", [] {}}, {"LobbyMahjongBattle", BuildBattleLobbyScene}, {"GameMahjongBattle", [] {}}});
        GameServer::SetBaseUrl(server.Url());
        SignInLocally();
        StartCharacters();
        Scenes::Load("LobbyMahjongBattle");
        Step(6);
    }

    void AwaitDuel() {
        RunUntil([] { return Scenes::CurrentName() == "GameMahjongBattle"; }, 12);
    }

    ScriptedServer server;
};

TEST_F(DuelLobby, AFoundPlayerIsShownLiterallyAndBecomesTheOpponent) {
    server.Answer("/battle/ranked/queue", R"({"success":true,"matched":true,"matchId":"m1","seed":0,
                                              "opponent":{"displayName":"<b>Kai","rankPoints":250,"avatarId":-3}})");
    Tap("ButtonRankedBattle");
    RunUntil([] { return Shows("Player Found"); }, 2);
    EXPECT_TRUE(Shows("<b>Kai") && Shows("Unranked 250 RP\nWins 0  Losses 0"));
    AwaitDuel();
    EXPECT_EQ(MahjongSession::BattleOpponentId(), "ranked_online_peer");
    EXPECT_EQ(MahjongSession::BattleOpponentLevel(), 3);
    // The server's seed of 0 is expected to arrive as 1.
    EXPECT_EQ(MahjongSession::BattleMatchSeed(), 1);
    EXPECT_FALSE(MahjongSession::BattleOpponentIsBot());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(DuelLobby, AMatchWithoutAnOpponentIsDroppedBeforeTheBotStepsIn) {
    server.Answer("/battle/random/queue", R"({"success":true,"matched":true,"matchId":"m1"})");
    Tap("ButtonRandomMatch");
    RunFor(4.5f);
    EXPECT_TRUE(Shows("Searching opponent... 1"));
    // The match is still held here, without an opponent, so the check after the duel opens shows
    // that it was let go.
    ASSERT_TRUE(Multiplayer::OnlineRankedBattleNetwork::I->IsInMatch());
    AwaitDuel();
    EXPECT_TRUE(MahjongSession::BattleOpponentIsBot());
    EXPECT_FALSE(Multiplayer::OnlineRankedBattleNetwork::I->IsInMatch());
    EXPECT_EQ(MahjongBattleLobbySession::SelectedMode, MahjongBattleLobbyMode::RandomMatch);
}

TEST_F(DuelLobby, ACancelledSearchStaysPaidAndNoneOpensWithoutEnergy) {
    // A search costs 10: 100 - 81 - 10 leaves 9, too little for the second search, and the ad's 20
    // make it 29.
    EnergyService::TrySpend(81);
    Tap("ButtonRankedBattle");
    Tap("CancelButton");
    RunFor(12);
    EXPECT_EQ(server.Requests("/battle/ranked/cancel").size(), 1u);
    EXPECT_TRUE(Shows("Energy 9/100"));

    Tap("ButtonRandomMatch");
    EXPECT_FALSE(Shows("Searching"));
    Tap("BattleEnergyAdButton");
    EXPECT_TRUE(Shows("Energy 29/100"));
}

TEST_F(DuelLobby, TheShopSellsEnergyAndStaysAboveTheProgressPanel) {
    CurrencyService::I->SetIxAmetist(12);
    Tap("ButtonBattleShop");
    EXPECT_TRUE(Shows("Energy is full."));
    EnergyService::TrySpendForMatch();
    EXPECT_TRUE(Shows("Choose an item."));
    EXPECT_ANY_THROW(Player::Aim("BattleEnergyAdButton"));

    Tap("ButtonBuyEnergy");
    // The first purchase takes 5 of the 12 ametist and fills 90 energy up to 100. This second tap
    // meets full energy and takes nothing.
    Tap("ButtonBuyEnergy");
    Tap("TabSkins");
    Tap("ButtonCloseShop");
    Tap("ButtonBattleShop");
    EXPECT_TRUE(Shows("Ametist: 7   Energy: 100/100") && Shows("+20 Energy purchased.") && Shows("Energy Pack"));
}

TEST_F(DuelLobby, TheCharacterWindowHidesTheLobbyAndCanBeLeftWithTheScene) {
    Tap("LobbyCharacterImage");
    // Energy is spent while its label is hidden, and the label must show 90 once the lobby is
    // back.
    EnergyService::TrySpendForMatch();
    EXPECT_FALSE(Shows("Random Match") || Shows("Energy"));
    Tap("PickButton");
    EXPECT_TRUE(Shows("Random Match") && Shows("Energy 90/100"));

    Tap("ChangePlate");
    EXPECT_FALSE(Shows("Random Match"));
    // The scene is left with the window still open, which must not bring the lobby's texts back.
    GoTo("Test");
    EXPECT_FALSE(Shows("Random Match"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
