/*
 * Awards titles from the totals in the profile and manages which one is worn. The evaluations
 * compare the totals with fixed milestones and can be repeated freely, since a title already owned
 * is passed over. They expect the match to be booked beforehand. Changes to the profile's titles
 * are saved and announced here, so callers needn't do it.
 */
#include "mahjong/MahjongTitleService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileService.h"
#include "shell/GameLocalization.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int LastTutorialStage = 10;

/// Whether a new title is put on at once by a player who wears none.
enum class Wear { IfBare, ByChoice };

// The mahjong title and the global one are set together, so that the two agree after a selection.
void Select(PlayerProfile& profile, std::string_view titleId) {
    profile.Mahjong.SetSelectedTitle(titleId);
    profile.SetGlobalTitle(titleId);
}

void Unlock(PlayerProfile& profile, std::string_view titleId, Wear wear) {
    if (profile.Mahjong.HasUnlockedTitle(titleId)) return;
    profile.Mahjong.UnlockTitle(titleId);
    // Done before the save, so that unlocking and wearing go out in one announcement.
    if (wear == Wear::IfBare && IsBlank(profile.Mahjong.SelectedTitleId)) Select(profile, titleId);
    Log::Info("[MahjongTitleService] Title unlocked: {}", titleId);
    ProfileService::SaveAndNotify();
}

} // namespace

void MahjongTitleService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void MahjongTitleService::EvaluateStoryTitles(PlayerProfile* profile) const {
    if (!profile) return;
    profile->EnsureData();
    const MahjongStoryData& story = profile->Mahjong.Story;
    // Stage numbers start over with each level, so any level above 1 is enough: 2/1 qualifies
    // although its stage is below 10.
    if (story.HighestUnlockedLevel > 1 || story.HighestUnlockedStage >= LastTutorialStage)
        Unlock(*profile, TitleNovice, Wear::IfBare);
    // The milestones are separate checks, so a profile first judged at 100 stages gets all three
    // titles in one call. Only the first can be put on unasked, and not if the novice title was
    // just put on above.
    if (story.StagesCompleted >= 1) Unlock(*profile, TitleStorySeeker, Wear::IfBare);
    if (story.StagesCompleted >= 10) Unlock(*profile, TitleStoryWalker, Wear::ByChoice);
    if (story.StagesCompleted >= 100) Unlock(*profile, TitleStoryKeeper, Wear::ByChoice);
}

void MahjongTitleService::EvaluateBattleTitles(PlayerProfile* profile) const {
    if (!profile) return;
    profile->EnsureData();
    // Includes draws, which the booking adds to the same counter.
    const int duels = profile->Mahjong.Battle.TotalMatches;
    if (duels >= 1) Unlock(*profile, TitleFirstBattle, Wear::IfBare);
    if (duels >= 10) Unlock(*profile, TitleBattleVeteran, Wear::ByChoice);
    if (duels >= 100) Unlock(*profile, TitleBattleCenturion, Wear::ByChoice);
}

bool MahjongTitleService::SelectTitle(PlayerProfile* profile, std::string_view titleId) const {
    if (!profile || IsBlank(titleId)) return false;
    profile->EnsureData();
    if (!profile->Mahjong.HasUnlockedTitle(titleId)) return false;
    // Stored without surrounding blanks, because the display name is found by an exact comparison.
    Select(*profile, Trim(titleId));
    ProfileService::SaveAndNotify();
    return true;
}

std::string MahjongTitleService::GetTitleDisplayName(std::string_view titleId) const {
    // Only known ids are looked up, "novice" for instance under "mahjong.title.novice", so that an
    // unknown id shows as itself and not as a text key.
    for (std::string_view known : {TitleNovice, TitleStorySeeker, TitleStoryWalker, TitleStoryKeeper, TitleFirstBattle,
                                   TitleBattleVeteran, TitleBattleCenturion})
        if (titleId == known) return GameLocalization::Text(fmt::format("mahjong.title.{}", titleId));
    return std::string(titleId);
}

std::string MahjongTitleService::GetProfileDisplayTitle(PlayerProfile* profile) const {
    if (!profile) return {};
    profile->EnsureData();
    return GetTitleDisplayName(OrElse(profile->Mahjong.SelectedTitleId, OrElse(profile->GlobalTitleId, "")));
}

} // namespace Tavelorin::DadaradAdid
