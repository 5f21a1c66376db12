/*
 * Follows a matched pair from the board through the combat system to hit points, the zone duel and
 * the end of a round, and then checks the bot and the separate damage, health and modifier
 * components. StartCombat removes chance from the strikes by fixed stats and a parry chance of 0
 * or 1. A strike on a side that may parry opens a zone duel, and strikes made meanwhile wait
 * behind it. The bot plays on the opponent's board, and the statistics tests need just a few scene
 * objects.
 */
#include "duel/DuelFixture.h"

#include "characters/BattleStatsHub.h"
#include "duel/combat/BattleDamageCalculator.h"
#include "duel/combat/BattleHealthSystem.h"
#include "duel/combat/BattleStatModifierSystem.h"
#include "mahjong/MahjongBattleLobbySession.h"

namespace Tavelorin::DadaradAdid {
namespace {

class DuelCombat : public DuelTest {
protected:
    /// Both sides have 100 hit points, and every strike of the player does 20.
    void StartCombat(float opponentParryChance) {
        StartDuel();
        BattleStatsHub::Instance->SetAll({100, 20, 0, 0, 0, 1});
        // Scaling by rank is off, so that the opponent keeps the values set below.
        combat->scaleOpponentStatsFromRank = false;
        combat->opponentArmor = combat->opponentCritChance = 0;
        // At 0 a strike of the player lands directly; at 1 it opens a zone duel first.
        combat->opponentParryChance = opponentParryChance;
        combat->SetMaxHp(100, 100);
        combat->StartCombat();
    }

