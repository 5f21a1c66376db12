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

    /// Taps like a player who knows where every tile lies, until the round is over.
    void WinRound() {
        const int round = Match().CurrentRoundNumber();
        const BattleBoard& board = *Match().boards.Player;
        const Button& guard = *Match().parryChoiceUi->columns.Player.ZoneButtons[0];
        for (int frame = 0; Match().CurrentRoundNumber() == round && !Match().IsMatchFinished(); ++frame, Step()) {
            ASSERT_LT(frame, 5000) << "round " << round << " does not end";
            if (Match().parryChoiceUi->IsAwaitingChoice() && guard.Interactable) {
                Tap(guard.Object());
                ++zoneDuels;
            } else if (BattleTile* tile =
                           board.IsInteractionLocked() || Shows("Next round") ? nullptr : NextTile(board)) {
                Tap(tile->Object());
            }
        }
    }

    static BattleTile* NextTile(const BattleBoard& board) {
        const BattleTile* first = board.FirstRevealedTile();
        for (BattleTile* tile : board.GetClickableClosedTiles())
            if (!first || tile->id == first->id) return tile;
        return nullptr;
    }

    int zoneDuels = 0;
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
    for (int tiles : {16, 20, 24}) {
        EXPECT_EQ(Match().boards.Player->TotalSpawnedCount(), tiles);
        ASSERT_NO_FATAL_FAILURE(WinRound());
    }
    EXPECT_GT(zoneDuels, 0);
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
