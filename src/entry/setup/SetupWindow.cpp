/*
 * Brings the widgets of the setup screen in line with a SetupState. Show fills in texts, pictures
 * and selection colours, and ApplyResponsiveLayout asks SetupLayout for the boxes and moves, shows
 * or hides the widgets. Neither changes the state, so both can be repeated after a change of
 * state, language or size. The error text links the two: the layout reads it to decide whether a
 * message needs room, so it has to be set before the layout runs.
 */
#include "entry/setup/SetupWindow.h"

#include "characters/BattleCharacterModelView.h"
#include "engine/core/Strings.h"
#include "entry/setup/AvatarPicker.h"
#include "entry/setup/SetupTexts.h"
#include "profile/ProfileAvatarResources.h"
#include "shell/AppSettings.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace SetupTexts;

constexpr Color SelectedColor{0.22f, 0.52f, 0.86f};
constexpr Color UnselectedColor{0.13f, 0.16f, 0.22f};

void SetButtonLabel(const Button& button, std::string text) { LabelOf(button).Text = std::move(text); }

void SetInputPlaceholder(const InputField& input, std::string text) { input.Placeholder->Text = std::move(text); }

// Selection is shown by colour alone, and both colours are set here, so a caller must also pass
// false for the buttons that are no longer selected.
void SetSelected(const Button& button, bool selected) {
    ImageOf(button).Tint = selected ? SelectedColor : UnselectedColor;
}

void SetRect(SceneObject& object, const SetupLayout::Place& place) {
    // The layout decides here whether a widget is visible, and each layout run overrides what was
    // set on the object before.
    object.SetActive(place.has_value());
    // Anchored to the parent's bottom left corner, where the boxes are measured from, and placed
    // by its middle, hence the centre of the box.
    if (place) object.Place(Align::BottomLeft, Align::Centre, place->Centre(), place->Size());
}

// A plain Box converts to a Place with a value, so the parts of the window itself are always
// shown.
void SetRect(const Component& widget, const SetupLayout::Place& place) { SetRect(widget.Object(), place); }

void ApplySlotAvatarImage(const AccountSlotInfo& slot, Image& image) {
    image.Picture = slot.Occupied ? ProfileAvatarResources::GetSprite(slot.Gender, slot.AvatarId) : Sprite();
    // Switches the image off for a free slot and also when no sprite was found for the avatar, and
    // on again once there is a picture.
    image.SetEnabled(static_cast<bool>(image.Picture));
}

/// An occupied slot leaves room for its picture above the label.
void ApplySlotTextLayout(Label& label, const AccountSlotInfo& slot) {
    label.Alignment = slot.Occupied ? Align::Bottom : Align::Centre;
    label.Margin = slot.Occupied ? Edges{12, 52, 12, 8} : Edges::Symmetric(12, 0);
}

std::string StepHeading(SetupView view) {
    switch (view) {
        case SetupView::Account: return CorvethAccountText();
        case SetupView::Gender: return ChooseGenderText();
        case SetupView::Details: return ProfileDetailsText();
        case SetupView::ConfirmDelete: return ConfirmDeleteText();
        // Covers Login, LoadingSlots and SlotOverview.
        default: return LoginText();
    }
}

std::string LoginLabel(const SetupState& state) {
    // One button serves every view in login mode, so its label tells what pressing it means.
    // Deletion is tested first, as it also has a selected slot but must not read as entering it.
    if (state.view == SetupView::ConfirmDelete) return DeleteProfileText();
    if (state.view != SetupView::SlotOverview) return LoginText();
    // Tested before Occupied, so a profile open on another device reads as busy and not as one to
    // enter.
    if (state.SelectedSlot().InUseByOtherDevice) return BusyText();
    return state.SelectedSlot().Occupied ? EnterSlotText() : CreateSlotText();
}

// Two lines: slot 2 in use elsewhere gives "2" over "Busy", a free slot "+" over "Free", and any
// other its number over the nickname.
std::string GetSlotButtonLabel(const AccountSlotInfo& slot) {
    if (slot.InUseByOtherDevice) return fmt::format("{}\n{}", slot.SlotIndex, BusyText());
    if (!slot.Occupied) return "+\n" + FreeText();
    return fmt::format("{}\n{}", slot.SlotIndex, OrElse(slot.Nickname, ProfileLabelText()));
}

} // namespace