    /// Leaves a zone duel open, with a strike of the opponent waiting behind it.
    void QueueAStrikeBehindAZoneDuel() {
        StartCombat(1);
        // The player's pair opens the zone duel. The opponent's pair comes while the choice is
        // still open, so its strike is held back and the player keeps all 100 points.
        MatchPair(Player, 0.1f);
        MatchPair(Opponent);
        ASSERT_TRUE(parry->IsAwaitingChoice());
        ASSERT_EQ(combat->PlayerHp(), 100);
    }
};

TEST_F(DuelCombat, APairStrikesTheOtherSideUnlessAPeerReportsItsDamage) {
    StartCombat(0);
    MatchPair(Player);
    EXPECT_TRUE(Shows("100 : 80"));
    EXPECT_FLOAT_EQ(match->fighters.Opponent.HpBarFill->Object().AnchorMax.Y, 0.8f);

    // Suppression applies to the side that strikes: the opponent's pair does nothing here, while
    // the player's next pair still takes 20.
    combat->SetNetworkPairDamageSuppressed(true, Opponent);
    MatchPair(Opponent);
    MatchPair(Player);
    EXPECT_TRUE(Shows("100 : 60"));
}

TEST_F(DuelCombat, ASideDiesOnceAndIsBeyondHealing) {
    StartCombat(0);
    std::vector<int> damage;
    int deaths = 0;
    combat->DamageApplied.Add([&](BattleCombatSystem&, BattleBoardSide, int amount, int) { damage.push_back(amount); });
    combat->CombatFinished.Add([&] { ++deaths; });

    // Healing at full health and damage of 0 change nothing and report false.
    EXPECT_FALSE(combat->HealPlayer(5) || combat->ApplyDamageToPlayer(0));
    // Even the largest int must stop at the maximum of 100 without overflowing.
    EXPECT_TRUE(combat->ApplyDamageToPlayer(30) && combat->HealPlayer(INT_MAX));
    EXPECT_EQ(combat->GetPlayerHpText(), "HP: 100/100");
    EXPECT_TRUE(combat->ApplyDamageToPlayer(500));
    EXPECT_FALSE(combat->ApplyDamageToOpponent(500) || combat->HealPlayer(5));
    // The event reports the full 500, not the 100 points that were left.
    EXPECT_THAT(damage, ElementsAre(30, 500));
    EXPECT_EQ(deaths, 1);
}

TEST_F(DuelCombat, AZoneDuelLocksBothBoardsAndParriesOnEqualZones) {
    StartCombat(1);
    // Eight strikes of 20 take at most 160, so 400 points keep the round going. Raising the
    // maximum does not fill the pool, hence the healing.
    combat->SetMaxHp(100, 400);
    combat->HealOpponent(400);
    // This lock was there before the duels. They lock and release the boards themselves, and the
    // last check makes sure that they leave it in place.
    Board(Opponent).SetInteractionLocked(true);

    int parried = 0;
    for (int strike = 0; strike < 8; ++strike) {
        const int before = combat->OpponentHp();
        MatchPair();
        EXPECT_TRUE(Shows("You attack, enemy parries") && Board().IsInteractionLocked());
        Tap("PlayerZones/MidZone");
        RunUntil([&] { return !parry->IsAwaitingChoice(); }, 1.3f);

        // The opponent's guard is read from the colour of its middle button, the zone the player
        // attacks. Equal zones mean a parry and no damage; otherwise the strike takes 20.
        const bool guarded = parry->columns.Opponent.ZoneButtons[1]->TargetGraphic->Tint != parry->neutralColor;
        EXPECT_TRUE(Shows(guarded ? "PARRIED" : "DAMAGE"));
        RunFor(1);
        EXPECT_EQ(before - combat->OpponentHp(), guarded ? 0 : 20);
        EXPECT_FALSE(Board().IsInteractionLocked());
        parried += guarded;
    }
    // Both outcomes must occur, or one of the two branches above would have gone unchecked.
    EXPECT_TRUE(parried > 0 && parried < 8);
    EXPECT_TRUE(Board(Opponent).IsInteractionLocked());
}

TEST_F(DuelCombat, AStrikeWaitsBehindAZoneDuelWhichTimesOut) {
    QueueAStrikeBehindAZoneDuel();
    // Nobody chooses a zone. After the time runs out the duel closes, and the opponent's strike
    // gets its turn.
    RunUntil([] { return Shows("Time is up"); }, 5);
    RunFor(1);
    EXPECT_LT(combat->PlayerHp(), 100);
}

TEST_F(DuelCombat, AWaitingStrikeDoesNotLandInTheNextRound) {
    QueueAStrikeBehindAZoneDuel();
    // The round ends while the duel is open. The waiting strike must be dropped with it, or the
    // player would begin round 2 with fewer than 100 points.
    match->HandleLocalWifiRemoteRoundEnded(1, Player);
    RunFor(8);
    EXPECT_TRUE(Shows("Round 2/3") && Shows("100 : 100"));
    EXPECT_FALSE(parry->root->IsActive() || Board().IsInteractionLocked());
}

TEST_F(DuelCombat, AParryWindowIsMadeWhenTheSceneHasNone) {
    StartCombat(1);
    // From here on `parry` no longer leads to a window, so the test finds the new one by the name
    // of its button.
    parry->Object().Destroy();
    MatchPair();
    Tap("PlayerZones/TopZone");
    RunUntil([] { return !Board().IsInteractionLocked(); }, 2.5f);
}

using DuelBot = DuelTest;

TEST_F(DuelBot, WithAPerfectMemoryItNeverMissesAPairThatItHasSeen) {
    // The settings are passed as a function so that they are in place when the duel starts:
    // nothing is forgotten, no mistakes are made, and a known pair is used whenever there is one.
    StartDuel([this] {
        bot->useAdaptiveDifficulty = false;
        bot->memoryDropChance = bot->minMistakeChance = 0;
        bot->maxKnownPairUseChance = 1;
    });
    // Without damage nobody dies, so the round lasts until the board is empty.
    combat->SetNetworkPairDamageSuppressedForBoth(true);
    BattleBoard& board = Board(Opponent);
    std::vector<BattleTile*> seen;
    board.PairMismatched.Add([&](BattleBoard&, BattleTile& first, BattleTile& second) {
        // If a twin of the first tile had been seen, the bot should have taken it and there would
        // be no mismatch. The first tile itself may be among those seen, as it can be opened
        // again.
        for (const BattleTile* tile : seen) EXPECT_TRUE(tile == &first || tile->id != first.id) << first.Name();
        seen.insert(seen.end(), {&first, &second});
    });
    for (int move = 0; move < 20 && !board.IsFinished(); ++move) {
        EXPECT_TRUE(bot->TryPickSingleMove());
        // A mismatch takes more than a second to close, so the next move waits until the board is
        // ready.
        RunFor(1.2f);
    }
    EXPECT_TRUE(board.IsFinished());
}

TEST_F(DuelBot, ItPlaysOnlyItsOwnBoardAndNeverInAWifiDuel) {
    StartDuel([this] { bot->minThinkDelay = bot->maxThinkDelay = 0.2f; });
    int picks = 0;
    // Counts just the tiles that belong to the opponent's board; a pick elsewhere would not help
    // to reach four.
    bot->BotPickedTile.Add(
        [&](BattleBotController&, BattleTile& tile) { picks += Board(Opponent).ContainsTile(&tile); });
    bot->SetBoard(Board(Player));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Ignored non-opponent board")));
    RunUntil([&] { return picks >= 4; }, 6);

    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::LocalWifiMatch);
    // In a Wi-Fi duel a person plays the other side, so neither a restart nor a new board may set
    // the bot going.
    bot->RestartBot();
    Board(Opponent).Build();
    EXPECT_FALSE(bot->IsRunning());
}

using DuelStatistics = EngineTest;

TEST_F(DuelStatistics, TheCalculatorRoundsAndKeepsItsMinimum) {
    auto& calculator = SceneObject::Create("Calculator").Add<BattleDamageCalculator>();
    // Half of 9 is 4.5: it becomes 5 here and 4 once rounding up is off.
    EXPECT_EQ(calculator.Calculate(9, 0, 1.5f, 0.5f, 0), DamageResult{5});
    // The parry comes before the critical hit: although both chances are 1, the result is 0 damage
    // and not critical.
    EXPECT_EQ(calculator.Calculate(9, 1, 2, 0, 1), (DamageResult{0, false, true}));
    EXPECT_EQ(calculator.CalculateDamageOnly(0, 0), 0);
    calculator.roundUp = false;
    EXPECT_EQ(calculator.Calculate(9, 0, 1.5f, 0.5f, -1), DamageResult{4});
    // A tenth of a point is raised to the minimum of 1, but an attack of 0 stays at 0.
    EXPECT_EQ(calculator.Calculate(1, 0, 1.5f, 0.9f, 0), DamageResult{1});
    EXPECT_EQ(calculator.Calculate(0, 0, 1.5f, 0, 0), DamageResult{0});
}

TEST_F(DuelStatistics, AHealthPoolDiesAndRevives) {
    auto& health = SceneObject::Create("Health").Add<BattleHealthSystem>();
    health.statsHub = SceneObject::Create("Hub").Add<BattleStatsHub>();
    Step();
    std::string events;
    health.DamageTaken.Add([&](int lost) { events += fmt::format("-{} ", lost); });
    health.Healed.Add([&](int gained) { events += fmt::format("+{} ", gained); });
    health.Died.Add([&] { events += "died "; });
    health.Revived.Add([&] { events += "revived "; });

    health.Heal(5);
    health.ApplyDamageResult({50, false, true});
    // From 100 points the strikes leave 20 and then 0. The second reports the 20 it really took,
    // and the third finds nobody alive and stays silent.
    for (int amount : {80, 30, 30}) health.TakeDamage(amount);
    health.Heal(5);
    health.SetCurrentHp(-1);
    health.FullHeal();
    // Healing at full health and the parried result leave no trace. Setting the points directly
    // announces the death but no damage, and FullHeal announces the revival before the amount,
    // while Heal does it the other way round.
    EXPECT_EQ(events, "-80 -20 died +5 revived died revived +100 ");
}

TEST_F(DuelStatistics, ModifiersAddThenMultiplyUnlessOneOverridesAndRunOut) {
    auto& modifiers = SceneObject::Create("Modifiers").Add<BattleStatModifierSystem>();
    modifiers.MultiplyAttack(2, {.IsPermanent = true, .CustomId = "rage"});
    // The shared id does not replace the first modifier; both stay and multiply.
    modifiers.MultiplyAttack(2, {.Duration = 9, .CustomId = "rage"});
    modifiers.AddFlatAttack(5, {.IsPermanent = true});
    // There is no hub yet, so the plain attack of 10 is returned and the modifiers do not count.
    EXPECT_EQ(modifiers.GetEffectiveStats().Attack, 10);

    modifiers.statsHub = SceneObject::Create("Hub").Add<BattleStatsHub>();
    Step();
    std::vector<int> attacks;
    modifiers.EffectiveStatsChanged.Add([&](EffectiveStats stats) { attacks.push_back(stats.Attack); });
    modifiers.OverrideAttack(7, {.Duration = 1});
    RunFor(1.1f);
    // Removes one modifier with this id, the permanent one that was added first. The timed one
    // remains, which the time left below confirms.
    EXPECT_TRUE(modifiers.RemoveModifier("rage"));
    EXPECT_LT(modifiers.GetTimeLeft("rage"), 9);
    EXPECT_EQ(modifiers.RemoveModifiersByStat(StatType::Attack), 2);
    // The override gives 7 regardless of the rest. When it runs out, (10 + 5) * 2 * 2 is 60,
    // without one doubling it is 30, and without the last two modifiers the base of 10 remains.
    EXPECT_THAT(attacks, ElementsAre(7, 60, 30, 10));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
