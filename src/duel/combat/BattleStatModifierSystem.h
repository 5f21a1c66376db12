#pragma once

#include "characters/BattleStatsSnapshot.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleStatsHub;

enum class StatType { MaxHp, Attack, Armor, ParryChance, CritChance, CritDamageMultiplier };
enum class ModifierOperation { Add, Multiply, Override };

struct StatModifier {
    std::string Id;
    DadaradAdid::StatType StatType = {};
    ModifierOperation Operation = ModifierOperation::Add;
    float Value = 0;
    float Duration = 0;
    bool IsPermanent = false;
    float TimeLeft = 0;

    /// Names a nameless modifier and winds up its time.
    void InitializeRuntime();
    bool IsExpired() const { return !IsPermanent && TimeLeft <= 0; }
};

/// How a new modifier is kept. Without an id it gets a random one.
struct ModifierTerms {
    float Duration = 0;
    bool IsPermanent = false;
    std::string CustomId;
    bool Notify = true;
};

using EffectiveStats = BattleStatsSnapshot;

/// Layers timed and permanent modifiers over the hub's statistics: (value + sums) × products, unless one overrides it.
/// It only reports the outcome, and never writes it back.
class BattleStatModifierSystem : public Component {
public:
    static inline Ref<BattleStatModifierSystem> Instance;
    static bool HasInstance() { return Instance; }

    /// Never searched for. Without it the statistics are the defaults, whatever the modifiers.
    Ref<BattleStatsHub> statsHub;
    bool autoPushOnStart = true;
    std::vector<StatModifier> activeModifiers;

    Event<EffectiveStats> EffectiveStatsChanged;
    Event<StatModifier> ModifierAdded, ModifierRemoved;
    Event<> ModifiersCleared;

    const std::vector<StatModifier>& ActiveModifiers() const { return activeModifiers; }
    int ActiveModifierCount() const { return static_cast<int>(activeModifiers.size()); }
    EffectiveStats GetEffectiveStats() const;
    void PushEffectiveStats() const { EffectiveStatsChanged.Raise(GetEffectiveStats()); }

    /// These give the modifier's id, which need not be unique.
    std::string AddModifier(StatType statType, ModifierOperation operation, float value, const ModifierTerms& terms);
    std::string AddFlatAttack(int value, const ModifierTerms& terms);
    std::string AddFlatMaxHp(int value, const ModifierTerms& terms);
    std::string AddArmor(float value, const ModifierTerms& terms);
    std::string AddParryChance(float value, const ModifierTerms& terms);
    std::string AddCritChance(float value, const ModifierTerms& terms);
    std::string AddCritDamageMultiplier(float value, const ModifierTerms& terms);
    std::string MultiplyAttack(float multiplier, const ModifierTerms& terms);
    std::string MultiplyArmor(float multiplier, const ModifierTerms& terms);
    std::string OverrideAttack(float value, const ModifierTerms& terms);

    /// Removes only the first of that id.
    bool RemoveModifier(std::string_view modifierId, bool notify = true);
    int RemoveModifiersByStat(StatType statType, bool notify = true);
    void ClearAllModifiers(bool notify = true);
    bool HasModifier(std::string_view modifierId) const { return Find(modifierId) != activeModifiers.end(); }
    /// Infinite for a permanent modifier, and -1 when there is none.
    float GetTimeLeft(std::string_view modifierId) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SanitizeAllModifiers();
    std::vector<StatModifier>::const_iterator Find(std::string_view modifierId) const;
    float Modified(StatType statType, float stored) const;
    int RemoveWhere(const std::function<bool(const StatModifier&)>& doomed, bool notify);
};

} // namespace Tavelorin::DadaradAdid
