/*
 * Plays duels through the match controller and checks the texts shown, the boards laid and the
 * results booked in the profile. Each duel test calls StartDuel, whose optional function prepares
 * the session, scene or controller, then drives the duel with strikes, matched pairs or a peer's
 * message. Much of what follows a strike takes game time, so RunFor, RunUntil and Step stand
 * between a cause and its check, and moving a check across them changes what it sees. The last two
 * tests wire the opponent's panels by hand on the plain engine fixture instead.
 */
#include "duel/DuelFixture.h"

#include "duel/screen/BattleHudUI.h"
#include "duel/screen/BattleOpponentProgressUI.h"
#include "engine/resources/Resources.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongSession.h"
#include "mahjong/TileArt.h"
#include "profile/ProfileFixture.h"
#include "puzzle/board/Board.h"
#include "shell/AppSettings.h"

namespace Tavelorin::DadaradAdid {
namespace {

class DuelMatch : public DuelTest {
protected:
    // INT_MAX exceeds any hit points, so one strike ends the round. The wait covers the pause
    // before the next round; without it, a second call in a row would strike a round that is
    // already over.
    void EndRound(BattleBoardSide dead) {
        combat->ApplyDamage(dead, INT_MAX);
        RunFor(1.4f);
    }
};

TEST_F(DuelMatch, TheBoardsAppearAfterTheCountdown) {
    StartDuel([this] { match->useStartCountdown = true; });
    // Each text is read 0.2 seconds into its second, at 0.2, 1.2 and 2.2, so the check does not
    // hang on the exact frame in which the text changes.
    for (const char* state : {"3", "2", "1"}) {
        RunFor(0.2f);
        EXPECT_EQ(match->stateText->Text, state);
        RunFor(0.8f);
    }
    RunFor(0.2f);
    EXPECT_EQ(match->stateText->Text, "Start");
    // At 3.2 seconds "Start" shows over an empty field; the tiles may come only with "Fight", read
    // at 3.6.
    EXPECT_FALSE(Board().IsBuilt());
    RunFor(0.4f);
    EXPECT_TRUE(Shows("Fight") && Board().IsBuilt());
}

TEST_F(DuelMatch, OnlyModesWithASharedSeedLayBothBoardsAlike) {
    StartDuel();
    EXPECT_NE(Deal(Board(Player)), Deal(Board(Opponent)));

    StartDuel([] {
        MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::RankedMatch);
        MahjongSession::StartBattle({}, 0, 5000);
    });
    // The first round already advances the session's seed by one step of 997: 5000 + 997 = 5997.
    EXPECT_EQ(Board().RoundSeed(), 5997);
    EXPECT_EQ(Deal(Board(Player)), Deal(Board(Opponent)));
}

TEST_F(DuelMatch, AClearedBoardIsLaidAgainWithoutMovingTheOtherOne) {
    StartDuel();
    for (int index = 0; index < 4; ++index) Board().SpawnedTiles()[index]->HideNow();
    // Read after four tiles are hidden, so a board that centred itself anew on its remaining tiles
    // would be noticed below.
    const Vec2 place = Board().root->Position;

    Board(Opponent).ForceClear();
    EXPECT_TRUE(Shows("Opponent board cleared"));
    RunFor(1.4f);
    // The round number stays at 1, because clearing a board without a kill lays new tiles but ends
    // no round.
    EXPECT_TRUE(Shows("Fight") && Shows("Round 1/3") && bot->IsRunning());
    EXPECT_FALSE(Board(Opponent).IsFinished());
    EXPECT_EQ(Board().root->Position, place);
}

TEST_F(DuelMatch, AKillingPairThatEmptiesItsBoardLeavesTheNextRoundAlone) {
    StartDuel();
    // With pair damage held back, seven pairs can be taken without ending the round early. It is
    // switched on again so that the next pair can kill.
    combat->SetNetworkPairDamageSuppressedForBoth(true);
    for (int pair = 0; pair < 7; ++pair) MatchPair();
    combat->SetNetworkPairDamageSuppressedForBoth(false);
    // One hit point is left, so whatever damage the next pair does is enough. Clearing the
    // opponent's board as well means a rebuild is already due when the round ends.
    combat->ApplyDamageToOpponent(combat->OpponentHp() - 1);
    Board(Opponent).ForceClear();

    MatchPair();
    EXPECT_TRUE(Shows("Round won. Next round..."));
    // A rebuild still pending here would go off during round two and replace its fresh tiles.
    EXPECT_FALSE(match->IsPlayerBoardRebuilding() || match->IsOpponentBoardRebuilding());
    RunUntil([] { return Shows("Round 2/3"); });
    // The reference is taken from the new round's board and tested two seconds later: it would be
    // empty if a late rebuild had destroyed the tile.
    const Ref<BattleTile> tile = Board().SpawnedTiles().front();
    RunFor(2);
    EXPECT_TRUE(tile);
}

TEST_F(DuelMatch, APeerEndsOnlyTheCurrentRoundAndNamesSidesFromItsOwnView) {
    StartDuel();
    // Round 2 is not the one being played, so this message must change nothing.
    match->HandleLocalWifiRemoteRoundEnded(2, Player);
    EXPECT_TRUE(Shows("Fight"));
    // The peer names its own opponent as the dead side, which is the player here, so the round
    // counts as lost.
    match->HandleLocalWifiRemoteRoundEnded(1, Opponent);
    EXPECT_TRUE(Shows("Round lost. Next round..."));
}

TEST_F(DuelMatch, AWinIsBookedOnceAndAlikeWhicheverServicesExist) {
    // The same match is played with each set of services, since booking must neither depend on a
    // service nor happen twice when several are present.
    const std::pair<const char*, std::function<void()>> services[] = {
        {"no services", [] {}},
        {"the match service", [] { SceneObject::Create("Matches").Add<MahjongMatchService>(); }},
        {"the match and reward services",
         [] { SceneObject::Create("Matches").Add<MahjongMatchService>(), EnsureMahjongRewardServices(); }},
    };
    for (const auto& [name, addServices] : services) {
        SCOPED_TRACE(name);
        StartDuel([] { MahjongSession::StartBattle({}, 40, 1); });
        PlayerProfile& profile = SignInLocally();
        // The mahjong record starts from zero in each pass. The gold is not reset, so it is
        // compared as a difference from the amount noted here.
        profile.Mahjong = {};
        const int gold = profile.Currencies.IxAltin;
        addServices();

        EndRound(Opponent);
        EndRound(Opponent);
        // Two of three rounds won already decide the match, yet the third is still played.
        EXPECT_FALSE(match->IsMatchFinished());
        EndRound(Player);
        // Surrendering after the end must not add a loss or a second reward, which the counts of 1
        // win and 0 losses confirm.
        SurrenderCurrentBattle();

        const MahjongBattleData& battle = profile.Mahjong.Battle;
        EXPECT_TRUE(Shows("ПОБЕДА") && Shows("+140 золото") && Shows("+100 XP  Уровень 2"));
        EXPECT_EQ(profile.Currencies.IxAltin - gold, 140);
        EXPECT_EQ(std::tie(battle.Wins, battle.Losses, battle.MvpCount), std::tuple(1, 0, 1));
        EXPECT_EQ(std::tie(battle.LastStakeUsed, battle.TotalBattleRewardEarned), std::tuple(40, 140));
        EXPECT_EQ(profile.Mahjong.TotalScoreAllModes, 175);
    }
}

TEST_F(DuelMatch, ATieGoesToThePlayerAndAWifiDuelHasNoRematch) {
    // With two rounds, one win for each side leaves the match level at 1:1.
    StartDuel([this] { match->totalCombatRounds = 2; });
    EndRound(Opponent);
    EndRound(Player);
    EXPECT_TRUE(Shows("You won the match"));

    // The mode is changed only after the match, so the button must look at it when tapped: it
    // leads to the lobby instead of a new match.
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::LocalWifiMatch);
    Tap("BattleNewMatchButton");
    Step(2);
    EXPECT_EQ(Scenes::CurrentName(), "LobbyMahjongBattle");
}

