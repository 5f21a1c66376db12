// The lobby's life cycle, its buttons and their look.

#include "duel/lobby/BattleLobbyUI.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"
#include "profile/ProfileService.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/OptionalParts.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid {
namespace {

// The part of the button picture that is cut out for all five buttons. It belongs to that
// picture's layout and has to change with it.
constexpr Box BattleLobbyMatchButtonSpriteRect = Box::At(67, 373, 1431, 339);
constexpr Box BattleLobbyTopBarSpriteRect = Box::At(10, 3, 1432, 343);
constexpr Edges BattleLobbyMatchButtonLabelMargin{34, 10, 34, 12};
constexpr Edges BattleLobbyUtilityButtonLabelMargin{22, 6, 22, 8};
constexpr const char* BattleLobbyTopBarObjectName = "TopBar";
// The path that the lobby scene builds; the alternate below is tried only when this one has no
// image.
constexpr const char* BattleLobbyTopBarGraphicPath = "Bar/Image";
constexpr const char* BattleLobbyTopBarGraphicAlternatePath = "Bar/UI";

// What the buttons of one group share. FontSize is used when a button is built, the smallest and
// largest size when its caption is fitted later.
struct ButtonStyle {
    Vec2 Anchor;
    float FontSize, MinFontSize, MaxFontSize;
    Edges Margin;
};

// Anchored to the top left, so these buttons' positions count from that corner, while the match
// buttons' count from the centre.
constexpr ButtonStyle UtilityStyle{Align::TopLeft, 28, 16, 34, BattleLobbyUtilityButtonLabelMargin};
constexpr ButtonStyle MatchStyle{Align::Centre, 30, 18, 32, BattleLobbyMatchButtonLabelMargin};

/// The bar's own picture when it has one of the usual two places, otherwise its most prominent image.
Image* FindTopBarImage(SceneObject& topBar) {
    for (const char* path : {BattleLobbyTopBarGraphicPath, BattleLobbyTopBarGraphicAlternatePath})
        if (const SceneObject* object = topBar.Find(path); object && object->Get<Image>()) return object->Get<Image>();

    const std::vector<Image*> images = topBar.GetAllInChildren<Image>();
    const auto best = std::ranges::max_element(images, {}, [](const Image* image) {
        // The area decides among images of the same kind, and the bonuses outweigh it otherwise. A
        // visible picture of 400 × 92 scores 36,800 + 1,100,000 and beats a plain visible fill of
        // 900 × 900 with 910,000. The absolute value keeps a negative width or height from sinking
        // an image.
        return std::abs(image->Object().Width() * image->Object().Height()) + (image->Picture ? 1'000'000 : 0) +
               (image->Tint.A > 0.01f ? 100'000 : 0) - (image->TakesHits ? 10'000 : 0);
    });
    // A bar without any image yields the end iterator, which must not be dereferenced.
    return best == images.end() ? nullptr : *best;
}

} // namespace

/// One of the five buttons, with its settings gathered.
struct BattleLobbyUI::LobbyButton {
    const char* ObjectName;
    // Refers to the component's own member, so a button assigned through it is kept after the
    // table is gone. Text is a reference as well, so an entry must not outlive the component.
    Ref<Button>& Control;
    void (BattleLobbyUI::*OnClick)();
    bool AutoCreate;
    const std::string& Text;
    Vec2 Position, Size;
    ButtonStyle Style;
    /// Without a button sprite.
    Color PlainColor;
};

// Gathered afresh on every call, so each caller sees the settings as they are at that moment.
std::array<BattleLobbyUI::LobbyButton, 5> BattleLobbyUI::LobbyButtons() {
    return {{
        {"ButtonReturnToLobby", returnToLobbyButton, &BattleLobbyUI::OnClickReturnToLobby, autoCreateReturnButton,
         returnButtonText, returnButtonPosition, returnButtonSize, UtilityStyle, Color{0.08f, 0.10f, 0.13f, 0.90f}},
        {"ButtonBattleShop", battleShopButton, &BattleLobbyUI::OnClickOpenBattleShop, autoCreateBattleShopButton,
         battleShopButtonText, battleShopButtonPosition, battleShopButtonSize, UtilityStyle,
         Color{0.13f, 0.12f, 0.20f, 0.92f}},
        {"ButtonRandomMatch", randomMatchButton, &BattleLobbyUI::OnClickRandomMatch, autoCreateRandomMatchButton,
         randomMatchButtonText, randomMatchButtonPosition, randomMatchButtonSize, MatchStyle,
         Color{0.14f, 0.24f, 0.19f, 0.96f}},
        {"ButtonRankedBattle", rankedBattleButton, &BattleLobbyUI::OnClickRankedMatch, autoCreateRankedBattleButton,
         rankedBattleButtonText, rankedBattleButtonPosition, rankedBattleButtonSize, MatchStyle,
         Color{0.18f, 0.16f, 0.28f, 0.96f}},
        {"ButtonLocalWifiBattle", localWifiBattleButton, &BattleLobbyUI::OnClickLocalWifiMatch,
         autoCreateLocalWifiBattleButton, localWifiBattleButtonText, localWifiBattleButtonPosition,
         localWifiBattleButtonSize, MatchStyle, Color{0.12f, 0.18f, 0.20f, 0.94f}},
    }};
}

