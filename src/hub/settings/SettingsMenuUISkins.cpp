/*
 * Dresses the settings interface for the current scene. ApplySceneVisualStyle first applies the
 * matching entry of sceneVisualStyles, then the hub or duel look on top, then flags, gear label
 * and shadow; later steps overwrite earlier ones, so their order decides the result. The hub and
 * duel looks take positions from constant tables that name the menu's buttons through member
 * pointers. The overlay is shared by all scenes, so a skin has to set again whatever another skin
 * may have changed.
 */
#include "hub/settings/SettingsMenuUI.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "shell/BattlePopupStyle.h"
#include "shell/LanguageButton.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Skinning.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view BattleSettingsButtonResourcePath = "Mahjong/Sprites/BattleSettingsButton";
constexpr std::string_view MainSettingsButtonResourcePath = "Mahjong/Sprites/MainSettings/SettingsButtonMain";
constexpr std::string_view MainSettingsWindowResourcePath = "Mahjong/Sprites/MainSettings/MainSettingsWindow";
// To the right and down, since y grows upwards.
constexpr Vec2 ShadowOffset{18, -18};

// Holds a pointer to a member and not a button, so the tables can be constants and be applied to a
// menu at run time. Positions count from the window's centre.
struct ButtonSpot {
    Ref<Button> SettingsMenuUI::*button;
    Vec2 position;
    Vec2 size;
};

constexpr Vec2 HubWindowSize{1100, 740};
// Change profile and return share a spot, as do logout and restart, because ApplySceneMode shows
// one pair or the other. Moving one means moving its partner.
constexpr ButtonSpot HubLayout[] = {
    {&SettingsMenuUI::soundButton, {-320, 160}, {260, 90}},
    {&SettingsMenuUI::musicButton, {0, 160}, {260, 90}},
    {&SettingsMenuUI::vibrationButton, {320, 160}, {260, 90}},
    {&SettingsMenuUI::russianLanguageButton, {-260, 36}, {150, 90}},
    {&SettingsMenuUI::englishLanguageButton, {0, 36}, {150, 90}},
    {&SettingsMenuUI::turkishLanguageButton, {260, 36}, {150, 90}},
    {&SettingsMenuUI::changeProfileButton, {-205, -126}, {340, 118}},
    {&SettingsMenuUI::logoutButton, {205, -126}, {340, 118}},
    {&SettingsMenuUI::returnToMenuButton, {-205, -126}, {340, 118}},
    {&SettingsMenuUI::restartButton, {205, -126}, {340, 118}},
    {&SettingsMenuUI::closeButton, {0, -300}, {270, 94}},
};

constexpr Vec2 DuelWindowSize{760, 620};
/// Centres the rows in the window, which takes the last of them off its frame.
constexpr Vec2 DuelLayoutOffset{0, 48};
// With the offset the rows reach from 245 above the centre (160 + 48 + 37) to 258 below it (-272 +
// 48 - 34), inside a half height of 310. Without it the close button would end at -306, only 4
// from the edge. The profile pair is needed because the duel lobby uses this layout too.
constexpr ButtonSpot DuelLayout[] = {
    {&SettingsMenuUI::soundButton, {-230, 160}, {180, 74}},
    {&SettingsMenuUI::musicButton, {0, 160}, {180, 74}},
    {&SettingsMenuUI::vibrationButton, {230, 160}, {180, 74}},
    {&SettingsMenuUI::russianLanguageButton, {-230, 58}, {180, 70}},
    {&SettingsMenuUI::englishLanguageButton, {0, 58}, {180, 70}},
    {&SettingsMenuUI::turkishLanguageButton, {230, 58}, {180, 70}},
    {&SettingsMenuUI::changeProfileButton, {-170, -95}, {300, 76}},
    {&SettingsMenuUI::logoutButton, {170, -95}, {300, 76}},
    {&SettingsMenuUI::returnToMenuButton, {-190, -78}, {230, 74}},
    {&SettingsMenuUI::restartButton, {190, -78}, {230, 74}},
    {&SettingsMenuUI::surrenderButton, {0, -180}, {260, 76}},
    {&SettingsMenuUI::closeButton, {0, -272}, {210, 68}},
};

