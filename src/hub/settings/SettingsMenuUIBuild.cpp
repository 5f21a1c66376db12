/*
 * Builds the settings interface in code and completes one that a scene supplies only in part.
 * EnsureRuntimeUi makes the gear, backdrop, shadow and window, then dresses them in the hub's
 * skin. For a supplied interface it does nothing, and the later steps find buttons by object name
 * or create the profile and surrender buttons that are lacking. The object names given here are
 * therefore the ones AutoResolveVisualTargets searches for, and both sides have to change
 * together.
 */
#include "hub/settings/SettingsMenuUI.h"

#include "engine/ui/Widgets.h"
#include "shell/FloatingWidget.h"
#include "shell/LanguageButton.h"
#include "shell/LocalizedText.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The colour of each kind of button, for as long as no skin has given it a picture.
namespace RuntimeButtonStyle {
constexpr Color Setting{0.16f, 0.14f, 0.12f, 0.95f};
constexpr Color Language{0.13f, 0.23f, 0.20f, 0.94f};
constexpr Color Action{0.18f, 0.22f, 0.25f, 0.94f};
constexpr Color Danger{0.48f, 0.13f, 0.09f, 0.95f};
constexpr Color Close{0.68f, 0.38f, 0.13f, 0.95f};
} // namespace RuntimeButtonStyle

// Switches stand 260 apart, so a width of 190 leaves a gap of 70 between neighbours.
constexpr Vec2 SwitchSize{190, 76};
constexpr Vec2 ProfileButtonSize{300, 76};
constexpr Vec2 GameButtonSize{250, 78};

// The Image and the Button sit on the same object, which SetTint and the skins rely on when they
// look for a button's picture.
Button& CreateRuntimeButton(SceneObject& parent, std::string name, std::string text, float fontSize, Color tint) {
    SceneObject& object = AddImage(parent, std::move(name), tint).Object();
    Label& label = AddLabel(object, "Label", std::move(text), fontSize);
    label.FitBetween(16, 32);
    MainLobbyButtonStyle::ApplyFont(label);
    MainLobbyButtonStyle::ApplySilverTextEffect(label);
    return object.Add<Button>();
}

Button& CreateRuntimeTextButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string_view key,
                                Color tint) {
    Button& button = CreateRuntimeButton(parent, std::move(name), {}, 28, tint);
    button.Object().Centre(position, size);
    // The label starts out empty and gets its words through this key, so no text is fixed in one
    // language.
    LabelOf(button).Object().Add<LocalizedText>(std::string(key));
    return button;
}

Button& CreateSurrenderButton(SceneObject& parent, Vec2 position, Vec2 size) {
    return CreateRuntimeTextButton(parent, "BtnSurrender", position, size, "settings.surrender",
                                   RuntimeButtonStyle::Danger);
}

} // namespace

void SettingsMenuUI::EnsureRuntimeUi() {
    // Both must be supplied for the scene's interface to be kept. With only one of them,
    // everything is built and both references point to the new objects.
    if (openButton && panelRoot) return;
    Object().Stretch();
    // Only a built interface takes these colours; a supplied one keeps those set on the component.
    enabledColor = {0.95f, 0.58f, 0.22f, 0.98f};
    disabledColor = {0.16f, 0.14f, 0.12f, 0.92f};

    openButton = CreateRuntimeButton(Object(), "BtnOpenSettings", "⚙", 24, RuntimeButtonStyle::Setting);
    openButton->Object().Add<FloatingWidget>();

    // The backdrop lies over the gear, and takes every tap that misses the window.
    panelRoot = AddBackdrop(Object(), "PanelRoot", Color{0.02f, 0.015f, 0.012f, 0.78f}).Object();
    // Made before the window so that it lies behind it. It takes no hits, so a tap on it reaches
    // the backdrop.
    windowShadow = AddImage(*panelRoot, "WindowShadow", Color::Black.WithAlpha(0.42f));
    windowShadow->TakesHits = false;
    BuildWindow();

    // The first scene has no skin of its own, and is not to show bare rectangles. Its gear takes the hub's picture
    // but keeps the place it was built at.
    ApplyMainSettingsVisuals("Main");
    openButton->Object().Place(Align::TopRight, Align::Centre, {-58, -42}, {82, 82});
}

