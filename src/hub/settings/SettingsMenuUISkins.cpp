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

using Look = SettingsSceneVisualStyle::Look;

constexpr std::string_view BattleSettingsButtonResourcePath = "Mahjong/Sprites/BattleSettingsButton";
constexpr std::string_view MainSettingsButtonResourcePath = "Mahjong/Sprites/MainSettings/SettingsButtonMain";
constexpr std::string_view MainSettingsWindowResourcePath = "Mahjong/Sprites/MainSettings/MainSettingsWindow";
constexpr Vec2 ShadowOffset{18, -18};

struct ButtonSpot {
    Ref<Button> SettingsMenuUI::*button;
    Vec2 position;
    Vec2 size;
};

constexpr Vec2 HubWindowSize{1100, 740};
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

constexpr Ref<Button> SettingsMenuUI::*TextButtons[] = {
    &SettingsMenuUI::soundButton,         &SettingsMenuUI::musicButton,     &SettingsMenuUI::vibrationButton,
    &SettingsMenuUI::changeProfileButton, &SettingsMenuUI::logoutButton,    &SettingsMenuUI::returnToMenuButton,
    &SettingsMenuUI::restartButton,       &SettingsMenuUI::surrenderButton, &SettingsMenuUI::closeButton,
};

constexpr Rect GearAt(float fromRight, float size) {
    return {Align::TopRight, Align::TopRight, Align::TopRight, {-fromRight, -42}, Vec2::All(size)};
}

SceneObject* ObjectOf(const Button* button) { return button ? &button->Object() : nullptr; }

void ApplyRect(Rect* target, const std::optional<Rect>& rect) {
    if (target && rect) *target = *rect;
}

void ApplySize(std::initializer_list<Button*> buttons, std::optional<Vec2> size) {
    for (Button* button : buttons)
        if (button && size) button->Object().Size = *size;
}

void ApplyGraphic(const SceneObject* target, const std::optional<Look>& look) {
    Image* image = target ? target->Get<Image>() : nullptr;
    if (!image || !look) return;
    SkinImage(*image, look->Picture, look->Picture.Border == Edges() ? ImageFit::KeepAspect : ImageFit::Sliced);
    image->Tint = look->Tint;
}

/// A missing picture leaves the object as it was.
void ApplyPicture(const SceneObject* target, const Sprite& picture) {
    if (picture) ApplyGraphic(target, Look{picture});
}

/// For the gear and the flags, whose text only stands in for a picture.
void ShowLabelWithoutPicture(SceneObject* button) {
    if (!button) return;
    const Image* image = button->Get<Image>();
    if (Label* label = button->GetInChildren<Label>()) label->Object().SetActive(!(image && image->Picture));
}

void ApplyLayout(SettingsMenuUI& menu, Vec2 windowSize, std::span<const ButtonSpot> layout) {
    if (menu.windowRect) menu.windowRect->Centre({}, windowSize);
    for (const ButtonSpot& spot : layout)
        if (Button* button = menu.*spot.button) button->Object().Centre(spot.position, spot.size);
}

} // namespace

void SettingsMenuUI::EnsureDefaultVisualStyles() {
    if (!sceneVisualStyles.empty()) return;
    sceneVisualStyles = {
        {"GameMahjong", GearAt(390, 90)},
        {"GameMahjongBattle", GearAt(58, 82), Look()},
        {"LobbyMahjongBattle", GearAt(58, 90), Look()},
        {"LobbyMahjong", GearAt(58, 90)},
        {"Main", GearAt(58, 90)},
    };
}

void SettingsMenuUI::ApplySceneVisualStyle() {
    const std::string& scene = Scenes::CurrentName();
    const auto style =
        std::ranges::find(sceneVisualStyles, scene, [](const auto& each) { return Trim(each.SceneName); });
    if (applyVisualOverrides && style != sceneVisualStyles.end()) ApplyStyle(*style);
    if (scene == "Main" || scene == mahjongLobbySceneName) ApplyMainSettingsVisuals(scene);
    if (scene == battleGameplaySceneName || scene == battleLobbySceneName) ApplyBattleSettingsVisuals(scene);

    for (const auto& [button, language] : LanguageButtons()) {
        ApplyPicture(ObjectOf(button), LanguageFlag(language));
        ShowLabelWithoutPicture(ObjectOf(button));
    }
    ShowLabelWithoutPicture(ObjectOf(openButton));
    PlaceShadow();
}

