/*
 * Covers the stored player settings and what depends on them: muted audio sources, the language of
 * labels and the translation table. Restart stands for closing and reopening the program, keeping
 * the preferences but not the objects. AppSettings is reached through one shared instance, and the
 * tests check how it is created, how it announces changes and how it outlives scenes.
 */
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widgets.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shell/LanguageButton.h"
#include "shell/LocalizedText.h"
#include "shell/TextTable.h"
#include "support/EngineTest.h"

#include <regex>
#include <set>

namespace Tavelorin::DadaradAdid {
namespace {

using Settings = EngineTest;

TEST_F(Settings, ChoicesSurviveARestart) {
    AppSettings& fresh = AppSettings::EnsureInstance();
    EXPECT_TRUE(fresh.SoundEnabled() && fresh.MusicEnabled() && fresh.VibrationEnabled());
    EXPECT_EQ(fresh.Language(), GameLanguage::Turkish);
    // Turkish is only the default here; that it was never chosen is tracked separately.
    EXPECT_FALSE(fresh.HasLanguagePreference());
    fresh.SetMusicEnabled(false);
    fresh.SetEnglishLanguage();

    Restart();
    // Fetched anew, because the instance from before the restart is gone.
    const AppSettings& again = AppSettings::EnsureInstance();
    EXPECT_TRUE(again.SoundEnabled());
    EXPECT_FALSE(again.MusicEnabled());
    EXPECT_EQ(again.Language(), GameLanguage::English);
    EXPECT_TRUE(again.HasLanguagePreference());
}

TEST_F(Settings, OddStoredValuesReadAsOffAndTurkish) {
    // Stored before the instance exists, so that loading them is what gets tested. A sound value
    // of 2 reads as off, so being non-zero is not enough.
    Preferences::SetInt("mahjong_language", 7);
    Preferences::SetInt("mahjong_sound_enabled", 2);
    AppSettings& settings = AppSettings::EnsureInstance();
    EXPECT_EQ(settings.Language(), GameLanguage::Turkish);
    EXPECT_FALSE(settings.SoundEnabled());
    settings.SetLanguage(GameLanguage{-1});
    // The invalid -1 is replaced before it is stored, and never reaches the preferences.
    EXPECT_EQ(Preferences::GetInt("mahjong_language"), 2);
}

TEST_F(Settings, TheCurrentLanguageIsAnnouncedOnlyWhenItWasNotChosenYet) {
    AppSettings& settings = AppSettings::EnsureInstance();
    int announcements = 0;
    AppSettings::OnLanguageChanged.Add(&settings, [&] { ++announcements; });
    // Turkish is already in effect as the default, yet this first explicit choice is announced.
    // The repeat is silent until the preference is cleared.
    settings.SetTurkishLanguage();
    settings.SetTurkishLanguage();
    EXPECT_EQ(announcements, 1);
    settings.ClearLanguagePreference();
    settings.SetTurkishLanguage();
    EXPECT_EQ(announcements, 2);
}

TEST_F(Settings, EachSwitchMutesItsOwnSourcesInEveryScene) {
    Restart({{"Test", [] {
                  // The music object is inactive, so muting has to reach inactive objects, and the
                  // lookup below needs WithInactive.
                  SceneObject::Create("MainMenu_BGM").Add<AudioSource>().Object().SetActive(false);
                  SceneObject::Create("ButtonClick").Add<AudioSource>();
                  SceneObject::Create("Settings").Add<AppSettings>();
              }}});
    const auto muted = [](const char* name) {
        return Scenes::FindObject(name, Search::WithInactive)->Get<AudioSource>()->Mute;
    };
    const Ref<AppSettings> first = AppSettings::I;
    first->SetMusicEnabled(false);
    EXPECT_TRUE(muted("MainMenu_BGM"));
    EXPECT_FALSE(muted("ButtonClick"));

    first->SetMusicEnabled(true);
    first->SetSoundEnabled(false);
    // Loading the scene again creates fresh, unmuted sources, so the sound setting must be applied
    // to them anew. The scene also brings a second AppSettings, of which only the first may
    // remain.
    GoTo("Test");
    EXPECT_FALSE(muted("MainMenu_BGM"));
    EXPECT_TRUE(muted("ButtonClick"));
    EXPECT_THAT(Scenes::FindAll<AppSettings>(), ElementsAre(first.Get()));
}

TEST_F(Settings, ALanguageButtonMakesTheSettingsAndRewritesTheTexts) {
    SceneObject& canvas = CreateCanvas("Canvas", {}, 0).Object();
    Label& label = AddLabel(canvas, "Title", "", 20);
    label.Object().Add<LocalizedText>("settings.sound");
    AddButton(canvas, "English", {}).Object().Add<LanguageButton>().Configure(GameLanguage::English);
    // No settings have been asked for yet, and the text is Russian, not the Turkish that a new
    // AppSettings reports.
    EXPECT_EQ(label.Text, "Звук");

    Tap("English");
    EXPECT_EQ(label.Text, "Sound");
    EXPECT_EQ(GameLocalization::Format("mahjong.score", 120), "Score: 120");
    // Without arguments the placeholder stays. Below, an unknown key comes back unchanged, which
    // also shows that case counts, and a blank key gives an empty text.
    EXPECT_EQ(GameLocalization::Format("mahjong.score"), "Score: {0}");
    EXPECT_EQ(GameLocalization::Text("Settings.Sound"), "Settings.Sound");
    EXPECT_EQ(GameLocalization::Text("  "), "");
}

TEST(TextTable, KeysAreUniqueAndEveryLanguageHasTheSamePlaceholders) {
    // Matches plain text up to a brace together with the placeholder there, if any. Replacing each
    // match by its group leaves only the placeholders: "Score: {0}" becomes "{0}". Their order is
    // kept, so languages must also use them in the same order.
    const std::regex notAPlaceholder(R"([^{]*(\{\d\})?)");
    const auto placeholders = [&](std::string_view text) {
        return std::regex_replace(std::string(text), notAPlaceholder, "$1");
    };
    std::set<std::string_view> keys;
    for (const Translation& row : Translations()) {
        // The insertion reports false for a key that is already in the set.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_FALSE(row.text.Russian.empty() || row.text.English.empty() || row.text.Turkish.empty()) << row.key;
        EXPECT_EQ(placeholders(row.text.Russian), placeholders(row.text.English)) << row.key;
        EXPECT_EQ(placeholders(row.text.Turkish), placeholders(row.text.English)) << row.key;
    }
}

} // namespace
} // namespace Tavelorin::DadaradAdid
