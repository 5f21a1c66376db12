/*
 * Drives a tile-matching seat as a state machine. Dealt starts it thinking, Act first chooses a
 * tile and on a later call hands out the turn, Saw records what the turn uncovered, and Picked
 * chooses the next phase. Saw must come before Picked for the same turn, because Picked reads the
 * open tile and resolvedAt that Saw sets. Each wait is measured in dueAt, and memory, form and
 * skill decide how well it picks.
 */
#include "server/duel/StandInBot.h"

#include "duel/bot/RankFactors.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Tavelorin::Server {
namespace {

constexpr float ShortestWait = 0.02f;
// Keeps the divisor in WaitFor above zero: a speed of 0 counts as 0.1, which makes a wait ten
// times as long.
constexpr float SlowestSpeed = 0.1f;

Ticks InTicks(float seconds) { return static_cast<Ticks>(static_cast<double>(seconds) * TicksPerSecond); }

} // namespace

float SpeedOfRank(std::string_view tier, std::int64_t points) {
    // Clamped before narrowing, so negative points count as 0 and huge ones stay at the largest
    // int instead of wrapping.
    const auto clamped = static_cast<int>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<int>::max()));
    return DadaradAdid::RankSpeeds().SpeedFor(tier, clamped);
}

StandInBot::StandInBot(float speed, std::uint64_t seed) : speed(speed), random(seed) { ResetForm(); }

void StandInBot::Dealt(Ticks now) {
    memory.clear();
    open.reset();
    chosen.reset();
    ResetForm();
    // Ends any comparison left from the last board, which would otherwise hold up Act on this one.
    resolvedAt = now;
    phase = Phase::Thinking;
    WaitFor(now, Uniform(pace.minThinkDelay, pace.maxThinkDelay));
}

void StandInBot::RivalDealt() { ResetForm(); }

void StandInBot::ResetForm() {
    form = {};
    skill = rules.StartingSkill();
}

StandInMove StandInBot::Act(Ticks now, std::span<const int> closed, float rivalLead) {
    switch (phase) {
        case Phase::Stopped: return {};
        // Asks once: the phase is Stopped from here, so DueAt names no time until Dealt is called.
        case Phase::Relaying: phase = Phase::Stopped; return {.What = StandInMove::AskForBoard};
        case Phase::TurningFirst:
        // The phase stays as it is, so Act repeats this same tile until Picked reports on it.
        case Phase::TurningSecond: return {.What = StandInMove::Turn, .Tile = *chosen};
        case Phase::Thinking: break;
    }
    // A thinking delay runs from the pick, not from the end of the comparison, so it can be over
    // while the last two tiles still show.
    if (now < resolvedAt) {
        WaitFor(now, pace.retryDelay);
        return {};
    }
    UpdateSkill(rivalLead);
    chosen = ChooseFirst(closed);
    if (!chosen) {
        WaitFor(now, pace.retryDelay);
        return {};
    }
    phase = Phase::TurningFirst;
    WaitFor(now, Uniform(pace.minPickDelay, pace.maxPickDelay));
    return {};
}

void StandInBot::Picked(Ticks now, bool taken, bool cleared, std::span<const int> closed) {
    // The round may have ended with this pick.
    if (phase == Phase::Stopped) return;
    if (cleared) {
        phase = Phase::Relaying;
        // Counts from the end of the last comparison: a final pair takes 0.5 s and the relay 1.25
        // s, so 1.75 s after the turn.
        dueAt = std::max(now, resolvedAt) + InTicks(board.RelayDelay);
        return;
    }
    const bool wasFirst = phase == Phase::TurningFirst;
    phase = Phase::Thinking;
    // Goes on to a second tile only if Saw has recorded this very pick as the open one;
    // ChooseSecond reads open without checking it.
    if (wasFirst && taken && open && open->first == *chosen) {
        chosen = ChooseSecond(closed);
        if (chosen) {
            phase = Phase::TurningSecond;
            return WaitFor(now, Uniform(pace.minPickDelay, pace.maxPickDelay));
        }
        return WaitFor(now, pace.retryDelay);
    }
    // A move that was made is thought over; a first pick that was refused is tried again soon.
    WaitFor(now, wasFirst && !taken ? pace.retryDelay : Uniform(pace.minThinkDelay, pace.maxThinkDelay));
}

