#pragma once

#include "social/SocialOverlay.h"
#include "social/SocialService.h"

namespace Tavelorin {
class Image;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class FriendsService;

/// The friends overlay: a button whose badge pulses while requests wait, and a panel to find, add and answer players.
class FriendsUI final : public SocialOverlay {
public:
    static constexpr int RootCanvasSortingOrder = 10021;

    float refreshSeconds = 6;
    /// Radians a second.
    float badgePulseSpeed = 5.5f;
    float badgePulseScale = 0.16f;
    Color badgeColor{1, 0.18f, 0.22f};

    static FriendsUI& CreateInScene();
    /// The size of the panel on a canvas of this size.
    static Vec2 PanelSize(Vec2 canvas);

    void LayoutToggleButton() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { AnimateNotificationBadge(); }
    void OnResize() override { LayoutPanel(); }
    void OnDisable() override;
    void OnOpened() override { RefreshNow(); }

    void LayoutPanel();
    void RefreshLocalization();
    void RefreshView();
    void AnimateNotificationBadge();

    Routine RefreshLoop();
    void RefreshNow();
    void AddByNickname();
    Routine AddRoutine(std::string nickname);
    void SearchByNickname(const std::string& typed);
    void AcceptFirstRequest();
    void DeclineFirstRequest();
    void AnswerFirstRequest(Routine (FriendsService::*answer)(int, SocialService::Completion));

    Ref<FriendsService> service;
    Ref<InputField> nicknameInput;
    Ref<Button> addButton, refreshButton, acceptButton, declineButton;
    Ref<Label> requestsText, searchText;
    Ref<ScrollView> friendsList;
    Ref<Image> notificationBadge;
    RoutineHandle refreshRoutine;
    RoutineHandle addRoutine;
};

} // namespace Tavelorin::DadaradAdid