TEST_F(DuelMatch, TheOpponentsCardShowsWhatItIsToldLiterally) {
    StartDuel([] {
        AppSettings::EnsureInstance().SetLanguage(GameLanguage::English);
        // The name and tier carry markup and a "{1}" placeholder. Both must come out as plain
        // characters, neither styling the card nor being filled in when the line is composed.
        MahjongSession::StartBattle({{.DisplayName = "<size=900>Eve",
                                      .RankTier = "<b>{1}",
                                      .RankPoints = 7,
                                      .Wins = 5,
                                      .Losses = 3,
                                      .MvpCount = 1}},
                                    0, 1);
    });
    match->RestartMatch();
    const BattleMatchController::FighterView& card = match->fighters.Opponent;
    EXPECT_EQ(card.Name->PlainText(), "<size=900>Eve");
    EXPECT_EQ(card.Rank->PlainText(), "<b>{1} 7 RP | Level 1");
    // One MVP in 5 + 3 = 8 matches is 12.5 percent, shown as 12.
    EXPECT_EQ(card.Stats->PlainText(), "Wins 5  Losses 3  MVP 12%");
    EXPECT_EQ(match->fighters.Player.Rank->PlainText(), "Unranked 0 RP | Level 1");
}

TEST_F(DuelMatch, AStrikeEmptiesTheTargetsBarAndLungesTheAttackersArtOutAndBack) {
    StartDuel();
    // The objects are held by reference to follow their movement, while the resting positions
    // below are copies to compare with.
    const SceneObject& attacker = match->fighters.Opponent.Art->Object();
    const SceneObject& target = match->fighters.Player.Art->Object();
    const Vec2 attackerAtRest = attacker.Position, targetAtRest = target.Position;

    combat->ApplyDamageToPlayer(25);
    const SceneObject& fill = match->fighters.Player.HpBarFill->Object();
    // 25 of 100 hit points are gone, so the fill takes 0.75 of its parent's height at once, before
    // any time passes.
    EXPECT_FLOAT_EQ(fill.Height(), 0.75f * fill.Parent()->Height());
    EXPECT_THAT(match->scoreText->Text, testing::StartsWith("75 : "));
    RunFor(0.08f);
    // The attacker must be more than 10 units to the left after 0.08 seconds and exactly back at
    // rest by 0.28, so that repeated strikes cannot make it drift.
    EXPECT_LT(attacker.Position.X, attackerAtRest.X - 10);
    EXPECT_EQ(target.Position, targetAtRest);
    RunFor(0.2f);
    EXPECT_EQ(attacker.Position, attackerAtRest);
}