// The buttons that carry words. The gear and the language buttons are left out, as they get
// pictures of their own.
constexpr Ref<Button> SettingsMenuUI::*TextButtons[] = {
    &SettingsMenuUI::soundButton,         &SettingsMenuUI::musicButton,     &SettingsMenuUI::vibrationButton,
    &SettingsMenuUI::changeProfileButton, &SettingsMenuUI::logoutButton,    &SettingsMenuUI::returnToMenuButton,
    &SettingsMenuUI::restartButton,       &SettingsMenuUI::surrenderButton, &SettingsMenuUI::closeButton,
};

/// The gear hangs this far below the top edge in every skin.
constexpr float GearTop = 42;

// The pivot is the top right corner, so fromRight runs to the gear's right side: GearAt(390, 90)
// covers 390 to 480 from the right edge and 42 to 132 from the top, and a larger size grows left
// and down.
constexpr Rect GearAt(float fromRight, float size) {
    return {Align::TopRight, Align::TopRight, Align::TopRight, {-fromRight, -GearTop}, Vec2::All(size)};
}

SettingsSceneVisualStyle GearStyle(std::string sceneName, Rect gear) {
    return {.SceneName = std::move(sceneName),
            .OpenButtonAnchorMin = gear.AnchorMin,
            .OpenButtonAnchorMax = gear.AnchorMax,
            .OpenButtonPivot = gear.Pivot,
            .OpenButtonPosition = gear.Position,
            .OpenButtonSize = gear.Size};
}

// A scene may supply an interface with parts missing, so these skip what is not there.

SceneObject* ObjectOf(const Button* button) { return button ? &button->Object() : nullptr; }

// A SceneObject is passed as its Rect base, so the assignment changes its placement and nothing
// else of the object.
void ApplyRect(Rect* target, const Rect& rect) {
    if (target) *target = rect;
}

void ApplyButtonSize(std::initializer_list<Button*> buttons, Vec2 size) {
    for (Button* button : buttons)
        if (button) button->Object().Size = size;
}

/// Without a sprite only the colour changes.
void ApplyGraphic(const SceneObject* target, const Sprite& sprite, Color color) {
    Image* image = target ? target->Get<Image>() : nullptr;
    if (!image) return;
    // A sprite with a border is sliced, so its corners keep their shape at any size; one without a
    // border keeps its proportions instead of being stretched.
    SkinImage(*image, sprite, sprite.Border == Edges() ? ImageFit::KeepAspect : ImageFit::Sliced);
    image->Tint = color;
}

/// Without a sprite nothing changes.
void ApplyPicture(const SceneObject* target, const Sprite& sprite) {
    if (sprite) ApplyGraphic(target, sprite, Color::White);
}

/// For the gear and the flags, whose text only stands in for a picture.
void ShowLabelWithoutPicture(SceneObject* button) {
    if (!button) return;
    const Image* image = button->Get<Image>();
    // Works both ways: the label comes back when there is no picture, so the button is never left
    // blank for want of a sprite.
    if (Label* label = button->GetInChildren<Label>()) label->Object().SetActive(!(image && image->Picture));
}

void ApplyLayout(SettingsMenuUI& menu, Vec2 windowSize, std::span<const ButtonSpot> layout, Vec2 offset = {}) {
    if (menu.windowRect) menu.windowRect->Centre({}, windowSize);
    // Buttons the menu does not have are skipped. The offset moves each row alike: the duel's
    // sound button goes from (-230, 160) to (-230, 208).
    for (const ButtonSpot& spot : layout)
        if (Button* button = menu.*spot.button) button->Object().Centre(spot.position + offset, spot.size);
}

} // namespace

