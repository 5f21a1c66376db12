#pragma once

#include "hub/calendar/WeeklyRewardWindow.h"

namespace Tavelorin::DadaradAdid {

/// Tells whether today's reward is waiting, and opens the calendar.
class WeeklyRewardButton : public Component {
public:
    /// Those of its own object, unless set.
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<WeeklyRewardWindow> window;
    Ref<Label> labelText;
    Ref<Graphic> statusDot;
    Color availableColor = Color::White;
    Color claimedColor{0.5f, 0.5f, 0.5f};
    Color blockedColor{0.7f, 0.35f, 0.35f};
    Sprite availableSprite, claimedSprite, blockedSprite;
    bool preserveAspect = true;

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenWindow();
    void Show(const Sprite& picture, Color tint, std::string_view text);
};

} // namespace Tavelorin::DadaradAdid