// Refills everything on each call instead of tracking what changed. The avatar preview comes last
// and is left alone in views that show no card.
void SetupWindow::Show(const SetupState& state, AvatarPicker& picker) {
    RefreshLocalizedText();
    RefreshViewLabels(state);
    RefreshSlotButtons(state);
    SetSelected(*corvethTabButton, !state.IsLoginMode());
    SetSelected(*profileTabButton, state.IsLoginMode());
    RefreshLanguageButtons();
    RefreshGenderButtons(state.selectedGender);

    if (state.ShowsSlotCard())
        ApplySelectedSlotProfilePreview(state.SelectedSlot());
    else if (!state.ShowsAvatarPicker())
        return;
    else if (!picker.ApplyAvatarVisual(*avatarPreview))
        avatarIndexText->Text = NoAvatarsText();
    else
        avatarIndexText->Text = fmt::format("{} / {}", picker.Index() + 1, picker.GetAvatarCount());
}

// Holds the texts that are the same in every view. Labels that depend on the state are set in
// RefreshViewLabels and RefreshSlotButtons, and a new one belongs there.
void SetupWindow::RefreshLocalizedText() {
    titleText->Text = ProfileTitleText();
    subtitleText->Text = ProfileSubtitleText();
    avatarTitleText->Text = AvatarText();
    genderLabelText->Text = GenderText();
    slotLabelText->Text = ProfileSlotText();
    idPreviewText->Text = AutoIdText();
    SetInputPlaceholder(*corvethInput, CorvethNameText());
    SetInputPlaceholder(*nameInput, NicknameText());
    SetInputPlaceholder(*emailInput, EmailText());
    SetInputPlaceholder(*passwordInput, PasswordText());
    SetInputPlaceholder(*ageInput, AgeInputText());
    LabelOf(*rememberToggle).Text = RememberProfileText();
    SetButtonLabel(*corvethTabButton, RegisterText());
    SetButtonLabel(*profileTabButton, LoginText());
    SetButtonLabel(*maleButton, MaleText());
    SetButtonLabel(*femaleButton, FemaleText());
    SetButtonLabel(*otherButton, OtherText());
    SetButtonLabel(*deleteSlotButton, DeleteProfileText());
    SetButtonLabel(*forgotPasswordButton, ForgotPasswordText());
}

/// A flag is never tinted; a button that shows its code instead marks the current language.
void SetupWindow::RefreshLanguageButtons() {
    // The language's enum value is the index of its button, so the buttons must be kept in the
    // order of GameLanguage. The fallback is the one the texts use, so the marked button and the
    // words agree.
    const Button* current = languageButtons[static_cast<int>(AppSettings::LanguageOr(GameLanguage::Turkish))];
    for (const Button* button : languageButtons)
        if (LabelOf(*button).Object().IsActive()) SetSelected(*button, button == current);
}

void SetupWindow::RefreshViewLabels(const SetupState& state) {
    registerStepText->Text = StepHeading(state.view);
    // The last registration step ends with registering, so its button says so instead of "Next".
    SetButtonLabel(*continueButton, state.view == SetupView::Details ? RegisterText() : ContinueText());
    SetButtonLabel(*loginButton, LoginLabel(state));
    SetButtonLabel(*backButton, state.view == SetupView::ConfirmDelete ? CancelText() : BackText());
}

// With NotSpecified none of the buttons is marked.
void SetupWindow::RefreshGenderButtons(PlayerGender selectedGender) {
    SetSelected(*maleButton, selectedGender == PlayerGender::Male);
    SetSelected(*femaleButton, selectedGender == PlayerGender::Female);
    SetSelected(*otherButton, selectedGender == PlayerGender::Other);
}

void SetupWindow::RefreshSlotButtons(const SetupState& state) {
    // Slot numbers start at 1, while the arrays of widgets start at 0.
    for (int slotIndex = 1; slotIndex <= ProfileSlotCount; ++slotIndex) ApplySlotButton(slotIndex, state);
}

void SetupWindow::ApplySlotButton(int slotIndex, const SetupState& state) {
    // While a new account is being registered there are no profiles to show: the buttons carry
    // bare numbers, and an empty slot stands in so that label and image take their free form.
    const bool ofAccount = state.HasAccountSlotOverview();
    const AccountSlotInfo slot = ofAccount ? state.GetSlotInfo(slotIndex) : AccountSlotInfo::Empty(slotIndex);
    // Slot 1 is at index 0.
    const Button& button = *slotButtons[slotIndex - 1];
    SetSelected(button, slotIndex == state.selectedSlotIndex);
    SetButtonLabel(button, ofAccount ? GetSlotButtonLabel(slot) : std::to_string(slotIndex));
    ApplySlotTextLayout(LabelOf(button), slot);
    ApplySlotAvatarImage(slot, *slotAvatarImages[slotIndex - 1]);
}