void SettingsMenuUI::BuildWindow() {
    using namespace RuntimeButtonStyle;
    SceneObject& window = AddImage(*panelRoot, "Window", Color{0.075f, 0.06f, 0.047f, 0.97f}).Object();
    window.Centre({}, {900, 660});
    // Must be set before EnsureProfileButtons below, which does nothing without a window.
    windowRect = window;

    soundButton = CreateRuntimeTextButton(window, "BtnSound", {-260, 120}, SwitchSize, "settings.sound", Setting);
    musicButton = CreateRuntimeTextButton(window, "BtnMusic", {0, 120}, SwitchSize, "settings.music", Setting);
    vibrationButton =
        CreateRuntimeTextButton(window, "BtnVibration", {260, 120}, SwitchSize, "settings.vibration", Setting);

    const auto addLanguage = [&](std::string name, float x, GameLanguage language) {
        return &CreateRuntimeTextButton(window, std::move(name), {x, 10}, SwitchSize, LanguageNameKey(language),
                                        Language);
    };
    russianLanguageButton = addLanguage("BtnLanguageRU", -260, GameLanguage::Russian);
    englishLanguageButton = addLanguage("BtnLanguageEN", 0, GameLanguage::English);
    turkishLanguageButton = addLanguage("BtnLanguageTR", 260, GameLanguage::Turkish);
    EnsureProfileButtons();

    SceneObject& game = window.CreateChild("GameButtonsRoot");
    // The root has no extent of its own; its buttons are placed by their offsets from its centre,
    // and hiding the root hides them all.
    game.Size = {};
    gameButtonsRoot = game;
    returnToMenuButton =
        CreateRuntimeTextButton(game, "BtnReturn", {-225, -130}, GameButtonSize, "settings.menu", Action);
    restartButton =
        CreateRuntimeTextButton(game, "BtnRestart", {225, -130}, GameButtonSize, "settings.restart", Action);
    // HubLayout has no spot for this button, so it stays here until the duel layout moves it.
    surrenderButton = CreateSurrenderButton(game, {0, -235}, {300, 78});

    // The colour needs its full name: inside a member function a plain Close finds
    // SettingsMenuUI::Close first, ahead of anything the using directive brings in.
    closeButton =
        CreateRuntimeTextButton(window, "BtnClose", {0, -325}, {210, 70}, "settings.close", RuntimeButtonStyle::Close);
}

// Fills only empty references, so what a scene has assigned wins over a match by name. The window
// comes first because EnsureProfileButtons needs it.
void SettingsMenuUI::AutoResolveVisualTargets() {
    if (!windowRect) windowRect = Object().FindDeep("Window");
    const std::pair<Ref<Button>*, std::string_view> named[] = {
        {&russianLanguageButton, "BtnLanguageRU"}, {&englishLanguageButton, "BtnLanguageEN"},
        {&turkishLanguageButton, "BtnLanguageTR"}, {&changeProfileButton, "BtnChangeProfile"},
        {&logoutButton, "BtnLogoutProfile"},       {&surrenderButton, "BtnSurrender"},
    };
    for (const auto& [button, name] : named)
        if (SceneObject* found = Object().FindDeep(name); found && !*button) *button = found->Get<Button>();
}

void SettingsMenuUI::EnsureProfileButtons() {
    // OnCreate calls this again after BuildWindow has; the second call finds both buttons and
    // leaves them where the skin has put them.
    if (!windowRect || (changeProfileButton && logoutButton)) return;
    if (!changeProfileButton)
        changeProfileButton = CreateRuntimeTextButton(*windowRect, "BtnChangeProfile", {}, {},
                                                      "settings.change_profile", RuntimeButtonStyle::Action);
    if (!logoutButton)
        logoutButton = CreateRuntimeTextButton(*windowRect, "BtnLogoutProfile", {}, {}, "settings.logout",
                                               RuntimeButtonStyle::Danger);
    // Both are placed even if only one was created, so that they line up as a pair: 300 wide at
    // -170 and 170 leaves 40 between them.
    changeProfileButton->Object().Centre({-170, -95}, ProfileButtonSize);
    logoutButton->Object().Centre({170, -95}, ProfileButtonSize);
}

void SettingsMenuUI::EnsureSurrenderButton() {
    if (surrenderButton || !gameButtonsRoot) return;
    // The new button copies the size and picture of a neighbour so that it matches a supplied
    // interface. The return button is preferred, then restart; with neither, it is 400 by 120 and
    // keeps its plain colour.
    const Button* model = returnToMenuButton ? returnToMenuButton : restartButton;
    surrenderButton = CreateSurrenderButton(*gameButtonsRoot, {0, 60}, model ? model->Object().Size : Vec2(400, 120));
    if (const Image* image = model ? model->Object().Get<Image>() : nullptr) {
        ImageOf(*surrenderButton).Picture = image->Picture;
        ImageOf(*surrenderButton).Fit = image->Fit;
    }
}

} // namespace Tavelorin::DadaradAdid
