/*
 * Builds the friends panel, lays it out and keeps it in step with FriendsService. Input goes to
 * the service, and its events come back to RefreshView and RefreshStatus; the lists are redrawn
 * from the service and no copy is kept here. OnCreate must set the service and the widgets before
 * OnEnable subscribes and fills them, and OnDisable undoes the subscriptions. A polling routine
 * runs as long as the component is enabled, and adding a player has a routine of its own.
 */
#include "social/friends/FriendsUI.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "social/friends/FriendTexts.h"
#include "social/friends/FriendsService.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int NicknameLimit = 32;
// A floor for the public refreshSeconds: a value of 0 there still leaves two seconds between
// polls.
constexpr float MinRefreshSeconds = 2;

} // namespace

FriendsUI& FriendsUI::CreateInScene() { return CreateRoot("FriendsUI", RootCanvasSortingOrder).Add<FriendsUI>(); }

void FriendsUI::OnCreate() {
    service = FriendsService::EnsureInstance();
    BuildFrame("FriendsButton", "FriendsPanel");
    nicknameInput = CreateInput("NicknameInput", {30, 18}, NicknameLimit);
    addButton = CreateButton("AddButton", {26, 16});
    refreshButton = CreateButton("RefreshButton", {26, 16});
    requestsText = CreateText("RequestsText", {28, 17}, Align::TopLeft);
    acceptButton = CreateButton("AcceptButton", {22, 14});
    declineButton = CreateButton("DeclineButton", {22, 14});
    friendsList = CreateScrollingText("Friends", 26, Edges::Symmetric(14, 8));
    searchText = CreateText("SearchText", {20, 13}, Align::Left, {0.82f, 0.9f, 1});

    notificationBadge = AddIcon(toggleButton->Object(), "NotificationBadge", Resources::LoadSprite("Social/Badge"));
    SetAnchoredRect(*notificationBadge, Align::TopRight, {-24, -16}, {28, 28});

    addButton->Clicked.Add(this, &FriendsUI::AddByNickname);
    refreshButton->Clicked.Add(this, &FriendsUI::RefreshNow);
    acceptButton->Clicked.Add(this, &FriendsUI::AcceptFirstRequest);
    declineButton->Clicked.Add(this, &FriendsUI::DeclineFirstRequest);
    // Submitting the field does the same as the add button; the check in AddByNickname keeps the
    // two from sending twice.
    nicknameInput->Submitted.Add(this, &FriendsUI::AddByNickname);
    nicknameInput->Changed.Add(this, &FriendsUI::SearchByNickname);
}

void FriendsUI::OnEnable() {
    service->FriendsChanged.Add(this, &FriendsUI::RefreshView);
    service->ErrorChanged.Add(this, &FriendsUI::RefreshStatus);
    AppSettings::OnLanguageChanged.Add(this, &FriendsUI::RefreshLocalization);
    LayoutToggleButton();
    LayoutPanel();
    // Fills the lists too, since it ends in RefreshView. Together with the status below it catches
    // up on events raised while this was disabled.
    RefreshLocalization();
    RefreshStatus(service->LastError());
    refreshRoutine = StartRoutine(RefreshLoop());
}

void FriendsUI::OnDisable() {
    // Unlike OnEnable, this allows for a service that is gone. The language event does not depend
    // on it and is unhooked in any case.
    if (service) {
        service->FriendsChanged.RemoveAll(this);
        service->ErrorChanged.RemoveAll(this);
    }
    AppSettings::OnLanguageChanged.RemoveAll(this);
    refreshRoutine.Stop();
}

void FriendsUI::LayoutToggleButton() { PlaceToggleButton(188); }

// A canvas of 800 by 600 gives 656 by 468, raised to a room of 760 by 500, and the panel takes all
// of it. On 1920 by 1080 the room is 1574.4 by 842.4; the panel follows FrameAspect within it, but
// gets no narrower than 940 and no lower than 620.
Vec2 FriendsUI::PanelSize(Vec2 canvas) {
    const Vec2 room = Max(canvas * Vec2(0.82f, 0.78f), {760, 500});
    const float fit = std::min(room.X, room.Y * FrameAspect);
    // Both lower limits are capped by the room, so the panel never outgrows it and Clamp never
    // gets a minimum above its maximum.
    return {std::max(fit, std::min(room.X, 940.f)), Clamp(fit / FrameAspect, std::min(room.Y, 620.f), room.Y)};
}

// Runs on enabling and on every resize, and derives all positions from the panel's size and frame,
// so nothing adds up between calls.
void FriendsUI::LayoutPanel() {
    const Vec2 size = PanelSize(Object().ActualSize());
    const Edges frame = PlacePanel(size);
    const float left = frame.Left + 28, right = frame.Right + 28, top = frame.Top;
    // Panel heights of 500, 620 and 842 give 92, 111.6 and 130.
    const float requestsHeight = Clamp(size.Y * 0.18f, 92, 130);

    SetAnchoredRect(*closeButton, Align::TopRight, {-62 - frame.Right, -52 - top}, {108, 108});
    // The 224 on the right keeps the column of 210 wide buttons clear, with a gap of 14. The
    // buttons are placed by their centres, hence the 105 below.
    SetTopStretchRect(*nicknameInput, left, top + 116, right + 224, 70);
    SetAnchoredRect(*addButton, Align::TopRight, {-right - 105, -151 - top}, {210, 70});
    SetAnchoredRect(*refreshButton, Align::TopRight, {-right - 105, -232 - top}, {210, 70});
    SetTopStretchRect(*requestsText, left, top + 236, right + 224, requestsHeight);
    // The rows from here to the list move with requestsHeight. With 120 the requests end 356 below
    // the frame's top, these buttons span 366 to 426, and the list starts at 450.
    SetAnchoredRect(*acceptButton, Align::TopLeft, {left + 120, -top - 276 - requestsHeight}, {210, 60});
    SetAnchoredRect(*declineButton, Align::TopLeft, {left + 350, -top - 276 - requestsHeight}, {210, 60});
    friendsList->Object().Parent()->Stretch({left, top + 330 + requestsHeight, right, frame.Bottom + 82});
    SetBottomStretchRect(*searchText, left, frame.Bottom + 34, right, 32);
}