void SetupWindow::ApplySelectedSlotProfilePreview(const AccountSlotInfo& slot) {
    // The avatar picker draws into this same preview, so a character model on it is hidden before
    // the slot's picture goes in.
    if (auto* modelView = avatarPreview->Object().Get<BattleCharacterModelView>()) modelView->Hide();
    ApplySlotAvatarImage(slot, *avatarPreview);
    // A free slot still fills all three lines, so nothing of the slot selected before stays on the
    // card.
    if (!slot.Occupied) return SetSlotProfileText(FreeSlotText(), "-", "-");
    // The server knows no levels.
    SetSlotProfileText(OrElse(Trim(slot.Nickname), ProfileLabelText()), "1",
                       slot.Age > 0 ? std::to_string(slot.Age) : "-");
}

void SetupWindow::SetSlotProfileText(std::string profileName, std::string_view level, std::string_view age) {
    slotProfileNameText->Text = std::move(profileName);
    slotProfileLevelText->Text = LevelText(level);
    slotProfileAgeText->Text = AgeText(age);
}

// Goes from the outside in: the window's boxes give the sizes of the panes, and each pane is then
// laid out within its own corner, which is why only its size is passed on.
void SetupWindow::ApplyResponsiveLayout(Vec2 container, const SetupState& state, const LayoutTuningSettings& tuning) {
    const SetupLayout::Window window = SetupLayout::LayoutWindow(container, tuning);
    windowRect->Centre({}, window.Size);
    SetRect(*titleText, window.Title);
    SetRect(*subtitleText, window.Subtitle);
    // The layout provides three language boxes, so there may be no more buttons than that.
    for (size_t index = 0; index < languageButtons.size(); ++index)
        SetRect(*languageButtons[index], window.Languages[index]);
    SetRect(*leftPaneRect, window.AvatarPane);
    SetRect(*rightPaneRect, window.DetailsPane);
    PlaceAvatarPane(SetupLayout::LayoutLeftPane(window.AvatarPane.Size(), state, tuning));
    // A message set after this call gets no room until the layout runs again.
    PlaceDetailsPane(SetupLayout::LayoutRightPane(window.DetailsPane.Size(), state, !errorText->Text.empty(), tuning));
}

// Every widget of the pane is passed on each time, also those without a place, because that is
// what hides the arrows when the view changes to a slot card.
void SetupWindow::PlaceAvatarPane(const SetupLayout::AvatarPane& left) {
    SetRect(*scrollRect, left.Scroll);
    SetRect(*avatarPreview, left.Picture);
    SetRect(*avatarPreviewFrame, left.Frame);
    SetRect(*previousAvatarButton, left.Previous);
    SetRect(*nextAvatarButton, left.Next);
    SetRect(*avatarIndexText, left.Counter);
    SetRect(*slotProfileNameText, left.Name);
    SetRect(*slotProfileLevelText, left.Level);
    SetRect(*slotProfileAgeText, left.Age);
}

void SetupWindow::PlaceDetailsPane(const SetupLayout::DetailsPane& right) {
    SetRect(*corvethTabButton, right.RegisterTab);
    SetRect(*profileTabButton, right.LoginTab);
    SetRect(*registerStepText, right.StepHeading);
    SetRect(*idPreviewText, right.IdNotice);
    SetRect(*corvethInput, right.CorvethName);
    SetRect(*emailInput, right.Email);
    // A single field moves between the views: under the email in Account and Login, and under the
    // slots when a deletion is confirmed.
    SetRect(*passwordInput, right.Password);
    SetRect(*rememberToggle, right.Remember);
    SetRect(*genderLabelText, right.GenderHeading);
    SetRect(*maleButton, right.Male);
    SetRect(*femaleButton, right.Female);
    SetRect(*slotLabelText, right.SlotHeading);
    // Both sides count from zero here, so no shift is needed as in ApplySlotButton.
    for (int index = 0; index < ProfileSlotCount; ++index) SetRect(*slotButtons[index], right.Slots[index]);
    SetRect(*nameInput, right.Nickname);
    SetRect(*ageInput, right.Age);
    SetRect(*forgotPasswordButton, right.ForgotPassword);
    SetRect(*deleteSlotButton, right.DeleteSlot);
    SetRect(*errorText, right.Message);
    SetRect(*backButton, right.Back);
    // The layout gives a place to either this button or the login button, so setting both hides
    // the other.
    SetRect(*continueButton, right.Continue);
    SetRect(*loginButton, right.Login);
}

} // namespace Tavelorin::DadaradAdid
