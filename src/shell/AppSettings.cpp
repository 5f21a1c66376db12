/*
 * Keeps the player's sound, music, vibration and language choices in memory, backed by the
 * preference store, and mutes the scene's audio sources to match. Creation loads the stored
 * values, and the start step then raises the four events, so listeners added in between hear the
 * loaded state. A setter stops early when nothing has changed; otherwise it stores the value
 * before it raises the event. Audio goes in two steps: one collects the sources into a cache, the
 * other sets each one's mute by the switch that its object's name selects.
 */
#include "shell/AppSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/storage/Preferences.h"
#include "shell/PersistentObjectUtility.h"
#include "shell/RuntimeFileLogger.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view KEY_SOUND = "mahjong_sound_enabled";
constexpr std::string_view KEY_MUSIC = "mahjong_music_enabled";
constexpr std::string_view KEY_VIBRATION = "mahjong_vibration_enabled";
constexpr std::string_view KEY_LANGUAGE = "mahjong_language";
constexpr std::string_view KEY_LANGUAGE_SELECTED = "mahjong_language_selected";

// A stored number outside the enum, such as 7, comes out as Turkish, so the current language is
// one of the three that the rest of the code handles.
GameLanguage Defined(GameLanguage language) {
    return language == GameLanguage::Russian || language == GameLanguage::English ? language : GameLanguage::Turkish;
}

/// Returns whether the switch has changed.
bool StoreSwitch(bool& field, bool value, std::string_view key) {
    // Stopping here also ends a loop in which a listener sets the switch again to the value it has
    // just been told.
    if (field == value) return false;
    field = value;
    Preferences::SetInt(key, value);
    Preferences::Save();
    return true;
}

} // namespace

AppSettings& AppSettings::EnsureInstance() { return InstanceOrNew(I, "AppSettings"); }

void AppSettings::OnCreate() {
    RuntimeFileLogger::Write("[Startup] AppSettings create begin");
    // A second copy leaves before it loads or subscribes, so it adds no scene handler of its own.
    if (!ClaimInstance(I, this)) return RuntimeFileLogger::Write("[Startup] Duplicate AppSettings destroyed");
    PersistentObjectUtility::DontDestroyOnLoad(Object());
    RuntimeFileLogger::Write("[Startup] AppSettings persistent");
    Load();
    Scenes::Loaded.Add(this, &AppSettings::OnSceneLoaded);
    RuntimeFileLogger::Write("[Startup] AppSettings create end");
}

void AppSettings::OnStart() {
    RuntimeFileLogger::Write("[Startup] AppSettings start begin");
    RefreshAndApplyAudio();
    OnSoundChanged.Raise(soundEnabled);
    OnMusicChanged.Raise(musicEnabled);
    OnVibrationChanged.Raise(vibrationEnabled);
    OnLanguageChanged.Raise(language);
    RuntimeFileLogger::Write("[Startup] AppSettings start end");
}

void AppSettings::Load() {
    // A missing key reads as 1, so the switches are on at a first run. A stored number other than
    // 1 counts as off.
    soundEnabled = Preferences::GetInt(KEY_SOUND, 1) == 1;
    musicEnabled = Preferences::GetInt(KEY_MUSIC, 1) == 1;
    vibrationEnabled = Preferences::GetInt(KEY_VIBRATION, 1) == 1;
    language = Defined(GameLanguage{Preferences::GetInt(KEY_LANGUAGE, static_cast<int>(GameLanguage::Turkish))});
    hasLanguagePreference = Preferences::GetInt(KEY_LANGUAGE_SELECTED) == 1;
}

void AppSettings::OnSceneLoaded() {
    if (autoScanOnSceneLoaded) RefreshAndApplyAudio();
}

void AppSettings::SetSoundEnabled(bool value) {
    if (!StoreSwitch(soundEnabled, value, KEY_SOUND)) return;
    // The sources are muted or unmuted before the event, so a listener that plays a sound in
    // answer finds them in the new state.
    RefreshAndApplyAudio();
    OnSoundChanged.Raise(value);
}

void AppSettings::SetMusicEnabled(bool value) {
    if (!StoreSwitch(musicEnabled, value, KEY_MUSIC)) return;
    RefreshAndApplyAudio();
    OnMusicChanged.Raise(value);
}

void AppSettings::SetVibrationEnabled(bool value) {
    if (StoreSwitch(vibrationEnabled, value, KEY_VIBRATION)) OnVibrationChanged.Raise(value);
}

void AppSettings::SetLanguage(GameLanguage value) {
    value = Defined(value);
    // On a first run the language is already Turkish by default, but choosing Turkish still gets
    // past this test, because the choice itself has to be recorded.
    if (value == language && hasLanguagePreference) return;
    language = value;
    hasLanguagePreference = true;
    Preferences::SetInt(KEY_LANGUAGE, static_cast<int>(value));
    Preferences::SetInt(KEY_LANGUAGE_SELECTED, 1);
    Preferences::Save();
    OnLanguageChanged.Raise(value);
}

void AppSettings::ClearLanguagePreference() {
    hasLanguagePreference = false;
    Preferences::Delete(KEY_LANGUAGE_SELECTED);
    Preferences::Save();
}

void AppSettings::RefreshAudioSources() {
    const Search search = includeInactiveObjects ? Search::WithInactive : Search::ActiveOnly;
    cachedSources.clear();
    // Sources on the settings' own object are left out, so the switches do not touch them.
    for (AudioSource* source : Scenes::FindAll<AudioSource>(search))
        if (&source->Object() != &Object()) cachedSources.push_back(source);
}

void AppSettings::ApplyAudioStates() {
    // Entries that have become null since the last scan go first, because the loop below
    // dereferences each one.
    std::erase(cachedSources, nullptr);
    for (AudioSource* source : cachedSources) source->Mute = !(IsMusic(source->Name()) ? musicEnabled : soundEnabled);
}

void AppSettings::RefreshAndApplyAudio() {
    RefreshAudioSources();
    ApplyAudioStates();
}

// The match is by substring: "Lobby_Music_Loop" follows the music switch, "Click" the sound
// switch. Blank keywords are skipped, since an empty one would be found in every name and turn all
// sources into music.
bool AppSettings::IsMusic(const std::string& objectName) const {
    return std::ranges::any_of(musicKeywords, [&](const std::string& keyword) {
        return !IsBlank(keyword) && ContainsIgnoringCase(objectName, keyword);
    });
}

void AppSettings::Vibrate() const {
    if (vibrationEnabled) Platform::Vibrate();
}

} // namespace Tavelorin::DadaradAdid
