/*
 * Damages one saved file at a time and checks that the game either sets it aside or carries on
 * with it. Each input is written to disk and loaded by the running game; if it is accepted, one
 * entry of the matching table works with it and a balance is checked. After some inputs the game
 * is restarted on the damaged file, with the other file sound.
 */
#include "characters/BattleCharacterSelectionService.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Fuzz.h"
#include "hub/shop/IxAmetistShopService.h"
#include "mahjong/MahjongMatchService.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"
#include "profile/ProfileService.h"
#include "profile/calendar/WeeklyRewardService.h"
#include "profile/vault/CorvethVaultService.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/story/MahjongProgress.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Everything that does arithmetic on a record's numbers.
const std::function<void()> ProfileUses[] = {
    [] { EnergyService::TrySpendForMatch(), EnergyService::FormatTimeUntilNextEnergy(); },
    [] { EnergyService::TryClaimRewardedAdEnergy(); },
    [] { WeeklyRewardService::ClaimAd(ProfileService::CurrentProfile()); },
    [] { ProfileService::CurrentProfile()->AddAccountExp(500); },
    [] { MahjongMatchService::I->ProcessMatch(MahjongMatchResultData::CreateStoryWin(2, 3, 900, 4)); },
    [] { MahjongMatchService::I->ProcessMatch(MahjongMatchResultData::CreateEndlessResult(5, 900, 4, true)); },
    [] {
        MahjongMatchService::I->ProcessMatch(
            MahjongMatchResultData::CreateBattleResult(MahjongBattleResult::Win, 900, 4, 50, true));
    },
};

/// The same for the preferences.
const std::function<void()> PreferenceUses[] = {
    [] { CorvethVaultService::I->DepositIxAltin(10); },
    [] { CorvethVaultService::I->WithdrawIxAltin(10); },
    [] { IxAmetistShopService::TryClaimRewardedAd(); },
    [] { MahjongProgress::UnlockNextLevel(MahjongProgress::UnlockedLevel()); },
};

class SavedFilesFuzz : public Fuzz {
protected:
    /// A player with a past, so that the files hold every kind of entry.
    SavedFilesFuzz() {
        // Signing in comes first, because the uses below work on the current profile.
        Play("signin Mira");
        CurrencyService::I->AddIxAltin(1000);
        ProfileService::CurrentProfile()->TryAddFriend("MB-0000CAFE");
        for (const auto& use : ProfileUses) use();
        for (const auto& use : PreferenceUses) use();
        // The deposit and the withdrawal of 10 in the table cancel out, so this one puts an amount
        // in the vault for the mutations to change.
        CorvethVaultService::I->DepositIxAltin(100);
        BattleCharacterSelectionService::Instance->Save();
        Preferences::SetInt(ScoreSystem::TotalScoreKey, 900);
        // Saving before the file is read back lets the sample include the score just set.
        Preferences::Save();
        profile = *Files::Read("profile.json");
        preferences = *Files::Read("preferences.json");
        Rest();
    }

    /// Whether the file was found unreadable. It must then have been kept as it was.
    static bool WasSetAside(const std::string& name, const std::string& content) {
        // The copy under this name is the sign that loading failed. Without one, the content is
        // compared with itself and passes. The copy is deleted so that it is not taken for the
        // next input's.
        const std::optional<std::string> kept = Files::Read(name + ".unreadable");
        EXPECT_EQ(kept.value_or(content), content);
        Files::Delete(name + ".unreadable");
        return kept.has_value();
    }

    /// Starts the game on these files and plays a little.
    void PlayWith(const std::string& profileText, const std::string& preferencesText) {
        StartWith(profileText, preferencesText);
        VisitAScene();
        Rest();
    }

    // The sound originals: each test mutates one and restarts the game with the other unchanged.
    std::string profile;
    std::string preferences;

private:
    void StartWith(const std::string& profileText, const std::string& preferencesText) {
        // The game has to quit before the files are written, or it could save its own state over
        // them. GetDriver then starts it on the new ones.
        Quit();
        Files::Write("profile.json", profileText);
        Files::Write("preferences.json", preferencesText);
        Files::Delete("runtime.log");
        GetDriver();
    }

    /// In a scene without views of the profile, which would redraw themselves for every input.
    void Rest() { Play("scene Codex"); }
};

TEST_F(SavedFilesFuzz, Profile) {
    // Kept apart from the file, which may be saved again once the profile is in use, so that the
    // restart begins from the input itself.
    std::string latest;
    std::size_t turn = 0;
    const auto load = [&](const Sample& input) {
        Files::Write("profile.json", latest = input.Text);
        ProfileService::I->LoadProfile();
        if (WasSetAside("profile.json", input.Text)) return false;

        // One use for each accepted input, in rotation, keeps an input cheap and still gives all
        // seven their turn.
        ProfileUses[turn++ % std::size(ProfileUses)]();
        // This must hold even if the file itself gave a negative balance.
        EXPECT_GE(CurrencyService::I->GetIxAltin(), 0);
        EXPECT_TRUE(ParseJson<PlayerProfile>(*Files::Read("profile.json"))) << "What was saved cannot be loaded.";
        return true;
    };
    // The only sample is also the donor, so pieces of the profile can turn up elsewhere in it.
    Attack({{{profile}}, load, [&] { PlayWith(latest, preferences); }});
}

TEST_F(SavedFilesFuzz, Preferences) {
    std::string latest;
    std::size_t turn = 0;
    const auto load = [&](const Sample& input) {
        Files::Write("preferences.json", latest = input.Text);
        // Only the preferences are loaded anew; the profile in memory carries on from one input to
        // the next.
        Preferences::Load();
        if (WasSetAside("preferences.json", input.Text)) return false;

        PreferenceUses[turn++ % std::size(PreferenceUses)]();
        EXPECT_GE(CorvethVaultService::I->GetIxAltin(), 0);
        return true;
    };
    Attack({{{preferences}}, load, [&] { PlayWith(profile, latest); }});
}

} // namespace
} // namespace Tavelorin::DadaradAdid
