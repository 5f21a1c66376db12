/*
 * Creates the object tree of the setup screen: a backdrop over the parent, a framed window on it,
 * and in the window the title, the language buttons and two panes. Local factories make each kind
 * of widget with its font, picture and text fitting already applied, and Build and its two pane
 * methods store the results in the references of SetupWindow. Most widgets leave here without a
 * position, and most captions without text, because the layout and refresh passes supply them. A
 * parent has to be created before its children, which fixes much of the order.
 */
#include "entry/setup/SetupWindow.h"

#include "entry/EntryArt.h"
#include "entry/setup/SetupInputRules.h"
#include "shell/LanguageButton.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/SafeMobileInputDragBlocker.h"
#include "shell/SafeProfileInputField.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Color BackdropColor{0.025f, 0.035f, 0.055f, 0.94f};
constexpr Color FieldColor{0.11f, 0.15f, 0.22f, 0.97f};
constexpr Color BoxColor{0.13f, 0.16f, 0.22f};
constexpr Color CheckmarkColor{0.22f, 0.52f, 0.86f};
constexpr Color HeadingColor{0.78f, 0.86f, 1};
constexpr Color ErrorColor{1, 0.48f, 0.42f};

enum class Weight { Normal, Bold };

// Reads FontSize as the design size, so that must be set before the call. Text may shrink to 72%
// of it but not below 18: a title of 46 can go down to 33.12, while a label of 24 stops at 18,
// because 0.72 * 24 is only 17.28.
void StyleText(Label& label) {
    label.FitBetween(std::max(0.72f * label.FontSize, 18.f), label.FontSize);
    label.Overflow = TextOverflow::Ellipsis;
    // Nicknames and the server's messages are shown here, and no text of the screen has tags.
    label.RichText = false;
    MainLobbyButtonStyle::ApplyFont(label);
}

Label& CreateText(SceneObject& parent, std::string name, float fontSize, Weight weight, Color color = Color::White) {
    Label& label = AddLabel(parent, std::move(name), {}, fontSize, color);
    label.Bold = weight == Weight::Bold;
    StyleText(label);
    return label;
}

// The lobby style goes on first, so the fit, font range and margins set after it are the ones that
// hold.
Button& CreateButton(SceneObject& parent, std::string name, float fontSize, std::string text = {}) {
    Button& button = AddButton(parent, std::move(name), {});
    Label& label = CreateText(button.Object(), "Label", fontSize, Weight::Bold);
    label.Text = std::move(text);
    MainLobbyButtonStyle::Apply(button);
    ImageOf(button).Fit = ImageFit::Stretch;
    // Replaces the range from StyleText with one that has a lower floor, since a caption has to
    // fit its button: size 24 may shrink to 13.2, and size 20 stops at 12 instead of 11.
    label.FitBetween(std::max(0.55f * fontSize, 12.f), fontSize);
    // Clear of the studs at the picture's ends.
    label.Margin.Left = label.Margin.Right = 20;
    return button;
}

/// A pale plate, which shows its tint truly where the red button would turn every tint black.
void ApplyPlate(Image& image) {
    image.Picture = EntryArt::Load("Plate");
    // Sliced fitting keeps the plate's borders in shape while its middle stretches, so one picture
    // serves tabs, slots, input fields and the small toggle box.
    image.Fit = ImageFit::Sliced;
    EntryArt::AddTrim(image.Object(), "PlateTrim");
}

/// A button that is tinted to show whether it is the chosen one.
Button& CreateChoice(SceneObject& parent, std::string name, float fontSize, std::string text = {}) {
    Button& button = CreateButton(parent, std::move(name), fontSize, std::move(text));
    // Has to follow CreateButton, because it replaces the button's picture and the Stretch fit
    // that were set there.
    ApplyPlate(ImageOf(button));
    return button;
}

Button& CreateArrow(SceneObject& parent, std::string name, std::string text) {
    Button& button = CreateButton(parent, std::move(name), 34, std::move(text));
    ImageOf(button).Picture = EntryArt::Load("RoundButton");
    // Takes back the 20 units that CreateButton keeps free on each side, so the glyph gets the
    // whole width. The fit is still Stretch, so the picture looks round only if the button is
    // placed with equal width and height.
    LabelOf(button).Margin = {};
    return button;
}

