/*
 * Shows one language as a button, by its flag or by its name, and makes it current when clicked. A
 * click only changes the settings; their language event then makes the enabled buttons redraw
 * themselves, so the old and the new choice both update. Clicks and events are connected while the
 * button is enabled.
 */
#include "shell/LanguageButton.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Control.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view RussianLanguageButtonResourcePath = "Mahjong/Sprites/RuButton";
constexpr std::string_view EnglishLanguageButtonResourcePath = "Mahjong/Sprites/EngButton";
constexpr std::string_view TurkishLanguageButtonResourcePath = "Mahjong/Sprites/TrButton";

} // namespace

Sprite LanguageFlag(GameLanguage language) {
    return Resources::LoadSprite(GameLocalization::Pick(language, RussianLanguageButtonResourcePath,
                                                        EnglishLanguageButtonResourcePath,
                                                        TurkishLanguageButtonResourcePath));
}

std::string_view LanguageNameKey(GameLanguage language) {
    switch (language) {
        case GameLanguage::English: return "settings.language_en";
        case GameLanguage::Turkish: return "settings.language_tr";
        default: return "settings.language_ru";
    }
}

void LanguageButton::SelectLanguage() { AppSettings::EnsureInstance().SetLanguage(language); }

void LanguageButton::Configure(GameLanguage targetLanguage) {
    language = targetLanguage;
    Refresh();
}

void LanguageButton::OnCreate() {
    // References that were set beforehand are kept; only empty ones are looked up.
    if (!label) label = Object().GetInChildren<Label>();
    if (!targetImage) targetImage = Object().Get<Image>();
}

void LanguageButton::OnEnable() {
    if (Button* button = Object().Get<Button>()) button->Clicked.Add(this, &LanguageButton::SelectLanguage);
    AppSettings::OnLanguageChanged.Add(this, &LanguageButton::Refresh);
    // A language change made while the button was disabled did not reach it, so it redraws on its
    // return.
    Refresh();
}

// Mirrors OnEnable, so that enabling the button again does not connect a second handler and run it
// twice for each click.
void LanguageButton::OnDisable() {
    if (Button* button = Object().Get<Button>()) button->Clicked.Remove(this, &LanguageButton::SelectLanguage);
    AppSettings::OnLanguageChanged.Remove(this, &LanguageButton::Refresh);
}

void LanguageButton::Refresh() {
    const Sprite flag = LanguageFlag(language);
    if (label) {
        label->Text = GameLocalization::Text(LanguageNameKey(language));
        // The name gives way only when there is both a flag and an image to show it on; otherwise
        // it is all that tells the buttons apart.
        label->Object().SetActive(!(flag && targetImage));
    }
    if (!targetImage) return;
    if (flag) {
        targetImage->Picture = flag;
        targetImage->Fit = ImageFit::KeepAspect;
        targetImage->Tint = Color::White;
    } else {
        // Only a button without a flag marks the current language by colour, since a flag is drawn
        // in plain white to keep its own colours.
        targetImage->Tint = GameLocalization::CurrentLanguage() == language ? selectedColor : normalColor;
    }
}

} // namespace Tavelorin::DadaradAdid
