/*
 * Builds the words and numbers on the duel's profile cards and result panel. Fighter records are
 * filled from the profile or from the session, with fallbacks for missing names and tiers, and
 * then format themselves into card lines. Result texts first decide whether a configured text is
 * still a stock one: if so, a localized text replaces it, otherwise the configured one is used.
 * Nothing is cached, so a text has to be built again after a change of language.
 */
#include "duel/match/DuelTexts.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "mahjong/MahjongSession.h"
#include "profile/PlayerProfile.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {
namespace {

std::string BattleUiText(std::string_view russian, std::string_view english, std::string_view turkish) {
    return std::string(GameLocalization::Pick(russian, english, turkish));
}

std::string LocalizedLevelLabel() { return BattleUiText("Уровень", "Level", "Seviye"); }
std::string LocalizedWinsLabel() { return BattleUiText("Победы", "Wins", "Galibiyet"); }
std::string LocalizedLossesLabel() { return BattleUiText("Поражения", "Losses", "Maglubiyet"); }
std::string LocalizedVictoryText() { return BattleUiText("ПОБЕДА", "VICTORY", "ZAFER"); }
std::string LocalizedDefeatText() { return BattleUiText("ПОРАЖЕНИЕ", "DEFEAT", "YENILGI"); }
std::string LocalizedGoldLabel() { return BattleUiText("золото", "Gold", "Altin"); }

// The key word may stand anywhere and in any case: "+{0} Gold" follows the language and "+{0}
// coins" does not, but "Golden prize {0}" does too, as it contains "Gold".
bool FollowsLanguage(std::string_view text, std::string_view keyWord) {
    return IsBlank(text) || ContainsIgnoringCase(text, keyWord);
}

} // namespace

FighterRecord FighterRecord::OfPlayer(PlayerProfile* profile, std::string_view fallbackName,
                                      std::string_view fallbackTier) {
    // The fields not named here keep their defaults, so a missing profile shows level 1 and no
    // duels.
    if (!profile) return {std::string(fallbackName), std::string(fallbackTier)};
    profile->EnsureData();
    const MahjongBattleData& battle = profile->Mahjong.Battle;
    return {.Name = OrElse(Trim(profile->DisplayName), fallbackName),
            .RankTier = OrElse(Trim(battle.RankTier), fallbackTier),
            .RankPoints = battle.RankPoints,
            .Level = battle.Level,
            .Wins = battle.Wins,
            .Losses = battle.Losses,
            .MvpPercent = battle.MvpRatePercent()};
}

FighterRecord FighterRecord::OfOpponent() {
    FighterRecord record{.Name = OrElse(MahjongSession::BattleOpponentName(), "Opponent"),
                         .RankTier = OrElse(MahjongSession::BattleOpponentRankTier(), "Unranked"),
                         .RankPoints = MahjongSession::BattleOpponentRankPoints(),
                         .Level = MahjongSession::BattleOpponentLevel(),
                         .Wins = MahjongSession::BattleOpponentWins(),
                         .Losses = MahjongSession::BattleOpponentLosses()};
    // The session gives a count of MVPs, not a rate. 6 wins, 4 losses and 3 MVPs give 30%. The
    // count is capped at the duels played, so 12 MVPs in 10 duels give 100%, and with no duels the
    // division is skipped and the rate stays 0.
    if (const int duels = SaturatingAdd(record.Wins, record.Losses); duels > 0) {
        const int mvps = std::min(MahjongSession::BattleOpponentMvpCount(), duels);
        record.MvpPercent = RoundToInt(static_cast<float>(mvps) / static_cast<float>(duels) * 100);
    }
    return record;
}

std::string FighterRecord::RankPart(std::string_view format) const { return Compose(format, RankTier, RankPoints); }

// With "{0} {1} RP", tier "Silver", 1200 points and level 5, the English line is "Silver 1200 RP |
// Level 5".
std::string FighterRecord::RankLine(std::string_view format) const {
    return fmt::format("{0} | {1} {2}", RankPart(format), LocalizedLevelLabel(), Level);
}

// The rate is clamped here because a player's comes straight from the profile data, without the
// cap that an opponent's count gets.
std::string FighterRecord::FormatBattleProfileStats() const {
    return fmt::format("{0} {1}  {2} {3}  MVP {4}%", LocalizedWinsLabel(), Wins, LocalizedLossesLabel(), Losses,
                       Clamp(MvpPercent, 0, 100));
}

// Unlike the other result texts, a title must match a stock word as a whole: "victory" is
// localized, "Big Victory" is kept. Each outcome knows only its own words, so "DEFEAT" set as the
// winning title is shown as it stands.
std::string ResultTexts::ResolveResultTitle(bool playerWon) const {
    const std::string title = Trim(playerWon ? winResultText : failedResultText);
    const auto isStock = [&](std::string_view one, std::string_view other) {
        return title.empty() || EqualsIgnoringCase(title, one) || EqualsIgnoringCase(title, other);
    };
    if (playerWon) return isStock("WIN", "VICTORY") ? LocalizedVictoryText() : title;
    return isStock("FAILED", "DEFEAT") ? LocalizedDefeatText() : title;
}

std::string ResultTexts::ResolveResultGoldText(int amount) const {
    if (!FollowsLanguage(resultGoldFormat, "Gold")) return Compose(resultGoldFormat, amount);
    return fmt::format("+{0} {1}", amount, LocalizedGoldLabel());
}

std::string ResultTexts::ResolveResultNoGoldText() const {
    return FollowsLanguage(resultNoGoldText, "Gold") ? "+0 " + LocalizedGoldLabel() : resultNoGoldText;
}

// A custom format takes the experience as {0} and the level as {1}. "XP" stays the same in every
// language.
std::string ResultTexts::ResolveResultExperienceText(int experience, int level) const {
    if (!FollowsLanguage(resultExperienceFormat, "Level")) return Compose(resultExperienceFormat, experience, level);
    return fmt::format("+{0} XP  {1} {2}", experience, LocalizedLevelLabel(), level);
}

std::string LocalizedBattleLobbyButtonText() { return BattleUiText("Лобби боя", "Battle Lobby", "Savas Lobisi"); }

std::string LocalizedNewMatchButtonText() { return BattleUiText("Новый матч", "New Match", "Yeni Mac"); }

} // namespace Tavelorin::DadaradAdid