TEST_F(DuelMatch, PiecesThatTheSceneHoldsAreUsedInsteadOfNewOnes) {
    StartDuel([] {
        // These labels exist before the duel begins. The name label sits inside "Card", so the
        // rank must be added there rather than in a new profile panel.
        SceneObject& canvas = Canvas::OfScene()->Object();
        AddLabel(canvas.CreateChild("Card"), "PlayerNameText", "", 20);
        AddLabel(canvas, "ResultTitle", "", 20);
        AddLabel(canvas, "PlayerHpText", "", 20);
    });
    match->winResultText = " Well done ";
    match->ForceFinishMatch(true);
    EXPECT_TRUE(Scenes::FindObject("Card/PlayerRank"));
    EXPECT_FALSE(Scenes::FindObject("PlayerProfileHUD") || Scenes::FindObject("PlayerHpText"));
    // The title is found under the result window, so the existing label was moved there, and the
    // spaces around the configured text are trimmed.
    EXPECT_EQ(Scenes::FindObject("BattleResultWindow/ResultTitle")->Get<Label>()->Text, "Well done");
}

TEST_F(DuelMatch, NarrowCompactAndWideWindowsGetTheirMeasuresAndCutNoTextShort) {
    StartDuel([] {
        MahjongSession::StartBattle({{.DisplayName = "Wandering Lantern",
                                      .RankTier = "Master",
                                      .RankPoints = 2400,
                                      .Level = 25,
                                      .Wins = 300,
                                      .Losses = 200,
                                      .MvpCount = 250}},
                                    0, 1);
    });
    combat->ApplyDamageToPlayer(INT_MAX);
    // The canvas is 1080 units high, so its width is the window's width times 1080 over its
    // height: 800 by 600 gives 800 * 1.8 = 1440. The score shrinks with the canvas: 42 at 1440 and
    // above, 28 at 912, 23 at 810 and below.
    const struct {
        Vec2 Window;
        float CanvasWidth, ScoreFontSize;
    } cases[] = {{{2520, 720}, 3780, 42}, {{1600, 720}, 2400, 42}, {{1260, 720}, 1890, 42}, {{800, 600}, 1440, 42},
                 {{760, 900}, 912, 28},   {{600, 800}, 810, 23},   {{500, 900}, 600, 23}};
    for (const auto& [window, canvasWidth, scoreFontSize] : cases) {
        Screen::Resize(window);
        // A few frames must pass before the new window size has reached the canvas and the layout.
        Step(3);
        EXPECT_NEAR(Canvas::OfScene()->Object().Width(), canvasWidth, 0.1f);
        EXPECT_NEAR(match->scoreText->FontSize, scoreFontSize, 0.01f) << "window " << window.X << " wide";
        for (const BattleTile* tile : Board().SpawnedTiles())
            EXPECT_TRUE(Board().boardArea->ContainsWorldPoint(tile->Object().WorldBounds().Min))
                << "window " << window.X << " wide";
        for (const Label* label : Scenes::FindAll<Label>()) {
            const Box bounds = label->Object().WorldBounds();
            EXPECT_FALSE(label->Overflows()) << label->Text << " in a window " << window.X << " wide";
            // An intersection equal to the label's own box means that no part of it lies off the
            // screen.
            EXPECT_EQ(bounds.Intersection(Screen::Bounds()), bounds)
                << label->Text << " in a window " << window.X << " wide";
        }
        const Vec2 bar = match->fighters.Player.HpBarFill->Object().Parent()->WorldPosition();
        EXPECT_TRUE(Board().boardArea->ContainsWorldPoint(bar)) << "window " << window.X << " wide";
    }

    // The result window is opened in the last and narrowest window, 500 wide, where it has the
    // least room.
    match->ForceFinishMatch(true);
    const Box result = Scenes::FindObject("BattleResultWindow")->WorldBounds();
    EXPECT_EQ(result.Intersection(Screen::Bounds()), result);
}

