/*
 * Keeps a list of stat modifiers and works out the effective statistics from it on demand,
 * starting from the hub's snapshot each time, so no result is stored that could go stale. A change
 * to the list comes first, then the event that names the change, then, if the caller wants it, a
 * push of the recomputed statistics. Timed modifiers run down in the update and leave through the
 * same removal path as those taken out by stat. Handlers run in the middle of these methods, which
 * is why the methods hand out copies and not references into the list.
 */
#include "duel/combat/BattleStatModifierSystem.h"

#include "characters/BattleStatsHub.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Services.h"

namespace Tavelorin::DadaradAdid {

void StatModifier::InitializeRuntime() {
    if (IsBlank(Id)) Id = NewGuid();
    // A negative duration becomes 0, and a timed modifier with nothing left counts as expired, so
    // it goes at the next update. Calling this on a running modifier winds its clock back to the
    // full duration.
    TimeLeft = Duration = std::max(0.f, Duration);
}

void BattleStatModifierSystem::OnCreate() {
    // Entries already in the list may lack an id or a running clock, and only the component that
    // wins the claim prepares them.
    if (ClaimInstance(Instance, this)) SanitizeAllModifiers();
}

void BattleStatModifierSystem::SanitizeAllModifiers() {
    for (StatModifier& modifier : activeModifiers) {
        modifier.InitializeRuntime();
        // A factor of -0.5 would turn an attack of 10 into -5; with the floor it becomes 0.
        if (modifier.Operation == ModifierOperation::Multiply) modifier.Value = std::max(0.f, modifier.Value);
    }
}

void BattleStatModifierSystem::OnStart() {
    if (autoPushOnStart) PushEffectiveStats();
}

void BattleStatModifierSystem::OnUpdate() {
    for (StatModifier& modifier : activeModifiers)
        if (!modifier.IsPermanent) modifier.TimeLeft -= Time::Delta();
    // Runs after the whole countdown, so modifiers that lapse in the same frame share one push. A
    // frame in which nothing lapses pushes nothing.
    RemoveWhere(&StatModifier::IsExpired, true);
}

// Sums and products do not depend on list order, but among overrides the last in the list wins. A
// stored 10 with Add 5 and Multiply 1.5 gives (10 + 5) × 1.5 = 22.5; an Override of 7 beside them
// gives 7.
float BattleStatModifierSystem::Modified(StatType statType, float stored) const {
    std::optional<float> overridden;
    float sum = 0;
    float product = 1;
    for (const StatModifier& modifier : activeModifiers) {
        if (modifier.StatType != statType) continue;
        switch (modifier.Operation) {
            case ModifierOperation::Add: sum += modifier.Value; break;
            case ModifierOperation::Multiply: product *= modifier.Value; break;
            case ModifierOperation::Override: overridden = modifier.Value; break;
        }
    }
    return overridden.value_or((stored + sum) * product);
}

EffectiveStats BattleStatModifierSystem::GetEffectiveStats() const {
    if (!statsHub) return {};
    const BattleStatsSnapshot stored = statsHub->GetSnapshot();
    // Rounded once, at the end: an attack of 6 under two factors of 1.2 is 8.64 and becomes 9,
    // where rounding after each factor would give 8. Nothing is clamped here, so a chance can
    // leave the range 0 to 1.
    return {RoundToInt(Modified(StatType::MaxHp, static_cast<float>(stored.MaxHp))),
            RoundToInt(Modified(StatType::Attack, static_cast<float>(stored.Attack))),
            Modified(StatType::Armor, stored.Armor),
            Modified(StatType::ParryChance, stored.ParryChance),
            Modified(StatType::CritChance, stored.CritChance),
            Modified(StatType::CritDamageMultiplier, stored.CritDamageMultiplier)};
}

std::string BattleStatModifierSystem::AddModifier(StatType statType, ModifierOperation operation, float value,
                                                  const ModifierTerms& terms) {
    StatModifier modifier{terms.CustomId, statType, operation, value, terms.Duration, terms.IsPermanent};
    // Must come before the modifier is stored, so that the list, the event and the caller all get
    // the same id.
    modifier.InitializeRuntime();
    activeModifiers.push_back(modifier);
    // Handlers get the local copy, not the list's element, so it and the returned id stay valid
    // even if a handler changes the list.
    ModifierAdded.Raise(modifier);
    if (terms.Notify) PushEffectiveStats();
    return modifier.Id;
}

// A flat bonus joins the sum, so factors scale it too: +5 beside a factor of 2 is worth 10.
std::string BattleStatModifierSystem::AddFlatAttack(int value, const ModifierTerms& terms) {
    return AddModifier(StatType::Attack, ModifierOperation::Add, static_cast<float>(value), terms);
}

std::string BattleStatModifierSystem::AddFlatMaxHp(int value, const ModifierTerms& terms) {
    return AddModifier(StatType::MaxHp, ModifierOperation::Add, static_cast<float>(value), terms);
}

std::string BattleStatModifierSystem::AddArmor(float value, const ModifierTerms& terms) {
    return AddModifier(StatType::Armor, ModifierOperation::Add, value, terms);
}

std::string BattleStatModifierSystem::AddParryChance(float value, const ModifierTerms& terms) {
    return AddModifier(StatType::ParryChance, ModifierOperation::Add, value, terms);
}

std::string BattleStatModifierSystem::AddCritChance(float value, const ModifierTerms& terms) {
    return AddModifier(StatType::CritChance, ModifierOperation::Add, value, terms);
}

// Adds to the multiplier and does not scale it: 0.5 on a stored 1.5 makes critical hits count
// double.
std::string BattleStatModifierSystem::AddCritDamageMultiplier(float value, const ModifierTerms& terms) {
    return AddModifier(StatType::CritDamageMultiplier, ModifierOperation::Add, value, terms);
}

// Factors compound: two of 1.5 give 2.25, not 2.
std::string BattleStatModifierSystem::MultiplyAttack(float multiplier, const ModifierTerms& terms) {
    return AddModifier(StatType::Attack, ModifierOperation::Multiply, multiplier, terms);
}

std::string BattleStatModifierSystem::MultiplyArmor(float multiplier, const ModifierTerms& terms) {
    return AddModifier(StatType::Armor, ModifierOperation::Multiply, multiplier, terms);
}

// Other attack modifiers are hidden, not removed. They keep running down and count again once the
// override goes.
std::string BattleStatModifierSystem::OverrideAttack(float value, const ModifierTerms& terms) {
    return AddModifier(StatType::Attack, ModifierOperation::Override, value, terms);
}

// A blank id matches nothing; otherwise the first entry with that id is found.
std::vector<StatModifier>::const_iterator BattleStatModifierSystem::Find(std::string_view modifierId) const {
    return IsBlank(modifierId) ? activeModifiers.end()
                               : std::ranges::find(activeModifiers, modifierId, &StatModifier::Id);
}

float BattleStatModifierSystem::GetTimeLeft(std::string_view modifierId) const {
    const auto found = Find(modifierId);
    // Permanence is tested first, because a permanent modifier's TimeLeft never runs down and says
    // nothing about how long it stays.
    return found == activeModifiers.end() ? -1 : found->IsPermanent ? INFINITY : found->TimeLeft;
}

bool BattleStatModifierSystem::RemoveModifier(std::string_view modifierId, bool notify) {
    const auto found = Find(modifierId);
    if (found == activeModifiers.end()) return false;
    // Copied because the erase destroys the element that the event still has to report.
    const StatModifier removed = *found;
    activeModifiers.erase(found);
    ModifierRemoved.Raise(removed);
    if (notify) PushEffectiveStats();
    return true;
}

int BattleStatModifierSystem::RemoveModifiersByStat(StatType statType, bool notify) {
    return RemoveWhere([statType](const StatModifier& modifier) { return modifier.StatType == statType; }, notify);
}

// The predicate is run twice over the list, so it must give the same answer both times.
int BattleStatModifierSystem::RemoveWhere(const std::function<bool(const StatModifier&)>& doomed, bool notify) {
    // Announced only after the list is settled, since a handler may change it again.
    std::vector<StatModifier> removed;
    // Walks backwards, so removals are announced from the newest entry to the oldest. It has to
    // precede the erase, which would leave nothing to copy.
    std::copy_if(activeModifiers.rbegin(), activeModifiers.rend(), std::back_inserter(removed), doomed);
    std::erase_if(activeModifiers, doomed);
    for (const StatModifier& modifier : removed) ModifierRemoved.Raise(modifier);
    if (notify && !removed.empty()) PushEffectiveStats();
    return static_cast<int>(removed.size());
}

void BattleStatModifierSystem::ClearAllModifiers(bool notify) {
    if (activeModifiers.empty()) return;
    activeModifiers.clear();
    // One event stands for the whole list; ModifierRemoved is not raised for the entries. An empty
    // list raises neither.
    ModifiersCleared.Raise();
    if (notify) PushEffectiveStats();
}

} // namespace Tavelorin::DadaradAdid