void SettingsMenuUI::EnsureDefaultVisualStyles() {
    // Supplied styles replace the built-in list as a whole; the two are not merged.
    if (!sceneVisualStyles.empty()) return;
    sceneVisualStyles = {
        GearStyle("GameMahjong", GearAt(390, 90)),
        GearStyle("GameMahjongBattle", GearAt(58, 82)),
        GearStyle("LobbyMahjongBattle", GearAt(58, 90)),
        GearStyle("LobbyMahjong", GearAt(58, 90)),
        GearStyle("Main", GearAt(58, 90)),
    };
}

void SettingsMenuUI::ApplySceneVisualStyle() {
    const std::string& scene = Scenes::CurrentName();
    // Spaces around a listed name are ignored, and the first match wins if a scene is listed
    // twice.
    const auto style =
        std::ranges::find(sceneVisualStyles, scene, [](const auto& each) { return Trim(each.SceneName); });
    if (applyVisualOverrides && style != sceneVisualStyles.end()) {
        ApplyFrameStyle(*style);
        ApplyButtonStyle(*style);
    }
    // Runs after the style and overrides it where both set the same thing: in "Main" the style
    // asks for a gear of 90, and this makes it 82.5.
    if (scene == "Main" || scene == mahjongLobbySceneName) ApplyMainSettingsVisuals(scene);
    if (IsBattleGameScene() || scene == battleLobbySceneName) ApplyBattleSettingsVisuals();
    ApplyLanguageButtonSprites();
    ShowLabelWithoutPicture(ObjectOf(openButton));
    // Has to be last, because it copies the picture and placement the window has ended up with.
    PlaceShadow();
}

void SettingsMenuUI::ApplyFrameStyle(const SettingsSceneVisualStyle& style) {
    if (style.ApplyOpenButtonRect)
        ApplyRect(ObjectOf(openButton), {style.OpenButtonAnchorMin, style.OpenButtonAnchorMax, style.OpenButtonPivot,
                                         style.OpenButtonPosition, style.OpenButtonSize});
    // A sprite is enough to apply the graphic; the flag is for changing the colour without one.
    if (style.ApplyOpenButtonGraphic || style.OpenButtonSprite)
        ApplyGraphic(ObjectOf(openButton), style.OpenButtonSprite, style.OpenButtonColor);

    if (style.ApplyPanelRect)
        ApplyRect(panelRoot.Get(),
                  {style.PanelAnchorMin, style.PanelAnchorMax, style.PanelPivot, style.PanelPosition, style.PanelSize});
    // The empty sprite makes this a change of colour only. If the panel graphic is applied as
    // well, its colour replaces this one.
    if (style.ApplyPanelColor) ApplyGraphic(panelRoot, {}, style.PanelColor);
    if (style.ApplyPanelGraphic || style.PanelSprite)
        ApplyGraphic(panelRoot, style.PanelSprite, style.PanelSpriteColor);

    if (style.ApplyWindowRect)
        ApplyRect(windowRect.Get(), {style.WindowAnchorMin, style.WindowAnchorMax, style.WindowPivot,
                                     style.WindowPosition, style.WindowSize});
    if (style.ApplyWindowGraphic || style.WindowSprite) ApplyGraphic(windowRect, style.WindowSprite, style.WindowColor);
}