using OpponentPanels = EngineTest;

TEST_F(OpponentPanels, TheInformationPanelShowsOnlyInADuel) {
    SceneObject& object = SceneObject::Create("Hud");
    auto& hud = object.Add<BattleHudUI>();
    hud.battleHudRoot = object.CreateChild("Panel");
    hud.opponentRankPointsText = AddLabel(*hud.battleHudRoot, "Points", "", 20);
    hud.opponentAvatarImage = AddImage(*hud.battleHudRoot, "Avatar");
    hud.avatarSprites = {Resources::LoadSprite(TileArt::BackPath)};
    hud.Refresh();
    EXPECT_FALSE(hud.battleHudRoot->IsActive());

    // Avatar 7 lies beyond the single sprite in the list, so the panel has to fall back to that
    // one.
    MahjongSession::StartBattle({{.AvatarId = 7, .RankPoints = 120}}, 0, 1);
    hud.Refresh();
    EXPECT_TRUE(Shows("RP: 120"));
    EXPECT_EQ(hud.opponentAvatarImage->Picture, hud.avatarSprites[0]);
}

TEST_F(OpponentPanels, TheTickerScoresUntilThePuzzleEndsAndThenOvertakesALoser) {
    MahjongSession::StartBattle({{.RankTier = "Silver"}}, 0, 1);
    SceneObject& object = SceneObject::Create("Ticker");
    // The object stays inactive until its fields are set, so the ticker starts with its board,
    // labels and images in place.
    object.SetActive(false);
    auto& ticker = object.Add<BattleOpponentProgressUI>();
    ticker.board = SceneObject::CreateTemplate("Puzzle").Add<Board>();
    ticker.opponentScoreText = AddLabel(object, "Score", "", 20);
    ticker.opponentStatusText = AddLabel(object, "Status", "", 20);
    ticker.moveFxRoot = object;
    ticker.leftTileFx = AddImage(object, "Left");
    ticker.rightTileFx = AddImage(object, "Right");
    ticker.gainText = AddLabel(object, "Gain", "", 20);
    // Equal limits make each burst worth exactly 50, so the text "+50" can be waited for.
    ticker.minBurstGain = ticker.maxBurstGain = 50;
    ticker.scorePrefix = "";
    object.SetActive(true);
    const auto score = [&] { return std::stoi(ticker.opponentScoreText->Text); };

    EXPECT_TRUE(Shows("Thinking..."));
    for (const char* text : {"+50", "Matching...", "On fire..."}) RunUntil([&] { return Shows(text); });
    const int before = score();
    // The loss is raised twice to show that a repeated signal does not break the ending: the total
    // rise must stay between 120 and 259, and the burst text must be gone.
    ticker.board->LoseTriggered.Raise();
    ticker.board->LoseTriggered.Raise();
    RunFor(5);
    EXPECT_TRUE(Shows("Finished") && !Shows("+50"));
    EXPECT_THAT(score() - before, testing::AllOf(testing::Ge(120), testing::Le(259)));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
