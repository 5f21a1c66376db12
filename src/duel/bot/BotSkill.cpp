/*
 * Steers the bot's strength by how the round is going. RoundForm collects pairs, misses and the
 * player's pace; AdaptSkill turns these and the lead into a new skill; BotSkillRules turns that
 * skill into waiting times and chances.
 */
#include "duel/bot/BotSkill.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float LeadWeight = 0.36f;
constexpr float PaceWeight = 0.2f;
constexpr float PlayerAccuracyWeight = 0.18f;
constexpr float BotAccuracyWeight = 0.16f;
constexpr float PaceSmoothing = 0.35f;
constexpr float ShortestPairSeconds = 0.1f;

/// From -0.5 (only misses) to 0.5 (only pairs). One attempt says nothing yet.
float AccuracyEdge(const PairTally& tally) {
    const int attempts = tally.Matches + tally.Mismatches;
    // Three pairs and one miss give 0.75 - 0.5 = 0.25.
    return attempts > 1 ? static_cast<float>(tally.Matches) / static_cast<float>(attempts) - 0.5f : 0;
}

} // namespace

float BotSkillRules::StartingSkill() const { return Clamp(baseSkill, minAdaptiveSkill, maxAdaptiveSkill); }

float BotSkillRules::WaitMultiplier(float skill) const {
    // Runs from the maximum down, since more skill means less waiting: with the defaults, skill
    // 0.46 gives 2.25 - 0.46 * 1.2 = 1.698.
    return useAdaptiveDifficulty ? Lerp(maxDelayMultiplier, minDelayMultiplier, skill) : 1;
}

float BotSkillRules::MistakeChance(float skill) const {
    return useAdaptiveDifficulty ? Lerp(maxMistakeChance, minMistakeChance, skill) : minMistakeChance;
}

float BotSkillRules::MemoryUseChance(float skill) const {
    // Without adaptation the skill is ignored and the bot gets the strong end of this range, as it
    // does in MistakeChance.
    return useAdaptiveDifficulty ? Lerp(minKnownPairUseChance, maxKnownPairUseChance, skill) : maxKnownPairUseChance;
}

void RoundForm::CountPlayerPair(float now) {
    if (LastPlayerPairTime) {
        const float interval = std::max(ShortestPairSeconds, now - *LastPlayerPairTime);
        // The first interval is taken whole. After that, an average of 6 seconds and a new
        // interval of 4 give 6 - 0.35 * 2 = 5.3.
        PlayerPairSeconds = Lerp(PlayerPairSeconds.value_or(interval), interval, PaceSmoothing);
    }
    LastPlayerPairTime = now;
    ++Player.Matches;
}

float AdaptSkill(const BotSkillRules& rules, float skill, const RoundForm& form, float playerLead) {
    if (!rules.useAdaptiveDifficulty) return rules.StartingSkill();

    float target = rules.baseSkill + LeadWeight * playerLead;
    if (form.PlayerPairSeconds) {
        const float reference = rules.playerTargetPairSeconds;
        // With the defaults, a lead of 0.25 adds 0.09 and a pace of 3 seconds against 6 adds 0.1,
        // so the target is 0.65 before accuracy counts.
        target += PaceWeight * Clamp((reference - *form.PlayerPairSeconds) / reference, -1.0f, 1.0f);
    }
    target += PlayerAccuracyWeight * AccuracyEdge(form.Player) - BotAccuracyWeight * AccuracyEdge(form.Bot);
    target = Clamp(target, rules.minAdaptiveSkill, rules.maxAdaptiveSkill);
    // A skill of 0 or less counts as not set yet and starts from baseSkill. From 0.46 towards
    // 0.65, one step reaches 0.498.
    return Lerp(skill > 0 ? skill : rules.baseSkill, target, rules.adaptiveSmoothing);
}

} // namespace Tavelorin::DadaradAdid
