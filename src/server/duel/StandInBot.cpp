#include "server/duel/StandInBot.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <vector>

namespace Tavelorin::Server {
namespace {

constexpr float LeadWeight = 0.36f;
constexpr float PaceWeight = 0.2f;
constexpr float RivalAccuracyWeight = 0.18f;
constexpr float OwnAccuracyWeight = 0.16f;
constexpr float PaceSmoothing = 0.35f;
constexpr float ShortestPairSeconds = 0.1f;
constexpr float ShortestWait = 0.02f;
constexpr float SlowestSpeed = 0.1f;

/// From -0.5 (only misses) to 0.5 (only pairs). One attempt says nothing yet.
float AccuracyEdge(int pairs, int misses) {
    const int attempts = pairs + misses;
    return attempts > 1 ? static_cast<float>(pairs) / static_cast<float>(attempts) - 0.5f : 0;
}

Ticks InTicks(float seconds) { return static_cast<Ticks>(static_cast<double>(seconds) * TicksPerSecond); }

} // namespace

void RoundForm::CountRivalPair(Ticks now) {
    if (LastRivalPairAt) {
        const float interval =
            std::max(ShortestPairSeconds, static_cast<float>(now - *LastRivalPairAt) / TicksPerSecond);
        RivalPairSeconds = Lerp(RivalPairSeconds.value_or(interval), interval, PaceSmoothing);
    }
    LastRivalPairAt = now;
    ++RivalPairs;
}

float AdaptSkill(const BotManner& manner, float skill, const RoundForm& form, float rivalLead) {
    float target = manner.BaseSkill + LeadWeight * rivalLead;
    if (form.RivalPairSeconds) {
        const float reference = manner.PlayerTargetPairSeconds;
        target += PaceWeight * Clamp((reference - *form.RivalPairSeconds) / reference, -1.0f, 1.0f);
    }
    target += RivalAccuracyWeight * AccuracyEdge(form.RivalPairs, form.RivalMisses) -
              OwnAccuracyWeight * AccuracyEdge(form.OwnPairs, form.OwnMisses);
    target = Clamp(target, manner.MinSkill, manner.MaxSkill);
    return Lerp(skill > 0 ? skill : manner.BaseSkill, target, manner.AdaptiveSmoothing);
}

float SpeedOfRank(std::string_view tier, std::int64_t points) {
    struct Rank {
        std::string_view Name;
        std::int64_t LeastPoints;
        float Speed;
    };
    static constexpr Rank Ranks[] = {
        {"master", 800, 1.24f}, {"jade", 500, 1.16f}, {"gold", 250, 1.08f}, {"silver", 100, 1}, {"bronze", 0, 0.95f},
    };
    const std::string name = ToLower(Trim(tier));
    for (const Rank& rank : Ranks)
        if (rank.Name == name) return rank.Speed;
    for (const Rank& rank : Ranks)
        if (points >= rank.LeastPoints) return rank.Speed;
    return Ranks[std::size(Ranks) - 1].Speed;
}

StandInBot::StandInBot(float speed, std::uint64_t seed, BotManner manner) : manner(manner), speed(speed), random(seed) {
    ResetForm();
}

void StandInBot::Dealt(Ticks now) {
    memory.clear();
    open.reset();
    chosen.reset();
    ResetForm();
    resolvedAt = now;
    phase = Phase::Thinking;
    WaitFor(now, Uniform(manner.MinThinkDelay, manner.MaxThinkDelay));
}

void StandInBot::RivalDealt() { ResetForm(); }

void StandInBot::ResetForm() {
    form = {};
    skill = Clamp(manner.BaseSkill, manner.MinSkill, manner.MaxSkill);
}

StandInMove StandInBot::Act(Ticks now, std::span<const int> closed, float rivalLead) {
    switch (phase) {
        case Phase::Stopped: return {};
        case Phase::Relaying: phase = Phase::Stopped; return {.What = StandInMove::AskForBoard};
        case Phase::TurningFirst:
        case Phase::TurningSecond: return {.What = StandInMove::Turn, .Tile = *chosen};
        case Phase::Thinking: break;
    }
    if (now < resolvedAt) {
        WaitFor(now, manner.RetryDelay);
        return {};
    }
    UpdateSkill(rivalLead);
    chosen = ChooseFirst(closed);
    if (!chosen) {
        WaitFor(now, manner.RetryDelay);
        return {};
    }
    phase = Phase::TurningFirst;
    WaitFor(now, Uniform(manner.MinPickDelay, manner.MaxPickDelay));
    return {};
}

void StandInBot::Picked(Ticks now, bool taken, bool cleared, std::span<const int> closed) {
    // The round may have ended with this pick.
    if (phase == Phase::Stopped) return;
    if (cleared) {
        phase = Phase::Relaying;
        dueAt = std::max(now, resolvedAt) + InTicks(manner.RelayDelay);
        return;
    }
    const bool wasFirst = phase == Phase::TurningFirst;
    phase = Phase::Thinking;
    if (wasFirst && taken && open && open->first == *chosen) {
        chosen = ChooseSecond(closed);
        if (chosen) {
            phase = Phase::TurningSecond;
            return WaitFor(now, Uniform(manner.MinPickDelay, manner.MaxPickDelay));
        }
        return WaitFor(now, manner.RetryDelay);
    }
    // A move that was made is thought over; a first pick that was refused is tried again soon.
    WaitFor(now, wasFirst && !taken ? manner.RetryDelay : Uniform(manner.MinThinkDelay, manner.MaxThinkDelay));
}

void StandInBot::Saw(Ticks now, const TileTurn& turn, bool own, float rivalLead) {
    if (!own) {
        if (!turn.Beside) return;
        turn.Paired ? form.CountRivalPair(now) : void(++form.RivalMisses);
        return UpdateSkill(rivalLead);
    }

    RollMemory(turn.Tile, turn.Kind);
    if (!turn.Beside) {
        open.emplace(turn.Tile, turn.Kind);
        return;
    }
    open.reset();
    if (turn.Paired) {
        memory.erase(turn.Tile);
        memory.erase(*turn.Beside);
        ++form.OwnPairs;
    } else {
        RollMemory(*turn.Beside, turn.BesideKind);
        RollMemory(turn.Tile, turn.Kind);
        ++form.OwnMisses;
    }
    resolvedAt =
        now + InTicks(manner.CompareDelay + (turn.Paired ? manner.MatchedHideDelay : manner.MismatchHideDelay));
    UpdateSkill(rivalLead);
}

void StandInBot::UpdateSkill(float rivalLead) { skill = AdaptSkill(manner, skill, form, rivalLead); }

void StandInBot::WaitFor(Ticks now, float seconds) {
    const float multiplier = Lerp(manner.MaxDelayMultiplier, manner.MinDelayMultiplier, skill);
    dueAt = now + InTicks(std::max(ShortestWait, multiplier * seconds / std::max(SlowestSpeed, speed)));
}

float StandInBot::Uniform(float low, float high) {
    constexpr std::uint64_t steps = 1 << 24;
    return LerpUnclamped(low, high, static_cast<float>(random() % (steps + 1)) / steps);
}

bool StandInBot::Roll(float chance) { return chance >= 1 || (chance > 0 && Uniform(0, 1) <= chance); }

void StandInBot::RollMemory(int tile, const std::string& kind) {
    if (Roll(manner.MemoryDropChance))
        memory.erase(tile);
    else
        memory[tile] = kind;
}

std::optional<int> StandInBot::ChooseFirst(std::span<const int> closed) {
    const float memoryUse = Lerp(manner.MinKnownPairUseChance, manner.MaxKnownPairUseChance, skill);
    if (const std::optional<int> known = Roll(memoryUse) ? FirstOfKnownPair(closed) : std::nullopt) return known;
    if (closed.empty()) return std::nullopt;
    return closed[random() % closed.size()];
}

std::optional<int> StandInBot::ChooseSecond(std::span<const int> closed) {
    const float mistake = Lerp(manner.MaxMistakeChance, manner.MinMistakeChance, skill);
    const float memoryUse = Lerp(manner.MinKnownPairUseChance, manner.MaxKnownPairUseChance, skill);
    const bool usesMemory = !Roll(mistake) && Roll(memoryUse);
    if (const std::optional<int> known = usesMemory ? KnownMatch(closed, open->second, open->first) : std::nullopt)
        return known;
    return UnknownTile(closed);
}

std::optional<int> StandInBot::FirstOfKnownPair(std::span<const int> closed) const {
    for (const int tile : closed)
        if (const auto kind = memory.find(tile); kind != memory.end() && KnownMatch(closed, kind->second, tile))
            return tile;
    return std::nullopt;
}

std::optional<int> StandInBot::KnownMatch(std::span<const int> closed, const std::string& kind, int besides) const {
    for (const int tile : closed)
        if (const auto seen = memory.find(tile); tile != besides && seen != memory.end() && seen->second == kind)
            return tile;
    return std::nullopt;
}

std::optional<int> StandInBot::UnknownTile(std::span<const int> closed) {
    std::vector<int> unknown;
    std::ranges::copy_if(closed, std::back_inserter(unknown), [&](int tile) { return !memory.contains(tile); });
    if (!unknown.empty()) return unknown[random() % unknown.size()];
    if (closed.empty()) return std::nullopt;
    return closed[random() % closed.size()];
}

} // namespace Tavelorin::Server
