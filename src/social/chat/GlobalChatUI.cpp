/*
 * Shows the current channel and turns clicks into calls on GlobalChatService. Results come back as
 * events: MessagesChanged leads to RefreshMessages, which rebuilds the whole text and compares it
 * with what is shown, and ErrorChanged leads to the status line. OnCreate makes the widgets and
 * fetches the service that OnEnable then needs. RefreshLoop polls from the opening of the panel
 * until it closes or the overlay is disabled; a send runs in a routine of its own and ends in
 * OnSent.
 */
#include "social/chat/GlobalChatUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Widgets.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "social/chat/GlobalChatService.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int PollLimit = 50;
// refreshSeconds is public; this floor keeps a zero or negative value from turning the loop into
// back-to-back requests.
constexpr float MinRefreshSeconds = 1;

std::string RichTextOf(const std::vector<GlobalChatMessage>& messages) {
    if (messages.empty()) return GameLocalization::Text("chat.empty");
    std::vector<std::string> lines;
    for (const GlobalChatMessage& message : messages) {
        const std::string author = OrElse(Trim(message.nickname), GameLocalization::Text("common.player"));
        // The label reads markup for the bold names, so both the nickname and the text must be
        // escaped.
        lines.push_back("<b>" + EscapeRichText(author) + ":</b> " + EscapeRichText(Trim(message.text)));
    }
    return Join(lines, "\n");
}

void ApplyChannelButton(const Button& button, bool isCurrent) {
    ImageOf(button).Tint = Color::White.Shaded(isCurrent ? 1 : 0.5f);
    LabelOf(button).Tint = Color::White.Shaded(isCurrent ? 1 : 0.75f);
}

} // namespace

GlobalChatUI& GlobalChatUI::CreateInScene() {
    return CreateRoot("GlobalChatUI", RootCanvasSortingOrder).Add<GlobalChatUI>();
}

void GlobalChatUI::OnCreate() {
    service = GlobalChatService::EnsureInstance();
    BuildFrame("ChatButton", "ChatPanel");
    globalChannelButton = CreateButton("GlobalChannelButton", {21, 12});
    mahjongChannelButton = CreateButton("MahjongChannelButton", {21, 12});
    messages = CreateScrollingText("Messages", 36, Edges::Symmetric(18, 14));
    inputField = CreateInput("MessageInput", {26, 17}, GlobalChatService::MaxTextLength);
    sendButton = CreateButton("SendButton", {22, 13});

    globalChannelButton->Clicked.Add(this, &GlobalChatUI::SelectGlobalChannel);
    mahjongChannelButton->Clicked.Add(this, &GlobalChatUI::SelectMahjongChannel);
    sendButton->Clicked.Add(this, &GlobalChatUI::Send);
    inputField->Submitted.Add(this, &GlobalChatUI::Send);
}

void GlobalChatUI::OnEnable() {
    service->MessagesChanged.Add(this, &GlobalChatUI::RefreshMessages);
    service->ErrorChanged.Add(this, &GlobalChatUI::RefreshStatus);
    AppSettings::OnLanguageChanged.Add(this, &GlobalChatUI::RefreshLocalization);
    LayoutToggleButton();
    LayoutChatPanel();
    RefreshLocalization();
    // Picks up an error that was raised while the overlay was not listening.
    RefreshStatus(service->LastError());
}

void GlobalChatUI::OnDisable() {
    if (service) {
        service->MessagesChanged.RemoveAll(this);
        service->ErrorChanged.RemoveAll(this);
    }
    AppSettings::OnLanguageChanged.RemoveAll(this);
    refreshRoutine.Stop();
}

void GlobalChatUI::OnOpened() {
    RefreshMessages();
    // RefreshMessages scrolls only when the text has changed, so a panel reopened on the same text
    // needs this.
    messages->ScrollToBottom();
    refreshRoutine = StartRoutine(RefreshLoop());
}

void GlobalChatUI::LayoutToggleButton() { PlaceToggleButton(76); }

// Takes the largest size of the frame's shape that fits in 80% of the canvas, and gives up the
// shape where that would be too small. A 2400 by 1080 canvas leaves 1920 by 864 and gives about
// 1261 by 864. One of 600 by 1200 leaves 480 by 960; the shape would be only 329 high there, so
// the result is 480 by 500.
Vec2 GlobalChatUI::PanelSize(Vec2 canvas) {
    const Vec2 room = Max(Max(canvas, {480, 360}) * 0.8f, {360, 300});
    const float fit = std::min(room.X, room.Y * FrameAspect);
    return {std::max(fit, std::min(room.X, 720.f)), Clamp(fit / FrameAspect, std::min(room.Y, 500.f), room.Y)};
}

