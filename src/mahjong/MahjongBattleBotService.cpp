/*
 * Invents a duel opponent whose numbers agree with one another. Rank points are drawn first,
 * around the player's own, and the rest leans on them: the tier sets the match count, the points
 * and the lead over the player set the win rate, and the lead alone sets the difficulty factor.
 * The service keeps no record of the bots it has made, so two calls may well give the same display
 * name.
 */
#include "mahjong/MahjongBattleBotService.h"

#include "engine/core/Random.h"
#include "engine/scene/Services.h"
#include "mahjong/DuelNumbers.h"
#include "shell/PersistentObjectUtility.h"

#include <fmt/format.h>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view Names[] = {"Mira", "Sora", "Deniz", "Rin",  "Aylin", "Kaan", "Luna",  "Akio",
                                      "Nika", "Arda", "Mavi",  "Kai",  "Lale",  "Yuki", "Mert",  "Eda",
                                      "Nova", "Asel", "Taro",  "Mina", "Bora",  "Rei",  "Selin", "Ken"};
constexpr std::string_view Handles[] = {"TileFox",  "BambooMind",   "QuietRiichi", "EastWind",   "MoonPair",
                                        "JadeHand", "LuckyDiscard", "RedDragon",   "SilentWall", "RiverRead",
                                        "LastTile", "TeaTable",     "ClosedKan",   "FastPair",   "SoftShuffle",
                                        "NightRon", "TableSense",   "CalmStorm"};
constexpr std::string_view Tags[] = {"x", "gg", "pro", "one", "zen", "mk", "jp", "tr", "88", "77", "24"};

struct RankTier {
    std::string_view Name;
    int FromPoints;
    int FewestMatches, MostMatches;
};

constexpr RankTier RankTiers[] = {{"Bronze", 0, 8, 84},
                                  {"Silver", 100, 35, 189},
                                  {"Gold", 250, 90, 429},
                                  {"Jade", 500, 220, 899},
                                  {"Master", 800, 420, 1599}};

/// Both ends included.
int Draw(int low, int high) { return Random::Int(low, high + 1); }

// The lobby mode sets how far the bot may stray from the player. In a ranked match a player with
// 300 points meets 230 to 390; with 20 points the low end would be -50 and is raised to 0. About
// 18% of random matches ignore the player and draw from the whole 0 to 899 range. Modes without a
// case of their own use the middle spread.
int DrawRankPoints(MahjongBattleLobbyMode mode, int playerRankPoints) {
    const auto near = [&](int below, int above) {
        return std::max(0, SaturatingAdd(std::max(0, playerRankPoints), Draw(-below, above)));
    };
    switch (mode) {
        case MahjongBattleLobbyMode::RandomMatch: return Random::Unit() < 0.18f ? Draw(0, 899) : near(160, 180);
        case MahjongBattleLobbyMode::RankedMatch: return near(70, 90);
        default: return near(110, 130);
    }
}

// Finds the first tier that starts above `points` and steps back one, so 250 is already Gold and
// 249 still Silver. The table must stay sorted by FromPoints and start at 0, and `points` must not
// be negative, or there would be no tier to step back to.
const RankTier& TierOf(int points) {
    return std::ranges::upper_bound(RankTiers, points, {}, &RankTier::FromPoints)[-1];
}

/// `lead` is how many rank points the bot has over the player.
int DrawWins(int points, int lead, int matches) {
    // Strength adds at most 0.12 to the rate, and the gap reaches its limit at a lead of 84 points
    // either way. With 450 points, a lead of 70 and a draw of 0.50 the rate is 0.10 + 0.06 + 0.50
    // = 0.66, so 200 matches give 132 wins, give or take 3.
    const float strength = Clamp01(points / 900.f);
    const float gap = Clamp(lead / 700.f, -0.12f, 0.12f);
    const float rate = Clamp(gap + strength * 0.12f + Random::Float(0.42f, 0.57f), 0.32f, 0.72f);
    // Leaves at least one win and one loss. This needs two matches or more, which the tier table
    // grants with its minimum of 8.
    return Clamp(RoundToInt(rate * matches) + Draw(-3, 3), 1, matches - 1);
}

std::string DrawDisplayName(const RankTier& tier) {
    const std::string_view name = Random::Pick(Names), handle = Random::Pick(Handles), tag = Random::Pick(Tags);
    const int pattern = Draw(0, 6), number = Draw(7, 9998);
    // Comes on top of pattern 4, so a Master shows a bare handle in roughly 44% of cases and other
    // tiers in one of seven.
    if (tier.Name == "Master" && Random::Unit() < 0.35f) return std::string(handle);
    switch (pattern) {
        case 0: return fmt::format("{}{}", name, number);
        case 1: return fmt::format("{}{}", handle, Draw(10, 99));
        case 2: return fmt::format("{}.{}", name, tag);
        case 3: return fmt::format("{}_{}", tag, name);
        case 4: return std::string(handle);
        case 5: return fmt::format("{}_{}", name, Draw(90, 99));
        default: return fmt::format("{}_{}", handle, tag);
    }
}

float DifficultyOf(int lead) {
    // Ordered from the highest lead down, because the first row that the lead reaches decides. A
    // lead of 130 passes over 250 and gives 1.12, -39 to 39 is an even duel, and anything below
    // -249 falls through to 0.78.
    static constexpr std::pair<int, float> fromLead[] = {{250, 1.25f}, {120, 1.12f},  {40, 1.05f},
                                                         {-39, 1},     {-119, 0.94f}, {-249, 0.86f}};
    for (const auto& [least, factor] : fromLead)
        if (lead >= least) return factor;
    return 0.78f;
}

} // namespace

MahjongBattleBotService& MahjongBattleBotService::EnsureInstance() {
    return InstanceOrNew(I, "MahjongBattleBotService");
}

void MahjongBattleBotService::OnCreate() {
    // Only the object that claims the instance is carried across scene loads.
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

MahjongBattleOpponentData MahjongBattleBotService::CreateOpponent(MahjongBattleLobbyMode mode,
                                                                  int playerRankPoints) const {
    MahjongBattleOpponentData bot;
    bot.AvatarId = Draw(0, 15);
    bot.RankPoints = DrawRankPoints(mode, playerRankPoints);
    const RankTier& tier = TierOf(bot.RankPoints);
    // Subtracted in 64 bits, as a strongly negative player value would overflow an int.
    const int lead = Saturate(std::int64_t{bot.RankPoints} - playerRankPoints);
    bot.RankTier = tier.Name;
    bot.TotalMatches = Draw(tier.FewestMatches, tier.MostMatches);
    bot.Wins = DrawWins(bot.RankPoints, lead, bot.TotalMatches);
    bot.Id = "bot_" + NewGuid().substr(0, 12);
    bot.DisplayName = DrawDisplayName(tier);
    bot.Level = LevelForRankPoints(bot.RankPoints);
    // Derived rather than drawn, so that wins and losses add up to the total.
    bot.Losses = bot.TotalMatches - bot.Wins;
    // A share of the wins, so it can't exceed them: 100 wins give 18 to 48.
    bot.MvpCount = RoundToInt(Random::Float(0.18f, 0.48f) * bot.Wins);
    bot.DifficultyFactor = DifficultyOf(lead);
    return bot;
}

} // namespace Tavelorin::DadaradAdid
