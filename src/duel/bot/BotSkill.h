#pragma once

#include <optional>

namespace Tavelorin::DadaradAdid {

/// How the bot's skill, from 0 to 1, adapts and what it buys.
struct BotSkillRules {
    bool useAdaptiveDifficulty = true;
    float baseSkill = 0.46f;
    float minAdaptiveSkill = 0.22f;
    float maxAdaptiveSkill = 0.76f;
    float playerTargetPairSeconds = 6;
    /// The share of the way to its target that the skill moves in one update.
    float adaptiveSmoothing = 0.2f;

    float minDelayMultiplier = 1.05f;
    float maxDelayMultiplier = 2.25f;
    float minMistakeChance = 0.16f;
    float maxMistakeChance = 0.52f;
    float minKnownPairUseChance = 0.24f;
    float maxKnownPairUseChance = 0.76f;

    float StartingSkill() const;
    float WaitMultiplier(float skill) const;
    /// The chance of turning an unknown second tile without consulting the memory.
    float MistakeChance(float skill) const;
    float MemoryUseChance(float skill) const;
};

/// How long the bot waits before it acts, in seconds at a speed of one, and how well it remembers.
struct BotPace {
    float minThinkDelay = 0.45f, maxThinkDelay = 1.1f;
    float minPickDelay = 0.08f, maxPickDelay = 0.22f;
    float retryDelay = 0.25f;
    /// The chance that a tile seen face up is not remembered, or is forgotten.
    float memoryDropChance = 0.18f;
};

struct PairTally {
    int Matches = 0;
    int Mismatches = 0;
};

/// How the two sides have played since the round's boards were laid.
struct RoundForm {
    PairTally Player;
    PairTally Bot;
    /// The smoothed seconds between the player's pairs, known from the second pair on.
    std::optional<float> PlayerPairSeconds;
    std::optional<float> LastPlayerPairTime;

    void CountPlayerPair(float now);
};

/// One step towards the skill that keeps the round close: a player who leads, is quick or is accurate meets a stronger
/// bot, and a bot that has been accurate eases off. `playerLead` is the difference of the sides' shares of hit points.
float AdaptSkill(const BotSkillRules& rules, float skill, const RoundForm& form, float playerLead);

} // namespace Tavelorin::DadaradAdid