void FriendsUI::RefreshLocalization() {
    using GameLocalization::Text;
    LabelOf(*toggleButton).Text = Text("friends.title");
    LabelOf(*addButton).Text = Text("friends.add");
    LabelOf(*refreshButton).Text = Text("friends.refresh");
    LabelOf(*acceptButton).Text = Text("friends.accept");
    LabelOf(*declineButton).Text = Text("friends.decline");
    nicknameInput->Placeholder->Text = Text("friends.nickname");
    // The list texts hold translated words as well, so a new language needs them built again.
    RefreshView();
}

void FriendsUI::RefreshView() {
    requestsText->Text = FriendTexts::Requests(service->IncomingRequests(), service->OutgoingRequests());
    LabelOf(*friendsList).Text = FriendTexts::Friends(service->Friends());
    // Only incoming requests count here; with nothing but sent ones the buttons and the badge stay
    // hidden.
    for (SceneObject* object : {&acceptButton->Object(), &declineButton->Object(), &notificationBadge->Object()})
        object->SetActive(!service->IncomingRequests().empty());
    // Must follow the loop above, because it reads whether the badge is active.
    AnimateNotificationBadge();
}

// Called each frame. The sine is mapped from -1..1 to 0..1: with the default scale, 0 gives size 1
// and alpha 0.45, and 1 gives size 1.16 and full alpha. Unscaled time keeps it pulsing when game
// time is slowed or stopped.
void FriendsUI::AnimateNotificationBadge() {
    const float wave = std::sin(Time::UnscaledNow() * std::max(badgePulseSpeed, 0.1f)) * 0.5f + 0.5f;
    const float pulse = notificationBadge->Object().IsActive() ? wave : 0;
    notificationBadge->Object().Scale = Vec2::All(1 + pulse * std::max(badgePulseScale, 0.f));
    notificationBadge->Tint = badgeColor.WithAlpha(Lerp(0.45f, 1, pulse));
}

// It runs while the panel is closed too, since the badge depends on it.
Routine FriendsUI::RefreshLoop() {
    while (true) {
        co_await service->Refresh();
        // The wait starts once the refresh has ended, so refreshes of this loop never overlap,
        // however slow the server is.
        co_await RealSeconds(std::max(refreshSeconds, MinRefreshSeconds));
    }
}

void FriendsUI::RefreshNow() { StartRoutine(service->Refresh()); }

void FriendsUI::AddByNickname() {
    // The field can submit while the buttons are disabled, so the running routine is checked as
    // well.
    if (addRoutine.IsRunning() || IsBlank(nicknameInput->Text())) return;
    addRoutine = StartRoutine(AddRoutine(nicknameInput->Text()));
}

// Takes the nickname by value, since the field may change while the coroutine is suspended.
Routine FriendsUI::AddRoutine(std::string nickname) {
    addButton->Interactable = refreshButton->Interactable = false;
    bool sent = false;
    std::string answer;
    // Captures locals by reference, which holds because they live in this coroutine's frame and
    // the call that uses them is awaited below.
    const FriendsService::Completion keep = [&](bool ok, const std::string& message) {
        sent = ok;
        answer = message;
    };
    co_await service->SendRequestByNickname(nickname, keep);

    // Only now: the refresh that follows a request clears the service's error, and the status line with it.
    RefreshStatus(sent ? OrElse(answer, "Request sent.") : answer);
    // After a failure the typed name stays, ready to be corrected.
    if (sent) nicknameInput->SetText("");
    addButton->Interactable = refreshButton->Interactable = true;
}

void FriendsUI::SearchByNickname(const std::string& typed) {
    // The same limit as in the service, tested here so that typing the first letter clears the
    // line instead of showing the service's complaint. "a" clears it, "an" searches.
    if (Length(Trim(typed)) < FriendsService::MinSearchLength) return searchText->Text.clear();
    StartRoutine(
        service->Search(typed, [this](bool ok, const std::string& message, const std::vector<FriendUser>& users) {
            searchText->Text = ok ? FriendTexts::SearchResults(users) : EscapeRichText(message);
        }));
}

void FriendsUI::AcceptFirstRequest() { AnswerFirstRequest(&FriendsService::Accept); }

void FriendsUI::DeclineFirstRequest() { AnswerFirstRequest(&FriendsService::Decline); }

// The member pointer selects accepting or declining; the rest is common to both.
void FriendsUI::AnswerFirstRequest(Routine (FriendsService::*answer)(int, SocialService::Completion)) {
    if (service->IncomingRequests().empty()) return;
    // The id is copied out, because a refresh replaces the list that the request sits in.
    const int id = service->IncomingRequests().front().id;
    const auto showAnswer = [this](bool, const std::string& message) { RefreshStatus(message); };
    StartRoutine((*service.*answer)(id, showAnswer));
}

} // namespace Tavelorin::DadaradAdid
