#pragma once

#include "hub/calendar/WeeklyRewardWindow.h"

namespace Tavelorin::DadaradAdid {

/// On a button with an image: tells whether today's reward is waiting, and opens the calendar.
class WeeklyRewardButton : public Component {
public:
    Ref<WeeklyRewardWindow> window;
    Ref<Label> labelText;
    Ref<Graphic> statusDot;
    ImageLook available;
    ImageLook claimed{{0.5f, 0.5f, 0.5f}};
    ImageLook blocked{{0.7f, 0.35f, 0.35f}};
    bool preserveAspect = true;

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenWindow();
    void Show(const ImageLook& look, std::string text);

    Ref<Button> button;
};

} // namespace Tavelorin::DadaradAdid
