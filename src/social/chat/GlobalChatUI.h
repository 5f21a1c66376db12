#pragma once

#include "social/SocialOverlay.h"

namespace Tavelorin::DadaradAdid {

class GlobalChatService;

/// The chat overlay: a button, and a panel with the current channel's messages that polls only while it is open.
class GlobalChatUI final : public SocialOverlay {
public:
    static constexpr int RootCanvasSortingOrder = 10020;

    float refreshSeconds = 2.5f;

    static GlobalChatUI& CreateInScene();
    /// The size of the panel on a canvas of this size.
    static Vec2 PanelSize(Vec2 canvas);

    void LayoutToggleButton() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnResize() override { LayoutChatPanel(); }
    void OnDisable() override;
    void OnOpened() override;
    void OnClosed() override { refreshRoutine.Stop(); }

    void LayoutChatPanel();
    void RefreshLocalization();
    void RefreshChannelChrome();
    void RefreshMessages();

    Routine RefreshLoop();
    void SelectGlobalChannel();
    void SelectMahjongChannel();
    void SelectChannel(std::string_view channel);
    void Send();
    void OnSent(bool ok, const std::string& message);

    Ref<GlobalChatService> service;
    Ref<Button> globalChannelButton, mahjongChannelButton, sendButton;
    Ref<ScrollView> messages;
    Ref<InputField> inputField;
    RoutineHandle refreshRoutine;
    RoutineHandle sendRoutine;
};

} // namespace Tavelorin::DadaradAdid
