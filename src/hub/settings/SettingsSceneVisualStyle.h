#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavelorin::DadaradAdid {

/// How one scene changes the settings overlay. What it leaves out stays as the last scene left it.
struct SettingsSceneVisualStyle {
    /// A colour and, when there is one, a picture.
    struct Look {
        Sprite Picture;
        Color Tint;
    };
    struct SwitchColors {
        Color EnabledColor;
        Color DisabledColor{0.5f, 0.5f, 0.5f};
    };
    struct ButtonSprites {
        Sprite SoundButtonSprite, MusicButtonSprite, VibrationButtonSprite;
        Sprite CloseButtonSprite, ReturnButtonSprite, RestartButtonSprite;
        Color ActionButtonColor;
        /// For a language whose flag is missing.
        Sprite RussianLanguageSprite, EnglishLanguageSprite, TurkishLanguageSprite;
    };

    std::string SceneName;
    std::optional<Rect> OpenButtonRect;
    std::optional<Look> OpenButtonGraphic;
    std::optional<Rect> PanelRect;
    std::optional<Look> PanelGraphic;
    std::optional<Rect> WindowRect;
    std::optional<Look> WindowGraphic;
    std::optional<Vec2> SettingButtonSize;
    std::optional<Vec2> LanguageButtonSize;
    std::optional<SwitchColors> SettingButtonColors;
    std::optional<ButtonSprites> ButtonGraphics;
};

} // namespace Tavelorin::DadaradAdid
