/*
 * Shows the hub's profile card in two forms, a compact one in the left column and a window over a
 * modal overlay. EnsureUi builds both once, and SetExpanded switches between them through Layout.
 * A single avatar image serves both: Layout moves it to whichever frame is showing. ShowDetails
 * fills the texts at each refresh and ends in Layout, which also gives a newly built card its
 * first arrangement.
 */
#include "hub/cards/ProfileMainView.h"

#include "hub/HubWidgets.h"
#include "mahjong/MahjongTitleService.h"
#include "profile/PlayerProfile.h"
#include "shell/CentralPointLayout.h"
#include "shell/GameLocalization.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/OptionalParts.h"
#include "social/SocialBootstrap.h"

namespace Tavelorin::DadaradAdid {

using CentralPointLayout::SetTopLeft;
using GameLocalization::Format;
using GameLocalization::Text;

namespace {

// Width over height of the profile window, kept at every size.
constexpr float WindowAspect = 1.4775390625f;
/// The part of an avatar card's width that its picture takes.
constexpr float PictureShare = 0.78f;

std::string GenderText(const PlayerProfile* profile) {
    switch (profile ? profile->Gender : PlayerGender::NotSpecified) {
        case PlayerGender::Male: return Text("profile.gender.male");
        case PlayerGender::Female: return Text("profile.gender.female");
        case PlayerGender::Other: return Text("profile.gender.other");
        default: return "-";
    }
}

std::string DisplayTitle(PlayerProfile& profile) {
    // The service chooses the title when it exists; otherwise the puzzle title comes first and the
    // global one serves as its fallback.
    if (MahjongTitleService::I) return MahjongTitleService::I->GetProfileDisplayTitle(&profile);
    return Trim(OrElse(profile.Mahjong.SelectedTitleId, profile.GlobalTitleId));
}

SceneObject& AddAvatarCard(SceneObject& parent, std::string name) {
    Image& card = AddIcon(parent, std::move(name), {});
    MainLobbyButtonStyle::ApplyAvatarCard(card);
    return card.Object();
}

/// Puts the picture just under the card, whose frame covers its edge.
void MountAvatar(SceneObject& picture, const SceneObject& card) {
    // Half of the remaining width goes on each side. For the compact card of 243 this is 243 *
    // 0.22 / 2, about 26.7, around a picture of about 189.5.
    const float inset = card.Size.X * (1 - PictureShare) / 2;
    picture.SetParent(card.Parent());
    // Moving the picture to the end first keeps its removal from shifting the card's index. Taking
    // that index then pushes the card one place up: with the card at 3, the picture lands at 3 and
    // the card at 4.
    picture.BringToFront();
    picture.SetSiblingIndex(card.SiblingIndex());
    SetTopLeft(picture, card.Position + Vec2(inset, -inset), card.Size * PictureShare);
}

/// Friends and chat stay usable above the profile window.
void RaiseSocialScreens() {
    FriendsBootstrap::EnsureForCurrentScene();
    GlobalChatBootstrap::EnsureForCurrentScene();
}

} // namespace

void ProfileMainView::EnsureUi() {
    // The button marks the whole card as built, since EnsureUi runs at each enabling.
    if (compactButton) return;

    Canvas* canvas = CentralPointLayout::ResolveMainCanvas();
    // Without a main canvas, everything is built under the view's own object.
    SceneObject& column = canvas ? *CentralPointLayout::ResolveLeftMenuRoot(canvas) : Object();
    if (!avatarImage) avatarImage = AddIcon(column, "Avatar", {});
    compactAvatarFrameRect = AddAvatarCard(column, "CompactAvatarFrame");
    SetTopLeft(*compactAvatarFrameRect, {41, CentralPointLayout::TopY}, {243, 243});

    compactButton = AddHubButton(column, "ProfileOpenButton", 72, 30, 18);
    openProfileText = LabelOf(*compactButton);
    openProfileText->Object().Name = "OpenProfileText";
    SetTopLeft(compactButton->Object(), {47, -276}, {231, 72});
    compactButton->Clicked.Add(this, [this] { SetExpanded(true); });
    // The window goes on the canvas and not in the column, so that its overlay can cover the whole
    // screen.
    BuildWindow(canvas ? canvas->Object() : column);
    RaiseSocialScreens();
}

// The window is a child of the overlay, so switching the overlay on or off does the same for
// everything in it. The background is added first to lie beneath the other parts.
void ProfileMainView::BuildWindow(SceneObject& parent) {
    Button& overlay = AddModalOverlay(parent, "ProfileModalOverlay", 0.68f);
    modalOverlayRect = overlay.Object();
    SceneObject& window = AddModalWindow(*modalOverlayRect, "ProfileModalWindow").Object();
    modalWindowRect = window;
    Image& background = AddIcon(window, "ProfileModalBackground", {});
    MainLobbyButtonStyle::ApplyProfileWindow(background);
    background.Object().Stretch();
    vistaRect = AddIcon(window, "Vista", Resources::LoadSprite("Hub/ProfileVista")).Object();
    modalAvatarFrameRect = AddAvatarCard(window, "ModalAvatarFrame");
    EnsureTexts(window);

    closeButton = AddHubButton(window, "CloseProfileButton", 78, 24, 16);
    // The overlay is a button too, so a click on it closes the window just as the close button
    // does.
    for (Button* closer : {&overlay, closeButton.Get()}) closer->Clicked.Add(this, [this] { SetExpanded(false); });
}

void ProfileMainView::EnsureTexts(SceneObject& window) {
    constexpr Color Standing{0.78f, 0.86f, 0.98f}, Particulars{0.73f, 0.82f, 0.95f};
    // A label from the scene is moved into the window and restyled like a new one, so both kinds
    // look the same. The label is taken by reference, which stores a new one in the member.
    const auto ensure = [&](Ref<Label>& label, std::string name, Color color, bool bold) {
        if (!label) label = AddLabel(window, std::move(name), "", 28);
        label->Object().SetParent(&window);
        StyleHubLabel(*label, 18);
        label->Tint = color;
        label->Bold = bold;
    };
    ensure(nameText, "NameText", Color::White, true);
    ensure(slotText, "SlotText", {0.78f, 0.9f, 1}, true);
    ensure(corvethText, "CorvethText", {0.86f, 0.93f, 1}, true);
    ensure(titleText, "TitleText", Standing, false);
    ensure(rankText, "RankText", Standing, false);
    ensure(publicIdText, "PublicIdText", Particulars, false);
    ensure(ageGenderText, "AgeGenderText", Particulars, false);
    slotText->Alignment = Align::Centre;
    nameText->Wrap = corvethText->Wrap = true;
}

void ProfileMainView::ShowDetails(PlayerProfile* profile) {
    const std::string family = profile ? Trim(profile->CorvethName) : "";
    const std::string title = profile ? DisplayTitle(*profile) : "";
    SetLiteralText(corvethText, family.empty() ? Text("profile.corveth_empty") : Format("profile.corveth", family));
    // Without a profile the card names slot 1.
    SetLiteralText(slotText, Format("profile.slot", profile ? profile->ProfileSlotIndex : 1));
    SetLiteralText(ageGenderText, Format("profile.age_gender", AgeText(profile), GenderText(profile)));
    SetLiteralText(titleText, IsBlank(title) ? Text("common.title_empty") : Format("profile.title", title));
    SetLiteralText(rankText,
                   profile ? Format("profile.rank", OrElse(Trim(profile->GlobalRankTier), Text("common.unranked")))
                           : Text("common.rank_unranked"));
    // Button captions are set here and not when they are built, so that they follow a change of
    // language.
    openProfileText->Text = Text("menu.profile");
    LabelOf(*closeButton).Text = Text("settings.close");
    Layout();
}

void ProfileMainView::SetExpanded(bool value) {
    expanded = value;
    if (expanded) {
        // The overlay comes forward first and the social screens after it; in the other order it
        // would cover them.
        modalOverlayRect->BringToFront();
        RaiseSocialScreens();
    }
    Layout();
}

void ProfileMainView::Layout() {
    compactButton->Object().SetActive(!expanded);
    compactAvatarFrameRect->SetActive(!expanded);
    modalOverlayRect->SetActive(expanded);
    // The window is laid out before the avatar is mounted, because MountAvatar copies the frame's
    // place and size.
    if (expanded) LayoutWindow();
    MountAvatar(avatarImage->Object(), expanded ? *modalAvatarFrameRect : *compactAvatarFrameRect);
}

// Sizes the window to the overlay and places its parts from the top down. Offsets from the top
// left grow negative downwards. Most sizes are a share of the window held between two limits, so
// that parts neither vanish on small screens nor swell on large ones.
void ProfileMainView::LayoutWindow() {
    const Vec2 area = modalOverlayRect->ActualSize();
    // The margins apply on both sides. An area of 1920 x 1080 has margins of 72 and 59.4, which
    // leaves 1776 x 961.2; the height then limits the window to about 1420 x 961.
    const Vec2 room = area - 2 * Vec2(Clamp(0.045f * area.X, 18, 72), Clamp(0.055f * area.Y, 18, 96));
    // With no room left, the window keeps its last arrangement.
    if (room.X <= 0 || room.Y <= 0) return;

    const float width = std::min(room.X, WindowAspect * room.Y);
    const float height = width / WindowAspect;
    // With the fixed aspect the height test is the stricter one: a height of 620 already means a
    // width of about 916.
    const bool compact = width < 900 || height < 620;
    const auto pick = [compact](float small, float large) { return compact ? small : large; };
    modalWindowRect->Centre({}, {width, height});

    const float pad = Clamp(width * pick(0.075f, 0.085f), 34, 96) + Clamp(width * 0.03f, 16, 36);
    const float left = pad - 10;
    const float top = -0.1f * height - Clamp(height * 0.11f, 34, 92) - Clamp(height * 0.045f, 16, 34);
    const float avatarSize = Clamp(height * pick(0.39f, 0.36f), pick(188, 220), 340);
    SetTopLeft(*modalAvatarFrameRect, {left + 12, top + 12}, Vec2::All(avatarSize));

    const float textX = left + avatarSize + Clamp(width * 0.04f, 22, 54);
    const float textWidth = std::max(pick(180, 220), width - textX - pad);
    const float slotWidth = Clamp(width * pick(0.16f, 0.13f), 84, 144);
    const float nameWidth = std::max(textWidth - slotWidth - 16, 140.f);
    const float familyHeight = pick(40, 42);
    const auto place = [](Label& label, Vec2 position, Vec2 size, float minSize, float maxSize) {
        SetTopLeft(label.Object(), position, size);
        label.FitBetween(minSize, maxSize);
    };

    // `y` is the top of the next row, and each step down is the row's height plus a gap. It ends
    // below the last row, where the vista's top is worked out from it.
    float y = top + pick(2, 4);
    // The name and the slot share one row, with 16 between them.
    place(*nameText, {textX, y}, {nameWidth, 60}, pick(22, 30), pick(40, 52));
    place(*slotText, {textX + nameWidth + 16, y + 4}, {slotWidth, pick(34, 40)}, pick(14, 18), pick(22, 28));
    y -= 70;
    place(*corvethText, {textX, y}, {textWidth, familyHeight}, pick(18, 21), pick(28, 34));
    y -= familyHeight + 10;
    for (const Ref<Label>& row : {titleText, rankText, publicIdText, ageGenderText}) {
        place(*row, {textX, y}, {textWidth, pick(28, 36)}, pick(14, 18), pick(22, 28));
        y -= pick(36, 46);
    }

    const Vec2 closeSize{Clamp(width * pick(0.34f, 0.23f), 180, 248), Clamp(height * 0.11f, 60, 78)};
    closeButton->Object().Place(Align::Bottom, {0, Clamp(height * 0.035f, 14, 28)}, closeSize);

    // The picture fills what is left between the particulars and the button.
    constexpr float VistaGap = 24;
    // The vista starts below whichever reaches lower, the text or the avatar. In the 1420 x 961
    // window the rows end about 524 down and the avatar counts as 562, so 562 is taken.
    const float vistaTop = std::max(-y, avatarSize - top), vistaBottom = closeButton->Object().Position.Y + closeSize.Y;
    // These are insets from the window's edges, so the vista takes up whatever height remains.
    vistaRect->Stretch({pad, vistaTop + VistaGap, pad, vistaBottom + VistaGap});
}

} // namespace Tavelorin::DadaradAdid
