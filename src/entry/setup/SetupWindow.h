/*
 * Declares the setup screen as a set of widget references and the passes that work on them. Build
 * runs first, since the other passes reach the widgets through the references that it stores. Show
 * then writes content from a SetupState, and ApplyResponsiveLayout uses the same kind of state,
 * with the container's size, to place the panes and their contents.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "entry/setup/LayoutTuningSettings.h"
#include "entry/setup/SetupLayout.h"
#include "entry/setup/SetupState.h"

namespace Tavelorin::DadaradAdid {

class AvatarPicker;

/// The widgets of the setup screen. It builds, fills and places them, and decides nothing.
struct SetupWindow {
    Ref<SceneObject> windowRect, leftPaneRect, rightPaneRect, scrollRect;
    Ref<Label> titleText, subtitleText;
    /// By `GameLanguage`.
    std::array<Ref<Button>, 3> languageButtons;

    Ref<Image> avatarPreview, avatarPreviewFrame;
    Ref<Button> previousAvatarButton, nextAvatarButton;
    Ref<Label> avatarTitleText, avatarIndexText, slotProfileNameText, slotProfileLevelText, slotProfileAgeText;

    // The scene objects behind these two are named RegisterTabButton and LoginTabButton, so a
    // search by object name must use those names.
    Ref<Button> corvethTabButton, profileTabButton;
    Ref<Label> registerStepText, idPreviewText, slotLabelText, genderLabelText, errorText;
    Ref<InputField> corvethInput, nameInput, emailInput, passwordInput, ageInput;
    Ref<Toggle> rememberToggle;
    // Shares its index with slotAvatarImages: image i is a child of button i and moves and hides
    // with it.
    std::array<Ref<Button>, ProfileSlotCount> slotButtons;
    std::array<Ref<Image>, ProfileSlotCount> slotAvatarImages;
    Ref<Button> maleButton, femaleButton, otherButton;
    Ref<Button> continueButton, loginButton, forgotPasswordButton, deleteSlotButton, backButton;

    // Each call adds a new tree under the parent and points every reference at it, so one call per
    // screen is enough. A maxNameLength below 1 counts as 1.
    void Build(SceneObject& parent, int maxNameLength);

    /// Writes every text, tint and picture but the message.
    void Show(const SetupState& state, AvatarPicker& picker);
    /// Places what the view shows and hides the rest.
    void ApplyResponsiveLayout(Vec2 container, const SetupState& state, const LayoutTuningSettings& tuning);

private:
    void BuildAvatarPane(SceneObject& pane);
    void BuildDetailsPane(SceneObject& pane, int maxNameLength);
    void PlaceAvatarPane(const SetupLayout::AvatarPane& left);
    void PlaceDetailsPane(const SetupLayout::DetailsPane& right);

    void RefreshLocalizedText();
    void RefreshViewLabels(const SetupState& state);
    void RefreshLanguageButtons();
    void RefreshGenderButtons(PlayerGender selectedGender);
    void RefreshSlotButtons(const SetupState& state);
    void ApplySlotButton(int slotIndex, const SetupState& state);
    void ApplySelectedSlotProfilePreview(const AccountSlotInfo& slot);
    void SetSlotProfileText(std::string profileName, std::string_view level, std::string_view age);
};

} // namespace Tavelorin::DadaradAdid