void GlobalChatUI::LayoutChatPanel() {
    const Vec2 size = PanelSize(Object().ActualSize());
    const Edges frame = PlacePanel(size);
    const float side = frame.Left, top = frame.Top, rowBottom = frame.Bottom + 28;
    const float rowHeight = Clamp(size.Y * 0.08f, 58, 72);

    SetAnchoredRect(*closeButton, Align::TopRight, {-54 - side, -34 - top}, {112, 82});
    SetAnchoredRect(*globalChannelButton, Align::TopLeft, {side + 112, -70 - top}, {172, 54});
    SetAnchoredRect(*mahjongChannelButton, Align::TopLeft, {side + 300, -70 - top}, {184, 54});
    messages->Object().Parent()->Stretch({side + 28, top + 116, side + 28, rowBottom + rowHeight + 14});
    // The field ends 228 units inside the frame's right side and the send button covers 28 to 212,
    // which leaves a gap of 16.
    SetBottomStretchRect(*inputField, side + 28, rowBottom, side + 228, rowHeight);
    SetAnchoredRect(*sendButton, Align::BottomRight, {-120 - side, rowBottom + rowHeight / 2}, {184, rowHeight});
}

void GlobalChatUI::RefreshLocalization() {
    using GameLocalization::Text;
    LabelOf(*toggleButton).Text = Text("chat.title");
    LabelOf(*sendButton).Text = Text("chat.send");
    inputField->Placeholder->Text = Text("chat.placeholder");
    RefreshMessages();
}

void GlobalChatUI::RefreshChannelChrome() {
    LabelOf(*globalChannelButton).Text = GameLocalization::Text("chat.channel.global");
    LabelOf(*mahjongChannelButton).Text = GameLocalization::Text("chat.channel.mahjong");
    ApplyChannelButton(*globalChannelButton, service->CurrentChannel() == ChannelGlobal);
    ApplyChannelButton(*mahjongChannelButton, service->CurrentChannel() == ChannelMahjong);
}

void GlobalChatUI::RefreshMessages() {
    // Comes before the early return: a new language or channel must show on the buttons even when
    // the text stays equal.
    RefreshChannelChrome();
    // A poll that brought nothing must not pull a reader back down.
    std::string text = RichTextOf(service->Messages());
    if (text == LabelOf(*messages).Text) return;
    LabelOf(*messages).Text = std::move(text);
    if (IsOpen()) messages->ScrollToBottom();
}

Routine GlobalChatUI::RefreshLoop() {
    while (true) {
        // The pause starts once the poll has ended, so the loop's own polls do not overlap.
        co_await service->Refresh(PollLimit);
        co_await RealSeconds(std::max(refreshSeconds, MinRefreshSeconds));
    }
}

void GlobalChatUI::SelectGlobalChannel() { SelectChannel(ChannelGlobal); }

void GlobalChatUI::SelectMahjongChannel() { SelectChannel(ChannelMahjong); }

void GlobalChatUI::SelectChannel(std::string_view channel) {
    // Switching comes first, as Refresh polls whichever channel is current. The extra poll saves
    // waiting for the loop's next turn, and runs even when the current channel is pressed again.
    service->SetChannel(channel);
    StartRoutine(service->Refresh(PollLimit));
}

void GlobalChatUI::Send() {
    // The field's Submitted event does not go through the button, so the check for a running
    // routine is what blocks a second send.
    if (sendRoutine.IsRunning() || IsBlank(inputField->Text())) return;
    // Must come before the routine starts: one that fails at once, say for want of a token, could
    // call OnSent first, and the button would then stay disabled.
    sendButton->Interactable = false;
    sendRoutine = StartRoutine(service->Send(inputField->Text(), std::bind_front(&GlobalChatUI::OnSent, this)));
}

void GlobalChatUI::OnSent(bool ok, const std::string& message) {
    sendButton->Interactable = true;
    // The text stays in the field after a failure, so the player can try again.
    if (!ok) return RefreshStatus(message);
    inputField->SetText("");
    if (IsOpen()) inputField->Focus();
}

} // namespace Tavelorin::DadaradAdid
