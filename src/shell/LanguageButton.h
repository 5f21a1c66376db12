#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/GameLanguage.h"

namespace Tavelorin::DadaradAdid {

Sprite LanguageFlag(GameLanguage language);
/// The key of the language's own name.
std::string_view LanguageNameKey(GameLanguage language);

/// Makes the button on its object choose a language. It shows the flag, or without one the language's name.
class LanguageButton : public Component {
public:
    GameLanguage language = GameLanguage::Russian;
    /// The first label below and the image on the same object, unless set.
    Ref<Label> label;
    Ref<Image> targetImage;
    /// Only a button without a flag is tinted.
    Color selectedColor = Color::White;
    Color normalColor = Color::White.WithAlpha(0.55f);

    void SelectLanguage();
    void Configure(GameLanguage targetLanguage);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};

} // namespace Tavelorin::DadaradAdid