void StandInBot::Saw(Ticks now, const TileTurn& turn, bool own, float rivalLead) {
    if (!own) {
        if (!turn.Beside) return;
        // The cast gives both branches the type void, which the conditional operator needs here.
        turn.Paired ? form.CountPlayerPair(SecondsAt(now)) : void(++form.Player.Mismatches);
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
        ++form.Bot.Matches;
    } else {
        // Both tiles are rolled for again after a miss. The last roll counts, since each one
        // either writes the kind or erases what was remembered.
        RollMemory(*turn.Beside, turn.BesideKind);
        RollMemory(turn.Tile, turn.Kind);
        ++form.Bot.Mismatches;
    }
    // A pair blocks the board for 0.35 + 0.15 = 0.5 s, a miss for 0.35 + 0.75 = 1.1 s.
    resolvedAt = now + InTicks(board.CompareDelay + (turn.Paired ? board.MatchedHideDelay : board.MismatchHideDelay));
    UpdateSkill(rivalLead);
}

void StandInBot::UpdateSkill(float rivalLead) { skill = AdaptSkill(rules, skill, form, rivalLead); }

float StandInBot::SecondsAt(Ticks now) {
    // Set at the first call and kept across boards, so the first pair of the rival's is counted at
    // 0 seconds.
    if (!origin) origin = now;
    return static_cast<float>(static_cast<double>(now - *origin) / TicksPerSecond);
}

void StandInBot::WaitFor(Ticks now, float seconds) {
    const float multiplier = rules.WaitMultiplier(skill);
    // With a multiplier of 1.5 and a speed of 2, a delay of 2 s becomes 1.5 s.
    dueAt = now + InTicks(std::max(ShortestWait, multiplier * seconds / std::max(SlowestSpeed, speed)));
}

float StandInBot::Uniform(float low, float high) {
    // A float holds every whole number up to 2^24 exactly, and the extra step lets the result
    // reach high itself.
    constexpr std::uint64_t steps = 1 << 24;
    return LerpUnclamped(low, high, static_cast<float>(random() % (steps + 1)) / steps);
}

// Uniform can return exactly 0, so a chance of 0 has to be ruled out before the comparison.
bool StandInBot::Roll(float chance) { return chance >= 1 || (chance > 0 && Uniform(0, 1) <= chance); }

void StandInBot::RollMemory(int tile, const std::string& kind) {
    if (Roll(pace.memoryDropChance))
        memory.erase(tile);
    else
        memory[tile] = kind;
}

std::optional<int> StandInBot::ChooseFirst(std::span<const int> closed) {
    const float memoryUse = rules.MemoryUseChance(skill);
    if (const std::optional<int> known = Roll(memoryUse) ? FirstOfKnownPair(closed) : std::nullopt) return known;
    if (closed.empty()) return std::nullopt;
    return closed[random() % closed.size()];
}

std::optional<int> StandInBot::ChooseSecond(std::span<const int> closed) {
    const float mistake = rules.MistakeChance(skill);
    const float memoryUse = rules.MemoryUseChance(skill);
    // With a mistake chance of 0.2 and a memory chance of 0.9, memory is used in 0.8 * 0.9 = 72%
    // of picks.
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
    // Skips besides, which may itself be remembered with this kind and would pair with itself.
    for (const int tile : closed)
        if (const auto seen = memory.find(tile); tile != besides && seen != memory.end() && seen->second == kind)
            return tile;
    return std::nullopt;
}

std::optional<int> StandInBot::UnknownTile(std::span<const int> closed) {
    std::vector<int> unknown;
    // Of closed tiles 3, 5 and 8 with 5 remembered, it draws 3 or 8; only when all are remembered
    // does it draw from the whole list.
    std::ranges::copy_if(closed, std::back_inserter(unknown), [&](int tile) { return !memory.contains(tile); });
    if (!unknown.empty()) return unknown[random() % unknown.size()];
    if (closed.empty()) return std::nullopt;
    return closed[random() % closed.size()];
}

} // namespace Tavelorin::Server
