#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

class DuelJourney : public Journey {
protected:
    void EnterDuel() {
        Play(R"(
            signin Mira
            scene GameMahjongBattle
            until Fight
        )");
    }

    static BattleMatchController& Match() { return *Scenes::Find<BattleMatchController>(); }
    static PlayerProfile& Profile() { return *ProfileService::CurrentProfile(); }
};

TEST_F(DuelJourney, ThreeRoundsAreWonAndANewMatchIsFree) {
    Play(R"(
        signin Mira
        tap MahjongButton
        until-scene LobbyMahjong
        tap BattleButton
        until-scene LobbyMahjongBattle
        tap ButtonRandomMatch
        until-scene GameMahjongBattle
    )");
    // At the usual chance, one duel in ten goes by without a parry.
    Match().combatSystem->opponentParryChance = 0.4f;
    Play("until Fight");

    const int gold = Profile().Currencies.IxAltin;
    bool hadZoneDuel = false;
    Match().boards.Player->BoardStateChanged.Add(
        [&](BattleBoard& board) { hadZoneDuel |= board.IsInteractionLocked(); });
    for (int tiles : {16, 20, 24}) {
        EXPECT_EQ(Match().boards.Player->TotalSpawnedCount(), tiles);
        Play("fight");
    }
    EXPECT_TRUE(hadZoneDuel);
    EXPECT_TRUE(Shows("VICTORY") && Shows("+100 Gold") && Shows("+100 XP  Level 2") && Shows("Wins 1  Losses 0"));

    const std::string firstOpponent = MahjongSession::BattleOpponentId();
    const int energy = Profile().Energy.CurrentEnergy;
    Play(R"(
        tap "New Match"
        until Fight
    )");
    EXPECT_TRUE(Shows("Round 1/3") && !Shows("VICTORY"));
    EXPECT_NE(MahjongSession::BattleOpponentId(), firstOpponent);
    EXPECT_GE(Profile().Energy.CurrentEnergy, energy);

    Quit();
    Play("signin Mira");
    EXPECT_EQ(Profile().Currencies.IxAltin, gold + 100);
    EXPECT_EQ(Profile().Mahjong.Battle.Wins, 1);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(DuelJourney, AnIdlePlayerLosesToTheBot) {
    EnterDuel();
    const int gold = Profile().Currencies.IxAltin;
    // The bot takes minutes over three rounds.
    Time::SetScale(15);
    Play("until DEFEAT");
    Time::SetScale(1);
    EXPECT_TRUE(Shows("+0 Gold") && Shows("+35 XP  Level 1"));
    EXPECT_EQ(Profile().Currencies.IxAltin, gold);
    EXPECT_EQ(Profile().Mahjong.Battle.Losses, 1);
    Play(R"(
        tap "Battle Lobby"
        until-scene LobbyMahjongBattle
    )");
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(DuelJourney, TheMusicSwitchSilencesTheDuel) {
    EnterDuel();
    const AudioSource& music = *Scenes::FindObject("SceneMusic")->Get<AudioSource>();
    EXPECT_TRUE(music.IsPlaying() && !music.Mute);
    Play(R"(
        tap BtnOpenSettings
        tap BtnMusic
    )");
    EXPECT_TRUE(music.Mute);
}

TEST_F(DuelJourney, ASurrenderIsBookedAsALoss) {
    EnterDuel();
    Play(R"(
        tap BtnOpenSettings
        tap BtnSurrender
        until-scene LobbyMahjongBattle
    )");
    EXPECT_EQ(Profile().Mahjong.Battle.Losses, 1);
    EXPECT_EQ(Profile().Mahjong.Battle.Experience, 35);
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
