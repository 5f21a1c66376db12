// The lobby's life cycle, its buttons and their look.

#include "duel/lobby/BattleLobbyUI.h"

#include "duel/lobby/BattleShop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "profile/EnergyService.h"
#include "profile/ProfileService.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Box BattleLobbyMatchButtonSpriteRect = Box::At(67, 373, 1431, 339);
constexpr Box BattleLobbyTopBarSpriteRect = Box::At(10, 3, 1432, 343);

struct ButtonStyle {
    Vec2 Anchor;
    float FontSize, MinFontSize, MaxFontSize;
    Edges Margin;
};

constexpr ButtonStyle UtilityStyle{Align::TopLeft, 28, 16, 34, {22, 6, 22, 8}};
constexpr ButtonStyle MatchStyle{Align::Centre, 30, 18, 32, {34, 10, 34, 12}};

/// The bar's own picture when it has one of the usual two places, otherwise its most prominent image.
Image* FindTopBarImage(SceneObject& topBar) {
    for (const char* path : {"Bar/Image", "Bar/UI"})
        if (const SceneObject* object = topBar.Find(path); object && object->Get<Image>()) return object->Get<Image>();

    const std::vector<Image*> images = topBar.GetAllInChildren<Image>();
    const auto best = std::ranges::max_element(images, {}, [](const Image* image) {
        return std::abs(image->Object().Width() * image->Object().Height()) + (image->Picture ? 1'000'000 : 0) +
               (image->Tint.A > 0.01f ? 100'000 : 0) - (image->TakesHits ? 10'000 : 0);
    });
    return best == images.end() ? nullptr : *best;
}

} // namespace

struct BattleLobbyUI::ButtonKind {
    const char* ObjectName;
    LobbyButton BattleLobbyUI::*Settings;
    void (BattleLobbyUI::*OnClick)();
    ButtonStyle Style;
    /// Without a button sprite.
    Color PlainColor;
};

std::span<const BattleLobbyUI::ButtonKind> BattleLobbyUI::ButtonKinds() {
    using Lobby = BattleLobbyUI;
    static constexpr ButtonKind Kinds[] = {
        {"ButtonReturnToLobby",
         &Lobby::returnToLobbyButton,
         &Lobby::OnClickReturnToLobby,
         UtilityStyle,
         {0.08f, 0.10f, 0.13f, 0.90f}},
        {"ButtonBattleShop",
         &Lobby::battleShopButton,
         &Lobby::OnClickOpenBattleShop,
         UtilityStyle,
         {0.13f, 0.12f, 0.20f, 0.92f}},
        {"ButtonRandomMatch",
         &Lobby::randomMatchButton,
         &Lobby::OnClickRandomMatch,
         MatchStyle,
         {0.14f, 0.24f, 0.19f, 0.96f}},
        {"ButtonRankedBattle",
         &Lobby::rankedBattleButton,
         &Lobby::OnClickRankedMatch,
         MatchStyle,
         {0.18f, 0.16f, 0.28f, 0.96f}},
        {"ButtonLocalWifiBattle",
         &Lobby::localWifiBattleButton,
         &Lobby::OnClickLocalWifiMatch,
         MatchStyle,
         {0.12f, 0.18f, 0.20f, 0.94f}},
    };
    return Kinds;
}

void BattleLobbyUI::OnEnable() {
    Scenes::Loaded.Add(this, &BattleLobbyUI::CloseCharacterCarousel);
    ProfileService::ProfileChanged.Add(this, &BattleLobbyUI::RefreshBattleProgressUi);
    EnergyService::EnergyChanged.Add(this, &BattleLobbyUI::RefreshBattleProgressUi);
    CloseCharacterCarousel();
    StartRoutine(KeepEnergyFresh());
    if (IsLobbyScene() && openCharacterCarouselWhenNoCharacterSelected) StartRoutine(AutoOpenCharacterCarousel());
}

void BattleLobbyUI::OnStart() { RefreshBattleProgressUi(); }

void BattleLobbyUI::OnDisable() {
    Scenes::Loaded.RemoveAll(this);
    ProfileService::ProfileChanged.RemoveAll(this);
    EnergyService::EnergyChanged.RemoveAll(this);
    StopAllRoutines();
}

bool BattleLobbyUI::IsLobbyScene() const { return Scenes::CurrentName() == battleLobbySceneName; }

void BattleLobbyUI::EnsureAndBindLobbyButtonsIfNeeded() {
    const Canvas* canvas = Canvas::OfScene();
    for (const ButtonKind& kind : ButtonKinds()) {
        auto& [text, position, size, autoCreate, button] = this->*kind.Settings;
        if (!button && (autoCreate || !IsLobbyScene()))
            if (const SceneObject* found = Scenes::FindObject(kind.ObjectName, Search::WithInactive))
                button = found->Get<Button>();
        if (!IsLobbyScene()) continue;

        if (!button && autoCreate && canvas) {
            button = AddButton(canvas->Object(), kind.ObjectName, {}, text, kind.Style.FontSize);
            button->Object().Place(kind.Style.Anchor, position, size);
            LabelOf(*button).Object().Stretch();
            LabelOf(*button).Bold = true;
            ImageOf(*button).Tint = kind.PlainColor;
        }
        if (!button) continue;
        button->Clicked.Add(this, kind.OnClick);
        button->Interactable = true;
    }
}

void BattleLobbyUI::SetLobbyHudVisibleWhileCarousel(bool visible) {
    visible = visible && IsLobbyScene();
    const auto show = [visible](SceneObject* object) {
        if (object) object->SetActive(visible);
    };
    for (const ButtonKind& kind : ButtonKinds())
        if (const Button* button = (this->*kind.Settings).Control) show(&button->Object());
    if (openCharacterCarouselButton) show(&openCharacterCarouselButton->Object());
    show(Scenes::FindObject(openCharacterButtonObjectName, Search::WithInactive));
    show(battleProgressRoot);
    if (shop && !visible) shop->Close();
}

void BattleLobbyUI::ApplyBattleLobbyVisuals() {
    if (!IsLobbyScene()) return;

    if (SceneObject* topBar = Scenes::FindObject("TopBar", Search::WithInactive)) {
        ApplyFont(*topBar);
        Image* image = FindTopBarImage(*topBar);
        if (image &&
            SkinImage(*image, CropSprite(battleLobbyTopBarSprite, BattleLobbyTopBarSpriteRect), ImageFit::Stretch))
            image->TakesHits = false;
    }
    if (openCharacterCarouselButton) ApplyFont(openCharacterCarouselButton->Object());

    for (const ButtonKind& kind : ButtonKinds()) {
        const Button* button = (this->*kind.Settings).Control;
        Image* image = button ? button->Object().Get<Image>() : nullptr;
        if (!image) continue;
        SkinImage(*image, CropSprite(battleLobbyButtonSprite, BattleLobbyMatchButtonSpriteRect), ImageFit::Stretch);
        ApplyFont(button->Object());
        if (Label* label = button->Object().GetInChildren<Label>()) {
            MainLobbyButtonStyle::ApplySilverTextEffect(*label);
            FitCaption(*label, kind.Style.MinFontSize, kind.Style.MaxFontSize, kind.Style.Margin);
        }
    }
}

void BattleLobbyUI::ApplyFont(SceneObject& root) const {
    for (Label* label : root.GetAllInChildren<Label>()) label->Typeface = battleLobbyMainFont;
}

} // namespace Tavelorin::DadaradAdid