void BattleLobbyUI::OnEnable() {
    Scenes::Loaded.Add(this, &BattleLobbyUI::CloseCharacterCarousel);
    ProfileService::ProfileChanged.Add(this, &BattleLobbyUI::RefreshBattleProgressUi);
    EnergyService::EnergyChanged.Add(this, &BattleLobbyUI::RefreshBattleProgressUi);
    CurrencyService::CurrencyChanged.Add(this, &BattleLobbyUI::RefreshBattleShopUi);
    // Closes the window before the automatic opening is queued, so that the reset does not undo
    // it.
    CloseCharacterCarousel();
    StartRoutine(KeepEnergyFresh());
    QueueAutoOpenCharacterCarouselIfNeeded();
}

void BattleLobbyUI::OnStart() { RefreshBattleProgressUi(); }

// The counterpart of OnEnable: each subscription made there is dropped here. Otherwise the
// services would go on calling a disabled component, and enabling it again would subscribe it
// twice.
void BattleLobbyUI::OnDisable() {
    Scenes::Loaded.RemoveAll(this);
    ProfileService::ProfileChanged.RemoveAll(this);
    EnergyService::EnergyChanged.RemoveAll(this);
    CurrencyService::CurrencyChanged.RemoveAll(this);
    StopAllRoutines();
}

bool BattleLobbyUI::IsLobbyScene() const { return Scenes::CurrentName() == battleLobbySceneName; }

// A wired button is kept, otherwise one is sought by name, and only in the lobby is a missing one
// built. With its auto-create switch off, an unwired button in the lobby is neither sought nor
// built.
void BattleLobbyUI::EnsureAndBindLobbyButtonsIfNeeded() {
    const Canvas* canvas = Canvas::OfScene();
    for (const LobbyButton& kind : LobbyButtons()) {
        Ref<Button>& button = kind.Control;
        // In the lobby itself a return button that is not wired is always built anew.
        const bool reusable = !IsLobbyScene() || (kind.AutoCreate && &button != &returnToLobbyButton);
        // Inactive objects count too, so a button that is merely hidden is picked up and not built
        // a second time.
        if (!button && reusable)
            if (const SceneObject* found = Scenes::FindObject(kind.ObjectName, Search::WithInactive))
                button = found->Get<Button>();
        // In other scenes the button is only recorded, without a click handler. That is enough for
        // SetLobbyHudVisibleWhileCarousel to hide it.
        if (!IsLobbyScene()) continue;

        // Without a canvas there is nothing to hang a button on, so the entry stays empty and is
        // skipped below.
        if (!button && kind.AutoCreate && canvas) {
            button = AddButton(canvas->Object(), kind.ObjectName, {}, kind.Text, kind.Style.FontSize);
            button->Object().Place(kind.Style.Anchor, kind.Position, kind.Size);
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
    // Outside the lobby a request to show turns into one to hide, so the lobby's controls never
    // appear over another scene.
    visible = visible && IsLobbyScene();
    for (const LobbyButton& button : LobbyButtons()) SetActive(button.Control, visible);
    SetActive(openCharacterCarouselButton, visible);
    // The search must include inactive objects: once hidden, the figure could not be found again
    // to be shown.
    SetActive(Scenes::FindObject(openCharacterButtonObjectName, Search::WithInactive), visible);
    SetActive(battleProgressRoot, visible);
    // Hiding the controls closes the shop as well, but showing them does not reopen it.
    if (!visible) CloseBattleShop();
}

void BattleLobbyUI::ApplyBattleLobbyVisuals() {
    if (!IsLobbyScene()) return;

    if (SceneObject* topBar = Scenes::FindObject(BattleLobbyTopBarObjectName, Search::WithInactive)) {
        ApplyFont(*topBar);
        Image* image = FindTopBarImage(*topBar);
        // The bar stops taking hits only if SkinImage reports success; otherwise it keeps its
        // setting.
        if (image &&
            SkinImage(*image, CropSprite(battleLobbyTopBarSprite, BattleLobbyTopBarSpriteRect), ImageFit::Stretch))
            image->TakesHits = false;
    }
    // This button is not in the table of five, so it gets the font here and keeps its own picture.
    if (openCharacterCarouselButton) ApplyFont(openCharacterCarouselButton->Object());

    for (const LobbyButton& kind : LobbyButtons()) {
        const Button* button = kind.Control;
        Image* image = button ? button->Object().Get<Image>() : nullptr;
        // A button that is missing or has no image is skipped altogether, so its caption keeps its
        // font and size too.
        if (!image) continue;
        SkinImage(*image, CropSprite(battleLobbyButtonSprite, BattleLobbyMatchButtonSpriteRect), ImageFit::Stretch);
        // Set before the caption is fitted, since the width of a text depends on its typeface.
        ApplyFont(button->Object());
        if (Label* label = button->Object().GetInChildren<Label>()) {
            MainLobbyButtonStyle::ApplySilverTextEffect(*label);
            FitCaption(*label, kind.Style.MinFontSize, kind.Style.MaxFontSize, kind.Style.Margin);
        }
    }
}

// Reaches labels at any depth below the root. A font that was never set is assigned as null,
// replacing the typeface the label had.
void BattleLobbyUI::ApplyFont(SceneObject& root) const {
    for (Label* label : root.GetAllInChildren<Label>()) label->Typeface = battleLobbyMainFont;
}

} // namespace Tavelorin::DadaradAdid