void SettingsMenuUI::ApplyButtonStyle(const SettingsSceneVisualStyle& style) {
    if (style.ApplySettingButtonSize)
        ApplyButtonSize({soundButton, musicButton, vibrationButton}, style.SettingButtonSize);
    if (style.ApplyLanguageButtonSize)
        ApplyButtonSize({russianLanguageButton, englishLanguageButton, turkishLanguageButton},
                        style.LanguageButtonSize);
    // Must come before the table below, which copies enabledColor by value.
    if (style.ApplySettingButtonColors) {
        enabledColor = style.EnabledColor;
        disabledColor = style.DisabledColor;
    }

    struct Look {
        Button* button;
        const Sprite& sprite;
        Color color;
    };
    // The switches get the enabled colour whatever their state; RefreshButtons corrects that later
    // in Refresh.
    const Look looks[] = {
        {soundButton, style.SoundButtonSprite, enabledColor},
        {musicButton, style.MusicButtonSprite, enabledColor},
        {vibrationButton, style.VibrationButtonSprite, enabledColor},
        {closeButton, style.CloseButtonSprite, style.ActionButtonColor},
        {returnToMenuButton, style.ReturnButtonSprite, style.ActionButtonColor},
        {restartButton, style.RestartButtonSprite, style.ActionButtonColor},
        {russianLanguageButton, style.RussianLanguageSprite, style.LanguageButtonColor},
        {englishLanguageButton, style.EnglishLanguageSprite, style.LanguageButtonColor},
        {turkishLanguageButton, style.TurkishLanguageSprite, style.LanguageButtonColor},
    };
    const bool anySprite = std::ranges::any_of(looks, [](const Look& look) { return static_cast<bool>(look.sprite); });
    // One sprite or one flag is enough to paint all nine buttons. Those without a sprite keep
    // their picture and change only in colour.
    if (!anySprite && !style.ApplySettingButtonGraphics && !style.ApplyLanguageButtonGraphics) return;
    for (const Look& look : looks) ApplyGraphic(ObjectOf(look.button), look.sprite, look.color);
}

void SettingsMenuUI::ApplyLanguageButtonSprites() {
    for (const auto& [button, language] : LanguageButtons()) {
        ApplyPicture(ObjectOf(button), LanguageFlag(language));
        // Follows the picture, because the label is hidden only once a flag is in place; a
        // language without one keeps its name.
        ShowLabelWithoutPicture(ObjectOf(button));
    }
}

// The scene is a parameter because EnsureRuntimeUi asks for the "Main" look whatever scene is
// current.
void SettingsMenuUI::ApplyMainSettingsVisuals(const std::string& sceneName) {
    ApplyRect(ObjectOf(openButton), sceneName == mahjongLobbySceneName ? GearAt(78, 110) : GearAt(58, 82.5f));
    ApplyPicture(ObjectOf(openButton), Resources::LoadSprite(MainSettingsButtonResourcePath, "SettingsButtonMain_0"));
    ApplyPicture(windowRect, LoadLargestSprite(MainSettingsWindowResourcePath, "Window_1"));
    // A supplied window may have ornaments of its own, which would cross the picture.
    for (const char* name : {"TopAmberLine", "BottomJadeLine"})
        if (SceneObject* line = windowRect ? windowRect->FindDeep(name) : nullptr) line->SetActive(false);
    // Sets the window's size and centre again, so a window rect from the scene's style does not
    // last here.
    ApplyLayout(*this, HubWindowSize, HubLayout);
    for (const auto member : TextButtons)
        if (Button* button = this->*member) MainLobbyButtonStyle::Apply(*button);
}

void SettingsMenuUI::ApplyBattleSettingsVisuals() {
    // The duel's lobby gets this look too, but its gear stays where the scene's style has put it.
    if (IsBattleGameScene()) ApplyRect(ObjectOf(openButton), GearAt(58, 82));
    ApplyPicture(ObjectOf(openButton), Resources::LoadSprite(BattleSettingsButtonResourcePath));
    ApplyPicture(windowRect, BattlePopupStyle::WindowSprite());
    ApplyLayout(*this, DuelWindowSize, DuelLayout, DuelLayoutOffset);
    for (const auto member : TextButtons)
        if (Button* button = this->*member) BattlePopupStyle::ApplyButton(*button);
}

void SettingsMenuUI::PlaceShadow() {
    // Only a built interface has a shadow, and there the window and its Image are sure to exist,
    // so they are used without a test.
    if (!windowShadow) return;
    const Image& window = *windowRect->Get<Image>();
    windowShadow->Picture = window.Picture;
    windowShadow->Fit = window.Fit;
    ApplyRect(&windowShadow->Object(), *windowRect);
    // The line above has just overwritten the position with the window's, so the offset does not
    // add up over repeated refreshes.
    windowShadow->Object().Position += ShadowOffset;
}

} // namespace Tavelorin::DadaradAdid
