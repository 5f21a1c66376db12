#pragma once

#include "duel/DebugLog.h"
#include "duel/board/BattleBoardSide.h"
#include "duel/combat/BattleHitZone.h"
#include "duel/combat/CombatRules.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tavelorin {
class Label;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class BattleBoard;
class BattleMatchController;
class BattleParryChoiceUI;
class BattleStatsHub;

/// Holds both sides' hit points for one round and turns every matched pair into a strike on the other side. A strike
/// may be answered by a zone duel, during which both boards stand still.
class BattleCombatSystem : public Component, public CombatRules, public DebugLog {
public:
    Ref<BattleMatchController> matchController;
    Ref<BattleStatsHub> statsHub;
    bool useSelectedCharacterStats = true;
    bool createStatsHubIfMissing = true;

    /// Off: the target's parry chance is a plain roll.
    bool useParryZoneDuel = true;
    Ref<BattleParryChoiceUI> parryChoiceUi;
    bool createParryChoiceUiIfMissing = true;
    float parryChoiceTimeout = 5;

    /// Optional read-outs.
    Ref<Label> playerHpText, opponentHpText;
    std::string hpPrefix = "HP: ";
    bool finishMatchDirectlyOnDeath = false;

    Event<BattleCombatSystem&> CombatStarted, CombatReset, StateChanged;
    /// The hit points and their maximum.
    Event<BattleCombatSystem&, int, int> PlayerHpChanged, OpponentHpChanged;
    /// The target, the damage (which may exceed what it had left) and its hit points afterwards.
    Event<BattleCombatSystem&, BattleBoardSide, int, int> DamageApplied;
    /// The dead side, once a round.
    Event<BattleCombatSystem&, BattleBoardSide> CombatFinished;

    BattleCombatSystem() : DebugLog("BattleCombatSystem") {}

    Ref<BattleMatchController> MatchController() const { return matchController; }
    Ref<BattleBoard> PlayerBoard() const { return boards.Player; }
    Ref<BattleBoard> OpponentBoard() const { return boards.Opponent; }
    int Hp(BattleBoardSide side) const { return hp[side]; }
    int MaxHp(BattleBoardSide side) const { return BySide(side, maxPlayerHp, maxOpponentHp); }
    int PlayerHp() const { return hp.Player; }
    int OpponentHp() const { return hp.Opponent; }
    int MaxPlayerHp() const { return maxPlayerHp; }
    int MaxOpponentHp() const { return maxOpponentHp; }
    int DamagePerPair() const { return damagePerPair; }
    std::string GetPlayerHpText() const { return GetHpText(BattleBoardSide::Player); }
    std::string GetOpponentHpText() const { return GetHpText(BattleBoardSide::Opponent); }
    /// Stays true once a side has died.
    bool IsCombatStarted() const { return combatStarted; }
    bool IsCombatFinished() const { return combatFinished; }

    /// Begins a round: resolves both sides' statistics afresh and refills their hit points.
    void StartCombat();
    /// Refills the hit points and leaves the round unstarted.
    void ResetCombat();

    // These act only while a round runs and only on a positive amount, and tell whether anything changed.

    bool ApplyDamageToPlayer(int amount) { return ApplyDamage(BattleBoardSide::Player, amount); }
    bool ApplyDamageToOpponent(int amount) { return ApplyDamage(BattleBoardSide::Opponent, amount); }
    bool ApplyDamage(BattleBoardSide target, int amount);
    bool HealPlayer(int amount) { return Heal(BattleBoardSide::Player, amount); }
    bool HealOpponent(int amount) { return Heal(BattleBoardSide::Opponent, amount); }

    /// Ends every subscription of `listener` to this combat.
    void RemoveHandlersOf(const Entity* listener);
    void SetBoards(Ref<BattleBoard> player, Ref<BattleBoard> opponent);
    void SetMatchController(Ref<BattleMatchController> controller);
    void SetHpTexts(Ref<Label> player, Ref<Label> opponent);
    void SetMaxHp(int player, int opponent);
    void SetDamagePerPair(int value);

    /// The most that one pair of any character of the catalogue strikes for in this duel, or of a player without one.
    int LargestStrike() const;

    /// A suppressed side's pairs do not strike, because a peer or the server reports its damage.
    void SetNetworkPairDamageSuppressed(bool value, BattleBoardSide side) { networkPairDamageSuppressed[side] = value; }
    void SetNetworkPairDamageSuppressedForBoth(bool value) { networkPairDamageSuppressed = {value, value}; }

private:
    void OnCreate() override { ResolveLinks(); }
    void OnEnable() override;
    void OnDisable() override;

    void ResolveLinks();
    void ResolveCombatStats();
    void Refill(bool started);
    bool Heal(BattleBoardSide side, int amount);
    void FinishCombat(BattleBoardSide deadSide);
    bool IsRoundRunning() const { return combatStarted && !combatFinished; }
    void AnnounceHp(BattleBoardSide side);
    std::string GetHpText(BattleBoardSide side) const;
    void RefreshUi();
    void NotifyStateChanged() { StateChanged.Raise(*this); }

    // BattleCombatSystemStrikes.cpp

    void HandlePairMatched(BattleBoardSide attacker);
    Routine ResolvePairAttackRoutine(BattleBoardSide attacker, BattleStatsSnapshot attackerStats,
                                     BattleStatsSnapshot targetStats);
    bool ShouldResolveParryDuel(float targetParryChance) const;
    /// None when the round ends first.
    RoutineOf<std::optional<ZoneDuel>> FightZoneDuel(BattleBoardSide attacker);
    void SetBoardsLockedForParry(bool locked);
    /// Also ends the strikes that wait behind the duel, which would otherwise land in the next round.
    void CloseZoneDuel();

    PerSide<Ref<BattleBoard>> boards;
    PerSide<BattleStatsSnapshot> stats;
    PerSide<int> hp;
    PerSide<bool> networkPairDamageSuppressed;
    bool combatStarted = false;
    bool combatFinished = false;
    /// Both boards are locked exactly while this is set.
    bool parryChoiceInProgress = false;
    PerSide<bool> wasLockedBeforeParry;
};

} // namespace Tavelorin::DadaradAdid
