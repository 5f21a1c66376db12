#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// Unlocks the profile's titles at story and duel milestones, selects among them and names them. Every operation
/// accepts a missing profile.
class MahjongTitleService : public Component {
public:
    static inline Ref<MahjongTitleService> I;

    static constexpr std::string_view TitleNovice = "novice";
    static constexpr std::string_view TitleStorySeeker = "story_seeker";
    static constexpr std::string_view TitleStoryWalker = "story_walker";
    static constexpr std::string_view TitleStoryKeeper = "story_keeper";
    static constexpr std::string_view TitleFirstBattle = "battle_first";
    static constexpr std::string_view TitleBattleVeteran = "battle_veteran";
    static constexpr std::string_view TitleBattleCenturion = "battle_centurion";

    /// Each new title is saved and announced at once.
    void EvaluateStoryTitles(PlayerProfile* profile) const;
    void EvaluateBattleTitles(PlayerProfile* profile) const;

    /// False unless the title is unlocked.
    bool SelectTitle(PlayerProfile* profile, std::string_view titleId) const;

    /// In the current language. An unknown id is its own name.
    std::string GetTitleDisplayName(std::string_view titleId) const;
    /// The name of the selected title, else of the global one, else nothing.
    std::string GetProfileDisplayTitle(PlayerProfile* profile) const;

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
