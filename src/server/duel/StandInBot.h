#pragma once

#include "duel/bot/BotSkill.h"
#include "engine/core/Clock.h"

#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace Tavelorin::Server {

/// What the game's board takes, in seconds, that the game's bot waits for: the server shares only these numbers with
/// the game, and a test holds them to the game's.
struct BoardTimings {
    /// The game's board compares two tiles, then lets a pair leave or a miss turn back, and takes no pick meanwhile.
    float CompareDelay = 0.35f, MatchedHideDelay = 0.15f, MismatchHideDelay = 0.75f;
    /// Before a board that was cleared within its round is laid again.
    float RelayDelay = 1.25f;
};

/// The game's bot speeds up with its opponent's rank tier, or with its points when the tier is none of the five.
float SpeedOfRank(std::string_view tier, std::int64_t points);

/// What a pick turned over: the tile's kind and, when it was the second of two, the first one and whether they
/// paired.
struct TileTurn {
    int Tile = 0;
    std::string Kind;
    std::optional<int> Beside;
    std::string BesideKind;
    bool Paired = false;
};

/// What the stand-in does when it is due.
struct StandInMove {
    enum Kind { Wait, Turn, AskForBoard } What = Wait;
    int Tile = -1;
};

/// Plays the seat of a player who never heard of its duel by the game's own bot rules: it hesitates, remembers
/// most of the tiles that it has seen face up, errs, and tries harder when its rival does well. It learns no more than
/// the rival's client shows: the kinds that its own picks turn, and the rival's pairs and misses. The referee asks it
/// what to do at the moment that it names, on the referee's steady clock, and tells it what came of it.
class StandInBot {
public:
    StandInBot(float speed, std::uint64_t seed);

    /// When it acts next; none while it has no board to play.
    std::optional<Ticks> DueAt() const { return phase == Phase::Stopped ? std::nullopt : std::optional(dueAt); }
    /// `closed` are the tiles that it may turn, face down and free, in the board's order.
    StandInMove Act(Ticks now, std::span<const int> closed, float rivalLead);
    /// What came of the pick that `Act` asked for: whether it was taken, and whether the board is cleared by it.
    void Picked(Ticks now, bool taken, bool cleared, std::span<const int> closed);

    /// Its board is laid, at a round's start or after it cleared the last.
    void Dealt(Ticks now);
    /// A board of the rival's is laid: the game's bot counts the round's form afresh then.
    void RivalDealt();
    /// The round is over.
    void Stop() { phase = Phase::Stopped; }
    /// A tile was turned, on its own board or on its rival's.
    void Saw(Ticks now, const TileTurn& turn, bool own, float rivalLead);
    /// Hit points changed, on either side.
    void Struck(float rivalLead) { UpdateSkill(rivalLead); }

private:
    enum class Phase { Stopped, Thinking, TurningFirst, TurningSecond, Relaying };

    void ResetForm();
    void UpdateSkill(float rivalLead);
    float SecondsAt(Ticks now);
    /// Waits as the game's bot does: longer at a lower skill, shorter at a higher rank.
    void WaitFor(Ticks now, float seconds);
    float Uniform(float low, float high);
    bool Roll(float chance);
    void RollMemory(int tile, const std::string& kind);
    std::optional<int> ChooseFirst(std::span<const int> closed);
    /// One to turn beside the open tile.
    std::optional<int> ChooseSecond(std::span<const int> closed);
    std::optional<int> FirstOfKnownPair(std::span<const int> closed) const;
    /// Another tile than `besides` that it remembers to be of this kind.
    std::optional<int> KnownMatch(std::span<const int> closed, const std::string& kind, int besides) const;
    std::optional<int> UnknownTile(std::span<const int> closed);

    /// The game's bot's own rules, and what its board takes.
    DadaradAdid::BotSkillRules rules;
    DadaradAdid::BotPace pace;
    BoardTimings board;
    float speed;
    /// Since when the form counts its seconds: its first moment.
    std::optional<Ticks> origin;
    std::mt19937_64 random;

    Phase phase = Phase::Stopped;
    Ticks dueAt = 0;
    /// Until when its board compares its last two tiles, as the game's board would.
    Ticks resolvedAt = 0;
    std::optional<int> chosen;
    /// The tile that it has turned and that waits for its partner, with its kind.
    std::optional<std::pair<int, std::string>> open;
    /// The kinds that it remembers, by tile.
    std::map<int, std::string> memory;
    /// The rival plays the part of the game's player, and the stand-in that of its bot.
    DadaradAdid::RoundForm form;
    float skill = 0;
};

} // namespace Tavelorin::Server
