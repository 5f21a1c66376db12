/*
 * Turns a matched pair into damage on the other side. HandlePairMatched starts one routine per
 * pair, which waits for any zone duel in progress, rolls its damage, perhaps fights a duel of its
 * own, and ends in ApplyDamage. The flag parryChoiceInProgress serves both as the queue's gate and
 * as the record that the boards are locked. CloseZoneDuel clears all of this between rounds.
 */
#include "duel/combat/BattleCombatSystem.h"

#include "characters/BattleCharacterDatabase.h"
#include "duel/board/BattleBoard.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid {

int BattleCombatSystem::LargestStrike() const {
    // A player without a character strikes with the hub's defaults, or with the plain statistics when the hub is not
    // used.
    int largest =
        std::max(CombatRules::LargestStrike(BattleStatsSnapshot{}), CombatRules::LargestStrike(PlainPlayerStats()));
    // Without a catalogue the answer stays at the larger of the two defaults above.
    if (const BattleCharacterDatabase* catalogue = BattleCharacterDatabase::Find())
        for (const BattleCharacterData* character : catalogue->GetAllCharacters())
            largest = std::max(largest, CombatRules::LargestStrike(character->Stats.Snapshot()));
    return largest;
}

void BattleCombatSystem::HandlePairMatched(BattleBoardSide attacker) {
    if (networkPairDamageSuppressed[attacker]) return;
    BattleStatsSnapshot target = stats[OtherSide(attacker)];
    // SetMaxHp changes the maximum without touching stats, so the current value is copied in. The
    // routine takes its snapshots by value, and a strike that waits behind a duel keeps the
    // statistics of the moment its pair was matched.
    target.MaxHp = MaxHp(OtherSide(attacker));
    StartRoutine(ResolvePairAttackRoutine(attacker, stats[attacker], target));
}

Routine BattleCombatSystem::ResolvePairAttackRoutine(BattleBoardSide attacker, BattleStatsSnapshot attackerStats,
                                                     BattleStatsSnapshot targetStats) {
    while (parryChoiceInProgress && IsRoundRunning()) co_await NextFrame();
    if (!IsRoundRunning()) co_return;

    const BattleBoardSide target = OtherSide(attacker);
    // Only one parry roll may count. With zone duels on, the chance passed here is 0 and
    // ShouldResolveParryDuel makes the roll; with them off, it is rolled within the damage.
    const float plainParryChance = useParryZoneDuel ? 0 : targetStats.ParryChance;
    DamageResult result = CalculateDamage(attackerStats, targetStats.Armor, plainParryChance, targetStats.MaxHp);

    if (ShouldResolveParryDuel(targetStats.ParryChance)) {
        SetBoardsLockedForParry(true);
        const std::optional<ZoneDuel> duel = co_await FightZoneDuel(attacker);
        // Unlocking comes before the test for a missing duel, so the boards are released even when
        // the round ended during the choice.
        SetBoardsLockedForParry(false);
        if (!duel) co_return;
        // The duel decides only whether the strike lands. Its damage and critical hit were rolled
        // beforehand and stay as they are.
        result.IsParried = duel->IsParried();
        Trace("Parry zone duel | Attacker={0} Target={1} | AttackZone={2} ParryZone={3} | Parried={4}",
              SideName(attacker), SideName(target), ZoneName(duel->AttackZone), ZoneName(duel->ParryZone),
              BoolText(result.IsParried));
    }

    if (result.IsParried) co_return Trace("{0} parried {1} attack", SideName(target), SideName(attacker));
    Trace("{0} damage roll -> {1} | Damage={2} | Critical={3}", SideName(attacker), SideName(target),
          result.FinalDamage, BoolText(result.IsCritical));
    ApplyDamage(target, result.FinalDamage);
}

bool BattleCombatSystem::ShouldResolveParryDuel(float targetParryChance) const {
    return useParryZoneDuel && useCharacterDamageStats && Roll(targetParryChance);
}

RoutineOf<std::optional<ZoneDuel>> BattleCombatSystem::FightZoneDuel(BattleBoardSide attacker) {
    const PerSide<BattleHitZone> drawn{RandomZone(), RandomZone()};
    if (!parryChoiceUi) parryChoiceUi = Scenes::Find<BattleParryChoiceUI>(Search::WithInactive);
    if (!parryChoiceUi && createParryChoiceUiIfMissing) parryChoiceUi = BattleParryChoiceUI::CreateRuntime();
    // With no window available, the two random zones settle the duel at once, the attacker's as
    // the attack and the other side's as the parry.
    if (!parryChoiceUi) co_return ZoneDuel{drawn[attacker], drawn[OtherSide(attacker)]};

    // Shared, because the window may answer after this routine has ended with its round.
    const auto answer = std::make_shared<std::optional<ZoneDuel>>();
    parryChoiceUi->Show(attacker, drawn.Player, drawn.Opponent, parryChoiceTimeout,
                        [answer](ZoneDuel duel) { *answer = duel; });
    while (!*answer && IsRoundRunning()) co_await NextFrame();
    // An answer that arrives as the round ends is discarded, so the caller deals no damage for it.
    co_return IsRoundRunning() ? *answer : std::nullopt;
}

void BattleCombatSystem::SetBoardsLockedForParry(bool locked) {
    // Repeating the current state does nothing. A second lock would otherwise save the duel's own
    // lock as the earlier state. If only the player's board was locked before, both are locked
    // during the duel, and afterwards the player's stays locked while the opponent's opens.
    if (std::exchange(parryChoiceInProgress, locked) == locked) return;
    for (BattleBoardSide side : BothSides) {
        if (locked) wasLockedBeforeParry[side] = boards[side] && boards[side]->IsInteractionLocked();
        if (boards[side]) boards[side]->SetInteractionLocked(locked || wasLockedBeforeParry[side]);
    }
}

void BattleCombatSystem::CloseZoneDuel() {
    // A stopped routine never reaches its own unlocking step, so the boards are released
    // explicitly below.
    StopAllRoutines();
    SetBoardsLockedForParry(false);
    if (parryChoiceUi) parryChoiceUi->Cancel();
}

} // namespace Tavelorin::DadaradAdid
