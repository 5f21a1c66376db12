#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/GameLanguage.h"

#include <string>
#include <vector>

namespace Tavelorin {
class AudioSource;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// The player's switches and language. Each change is stored at once and then announced.
class AppSettings : public Component {
public:
    static inline Ref<AppSettings> I;
    static inline Event<bool> OnSoundChanged;
    static inline Event<bool> OnMusicChanged;
    static inline Event<bool> OnVibrationChanged;
    static inline Event<GameLanguage> OnLanguageChanged;

    std::string mainMenuSceneName = "LobbyMahjong";
    bool autoScanOnSceneLoaded = true;
    bool includeInactiveObjects = true;
    /// An audio source is music when its object's name holds one of these, in any case.
    std::vector<std::string> musicKeywords{"music", "bgm", "theme", "ambient", "menu_music", "game_music"};

    static AppSettings& EnsureInstance();
    /// The current language, or `fallback` before the settings exist.
    static GameLanguage LanguageOr(GameLanguage fallback) { return I ? I->language : fallback; }

    bool SoundEnabled() const { return soundEnabled; }
    bool MusicEnabled() const { return musicEnabled; }
    bool VibrationEnabled() const { return vibrationEnabled; }
    GameLanguage Language() const { return language; }
    /// Whether the player has chosen the language, rather than been given the default.
    bool HasLanguagePreference() const { return hasLanguagePreference; }
    const std::string& MainMenuSceneName() const { return mainMenuSceneName; }

    void SetSoundEnabled(bool value);
    void SetMusicEnabled(bool value);
    void SetVibrationEnabled(bool value);
    void SetLanguage(GameLanguage value);
    void SetRussianLanguage() { SetLanguage(GameLanguage::Russian); }
    void SetEnglishLanguage() { SetLanguage(GameLanguage::English); }
    void SetTurkishLanguage() { SetLanguage(GameLanguage::Turkish); }
    /// Keeps the language, but makes the entry flow ask for it again.
    void ClearLanguagePreference();

    void RefreshAudioSources();
    /// Mutes or unmutes the sources that were last found.
    void ApplyAudioStates();
    /// Sources are found after each scene load and each change of a switch. Call this after adding one at another time.
    void RefreshAndApplyAudio();
    void Vibrate() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void Load();
    void OnSceneLoaded();
    bool IsMusic(const std::string& objectName) const;

    std::vector<Ref<AudioSource>> cachedSources;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;
    GameLanguage language = GameLanguage::Turkish;
    bool hasLanguagePreference = false;
};

} // namespace Tavelorin::DadaradAdid