// The letter code is a fallback that shows when there is no flag picture. With a flag, the label
// is switched off but not removed, so LabelOf still finds it.
Button& CreateLanguageButton(SceneObject& parent, std::string name, std::string code, GameLanguage language) {
    Button& button = CreateButton(parent, std::move(name), 20, std::move(code));
    if (const Sprite flag = LanguageFlag(language)) {
        ImageOf(button).Picture = flag;
        ImageOf(button).Fit = ImageFit::KeepAspect;
        LabelOf(button).Object().SetActive(false);
    }
    return button;
}

InputField& CreateInputField(SceneObject& parent, std::string name, int limit,
                             InputField::Content kind = InputField::Content::Any) {
    // The field creates its own placeholder and text label, which therefore never pass through
    // StyleText and get only the font below. The padding is 22 at the sides and 6 above and below.
    auto& field = AddInputField<SafeProfileInputField>(parent, std::move(name), {}, 28, Edges::Symmetric(22, 6));
    field.Object().Add<SafeMobileInputDragBlocker>();
    field.CharacterLimit = limit;
    field.Kind = kind;
    field.Placeholder->Tint = Color::White.WithAlpha(0.52f);
    MainLobbyButtonStyle::ApplyFont(*field.Placeholder);
    MainLobbyButtonStyle::ApplyFont(*field.TextLabel);
    // ApplyPlate assigns a picture and a fit but no tint, so this colour stays and shades the pale
    // plate.
    ImageOf(field).Tint = FieldColor;
    ApplyPlate(ImageOf(field));
    return field;
}

Image& CreateSlotAvatarImage(SceneObject& parent, std::string name) {
    Image& image = AddIcon(parent, std::move(name), {});
    // Anchored to the top of the slot button, 10 below its edge, so the layout only has to place
    // the button. It has no picture yet.
    image.Object().Place(Align::Top, {0, -10}, {40, 40});
    return image;
}

Toggle& CreateToggle(SceneObject& parent, std::string name) {
    SceneObject& object = parent.CreateChild(std::move(name));
    // A clear plate under the box and the label, so that a tap anywhere on the row turns the toggle.
    object.Add<Image>().Tint = Color::Clear;
    Image& box = AddImage(object, "Box", BoxColor);
    box.Object().Place(Align::Left, {}, {40, 40});
    ApplyPlate(box);
    Image& checkmark = AddIcon(box.Object(), "Checkmark", EntryArt::Load("Checkmark"));
    checkmark.Tint = CheckmarkColor;
    checkmark.Object().Centre({}, {24, 24});
    Label& label = CreateText(object, "Label", 22, Weight::Bold);
    label.Alignment = Align::Left;
    // The box is 40 wide at the left edge, so 56 leaves a gap of 16 before the text.
    label.Margin.Left = 56;

    Toggle& toggle = object.Add<Toggle>();
    toggle.TargetGraphic = box;
    toggle.Checkmark = checkmark;
    // Starts switched on, set silently so that building the screen does not look like a tap by the
    // player to whoever listens to the toggle.
    toggle.SetOnSilently(true);
    return toggle;
}

} // namespace

void SetupWindow::Build(SceneObject& parent, int maxNameLength) {
    SceneObject& root = AddImage(parent, "ProfileSetupLandscapeRoot", BackdropColor).Object();
    root.Stretch();
    Image& frame = AddImage(root, "ProfileSetupWindow");
    MainLobbyButtonStyle::ApplyProfileWindow(frame);
    // The frame fills the window area, so it is taken out of hit testing and taps on its empty
    // parts go to what lies behind it.
    frame.TakesHits = false;
    SceneObject& window = frame.Object();
    windowRect = window;

    titleText = CreateText(window, "Title", 46, Weight::Bold);
    MainLobbyButtonStyle::ApplySilverTextEffect(*titleText);
    subtitleText = CreateText(window, "Subtitle", 24, Weight::Normal, {0.76f, 0.84f, 0.94f});
    // The position in this array is the language's enum value, so the order must follow
    // GameLanguage. A further language also needs a larger array in the header.
    languageButtons = {CreateLanguageButton(window, "LanguageRuButton", "RU", GameLanguage::Russian),
                       CreateLanguageButton(window, "LanguageEnButton", "EN", GameLanguage::English),
                       CreateLanguageButton(window, "LanguageTrButton", "TR", GameLanguage::Turkish)};

    leftPaneRect = window.CreateChild("AvatarPane");
    BuildAvatarPane(*leftPaneRect);
    rightPaneRect = window.CreateChild("DetailsPane");
    BuildDetailsPane(*rightPaneRect, maxNameLength);
}