void SettingsMenuUI::ApplyStyle(const SettingsSceneVisualStyle& style) {
    ApplyRect(ObjectOf(openButton), style.OpenButtonRect);
    ApplyGraphic(ObjectOf(openButton), style.OpenButtonGraphic);
    ApplyRect(panelRoot.Get(), style.PanelRect);
    ApplyGraphic(panelRoot, style.PanelGraphic);
    ApplyRect(windowRect.Get(), style.WindowRect);
    ApplyGraphic(windowRect, style.WindowGraphic);
    ApplySize({soundButton, musicButton, vibrationButton}, style.SettingButtonSize);
    ApplySize({russianLanguageButton, englishLanguageButton, turkishLanguageButton}, style.LanguageButtonSize);
    if (const auto& colors = style.SettingButtonColors) {
        enabledColor = colors->EnabledColor;
        disabledColor = colors->DisabledColor;
    }
    if (const auto& sprites = style.ButtonGraphics) {
        ApplyPicture(ObjectOf(soundButton), sprites->SoundButtonSprite);
        ApplyPicture(ObjectOf(musicButton), sprites->MusicButtonSprite);
        ApplyPicture(ObjectOf(vibrationButton), sprites->VibrationButtonSprite);
        ApplyPicture(ObjectOf(russianLanguageButton), sprites->RussianLanguageSprite);
        ApplyPicture(ObjectOf(englishLanguageButton), sprites->EnglishLanguageSprite);
        ApplyPicture(ObjectOf(turkishLanguageButton), sprites->TurkishLanguageSprite);
        ApplyGraphic(ObjectOf(closeButton), Look{sprites->CloseButtonSprite, sprites->ActionButtonColor});
        ApplyGraphic(ObjectOf(returnToMenuButton), Look{sprites->ReturnButtonSprite, sprites->ActionButtonColor});
        ApplyGraphic(ObjectOf(restartButton), Look{sprites->RestartButtonSprite, sprites->ActionButtonColor});
    }
}

void SettingsMenuUI::ApplyMainSettingsVisuals(const std::string& sceneName) {
    ApplyRect(ObjectOf(openButton), sceneName == mahjongLobbySceneName ? GearAt(78, 110) : GearAt(58, 82.5f));
    ApplyPicture(ObjectOf(openButton), Resources::LoadSprite(MainSettingsButtonResourcePath, "SettingsButtonMain_0"));
    ApplyPicture(windowRect, LoadLargestSprite(MainSettingsWindowResourcePath, "Window_1"));
    ApplyLayout(*this, HubWindowSize, HubLayout);
    for (const auto member : TextButtons)
        if (Button* button = this->*member) MainLobbyButtonStyle::Apply(*button);
}

void SettingsMenuUI::ApplyBattleSettingsVisuals(const std::string& sceneName) {
    if (sceneName == battleGameplaySceneName) ApplyRect(ObjectOf(openButton), GearAt(58, 82));
    ApplyPicture(ObjectOf(openButton), Resources::LoadSprite(BattleSettingsButtonResourcePath));
    ApplyPicture(windowRect, BattlePopupStyle::WindowSprite());
    ApplyLayout(*this, DuelWindowSize, DuelLayout);
    for (const auto member : TextButtons)
        if (Button* button = this->*member) BattlePopupStyle::ApplyButton(*button);
}

void SettingsMenuUI::PlaceShadow() {
    if (!windowShadow) return;
    const Image& window = *windowRect->Get<Image>();
    windowShadow->Picture = window.Picture;
    windowShadow->Fit = window.Fit;
    ApplyRect(&windowShadow->Object(), *windowRect);
    windowShadow->Object().Position += ShadowOffset;
}

} // namespace Tavelorin::DadaradAdid
