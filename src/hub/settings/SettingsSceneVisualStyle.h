#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Tavelorin::DadaradAdid {

/// How one scene changes the settings overlay. Each group counts only behind its flag, or when it has a sprite; the
/// rest stays as the last scene left it.
struct SettingsSceneVisualStyle {
    std::string SceneName;

    bool ApplyOpenButtonRect = true;
    Vec2 OpenButtonAnchorMin = Align::Top;
    Vec2 OpenButtonAnchorMax = Align::Top;
    Vec2 OpenButtonPivot = Align::Top;
    Vec2 OpenButtonPosition{0, -28};
    Vec2 OpenButtonSize{90, 90};

    bool ApplyOpenButtonGraphic = false;
    Sprite OpenButtonSprite;
    Color OpenButtonColor;

    bool ApplyPanelRect = false;
    Vec2 PanelAnchorMin = Align::BottomLeft;
    Vec2 PanelAnchorMax = Align::TopRight;
    Vec2 PanelPivot = Align::Centre;
    Vec2 PanelPosition;
    Vec2 PanelSize;

    bool ApplyPanelColor = false;
    Color PanelColor{0.1f, 0.1f, 0.1f, 0.8627451f};

    bool ApplyPanelGraphic = false;
    Sprite PanelSprite;
    Color PanelSpriteColor;

    bool ApplyWindowRect = false;
    Vec2 WindowAnchorMin = Align::Centre;
    Vec2 WindowAnchorMax = Align::Centre;
    Vec2 WindowPivot = Align::Centre;
    Vec2 WindowPosition;
    Vec2 WindowSize{1100, 800};

    bool ApplyWindowGraphic = false;
    Sprite WindowSprite;
    Color WindowColor;

    bool ApplySettingButtonSize = false;
    Vec2 SettingButtonSize{120, 120};

    bool ApplySettingButtonColors = false;
    Color EnabledColor;
    Color DisabledColor{0.5f, 0.5f, 0.5f};

    bool ApplySettingButtonGraphics = false;
    Sprite SoundButtonSprite, MusicButtonSprite, VibrationButtonSprite;
    Sprite CloseButtonSprite, ReturnButtonSprite, RestartButtonSprite;
    Color ActionButtonColor;

    bool ApplyLanguageButtonSize = false;
    Vec2 LanguageButtonSize{120, 80};

    bool ApplyLanguageButtonGraphics = false;
    /// For a language whose flag is missing.
    Sprite RussianLanguageSprite, EnglishLanguageSprite, TurkishLanguageSprite;
    Color LanguageButtonColor;
};

} // namespace Tavelorin::DadaradAdid