void SetupWindow::BuildAvatarPane(SceneObject& pane) {
    // Comes first in the pane so that it lies behind everything added after it.
    scrollRect = AddImage(pane, "Scroll", EntryArt::Load("Scroll")).Object();
    avatarTitleText = CreateText(pane, "AvatarTitle", 30, Weight::Bold);
    avatarTitleText->Object().SetActive(false);
    // The preview has no picture until the screen is filled. The frame is created after it and so
    // lies on top of it.
    avatarPreview = AddIcon(pane, "AvatarPreview", {});
    avatarPreviewFrame = AddIcon(pane, "AvatarFrame", {});
    MainLobbyButtonStyle::ApplyAvatarCard(*avatarPreviewFrame);
    previousAvatarButton = CreateArrow(pane, "PreviousAvatarButton", "<");
    nextAvatarButton = CreateArrow(pane, "NextAvatarButton", ">");
    avatarIndexText = CreateText(pane, "AvatarCounter", 22, Weight::Normal, {0.78f, 0.84f, 0.94f});
    slotProfileNameText = CreateText(pane, "SlotProfileName", 30, Weight::Bold);
    slotProfileLevelText = CreateText(pane, "SlotProfileLevel", 24, Weight::Bold, HeadingColor);
    slotProfileAgeText = CreateText(pane, "SlotProfileAge", 22, Weight::Normal, {0.72f, 0.8f, 0.92f});
}

void SetupWindow::BuildDetailsPane(SceneObject& pane, int maxNameLength) {
    using Content = InputField::Content;
    using Rules = SetupInputRules;

    corvethTabButton = CreateChoice(pane, "RegisterTabButton", 22);
    profileTabButton = CreateChoice(pane, "LoginTabButton", 22);
    registerStepText = CreateText(pane, "RegisterStepText", 22, Weight::Bold, HeadingColor);
    idPreviewText = CreateText(pane, "IdPreview", 22, Weight::Normal, {0.68f, 0.78f, 0.92f});

    corvethInput = CreateInputField(pane, "CorvethInput", Rules::MaxCorvethNameLength);
    // A limit of 0 or less is raised to 1, so the name field always accepts at least one
    // character.
    nameInput = CreateInputField(pane, "NameInput", std::max(maxNameLength, 1));
    emailInput = CreateInputField(pane, "EmailInput", Rules::MaxEmailLength, Content::Email);
    passwordInput = CreateInputField(pane, "PasswordInput", Rules::MaxPasswordLength, Content::Masked);
    rememberToggle = CreateToggle(pane, "RememberProfileToggle");
    ageInput = CreateInputField(pane, "AgeInput", Rules::MaxAgeDigits, Content::WholeNumber);

    slotLabelText = CreateText(pane, "SlotLabel", 24, Weight::Bold);
    // The three entries match ProfileSlotCount. With a larger count the remaining references would
    // be left empty, and with a smaller one this would not compile.
    slotButtons = {CreateChoice(pane, "SlotOneButton", 24), CreateChoice(pane, "SlotTwoButton", 24),
                   CreateChoice(pane, "SlotThreeButton", 24)};
    // Needs slotButtons to be filled already, because each picture is created inside the button
    // with the same index.
    slotAvatarImages = {CreateSlotAvatarImage(slotButtons[0]->Object(), "SlotOneAvatar"),
                        CreateSlotAvatarImage(slotButtons[1]->Object(), "SlotTwoAvatar"),
                        CreateSlotAvatarImage(slotButtons[2]->Object(), "SlotThreeAvatar")};

    genderLabelText = CreateText(pane, "GenderLabel", 24, Weight::Bold);
    maleButton = CreateChoice(pane, "MaleButton", 22);
    femaleButton = CreateChoice(pane, "FemaleButton", 22);
    // There are avatars for two genders only, so no view offers the third.
    otherButton = CreateChoice(pane, "OtherButton", 22);
    otherButton->Object().SetActive(false);

    errorText = CreateText(pane, "ErrorText", 22, Weight::Bold, ErrorColor);
    // These start an action and show no chosen state, so they keep the standard button picture
    // where the tabs, slots and genders use the tinted plate.
    continueButton = CreateButton(pane, "ContinueButton", 24);
    loginButton = CreateButton(pane, "LoginButton", 24);
    forgotPasswordButton = CreateButton(pane, "ForgotPasswordButton", 20);
    deleteSlotButton = CreateButton(pane, "DeleteSlotButton", 22);
    backButton = CreateButton(pane, "BackButton", 24);
}

} // namespace Tavelorin::DadaradAdid
