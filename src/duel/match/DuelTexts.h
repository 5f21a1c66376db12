#pragma once

#include <string>

// The texts of the duel's cards and result panel, in the current language.

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// What a profile card tells of a fighter.
struct FighterRecord {
    std::string Name;
    std::string RankTier;
    int RankPoints = 0;
    int Level = 1;
    int Wins = 0;
    int Losses = 0;
    int MvpPercent = 0;

    static FighterRecord OfPlayer(PlayerProfile* profile, std::string_view fallbackName, std::string_view fallbackTier);
    /// From the launch record.
    static FighterRecord OfOpponent();

    /// `format` takes the tier and the points.
    std::string RankPart(std::string_view format) const;
    std::string RankLine(std::string_view format) const;
    std::string FormatBattleProfileStats() const;
};

/// A text that is blank or still has its English key word follows the language; any other is shown as it is set.
struct ResultTexts {
    std::string winResultText = "VICTORY";
    std::string failedResultText = "DEFEAT";
    std::string resultGoldFormat = "+{0} Gold";
    std::string resultNoGoldText = "+0 Gold";
    std::string resultExperienceFormat = "+{0} XP  Level {1}";

    std::string ResolveResultTitle(bool playerWon) const;
    std::string ResolveResultGoldText(int amount) const;
    std::string ResolveResultNoGoldText() const;
    std::string ResolveResultExperienceText(int experience, int level) const;
};

std::string LocalizedBattleLobbyButtonText();
std::string LocalizedNewMatchButtonText();

} // namespace Tavelorin::DadaradAdid
