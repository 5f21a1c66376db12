/*
 * Runs one character card: it finds and lays out its parts, draws the character's state and turns
 * taps into a selection or purchase. Refresh is the central path, and it derives the whole look
 * from the database row and the selection service each time. The service and the language event
 * call back into the card while it is enabled. In a carousel a tap goes to the owner first, which
 * turns the ring and then calls SelectDirectly on the card. Several cards may write to one
 * preview, so the order of refreshes decides whose text remains.
 */
#include "characters/carousel/BattleCharacterButton.h"

#include "characters/BattleCharacterModelView.h"
#include "characters/BattleCharacterSelectionService.h"
#include "characters/FindByName.h"
#include "characters/carousel/BattleCharacterCircularCarousel.h"
#include "characters/carousel/CharacterCardTexts.h"
#include "characters/carousel/PurchaseToast.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using GameLocalization::TextOr;
using Selection = BattleCharacterSelectionService;

void RefreshAllCards() {
    for (BattleCharacterButton* card : Scenes::FindAll<BattleCharacterButton>()) card->Refresh();
}

} // namespace

// Parts must be found before they can be laid out, bound or drawn.
void BattleCharacterButton::OnEnable() {
    FindParts();
    if (applyStandardCardLayout) ApplyStandardLayout();
    if (button && autoBindClick) button->Clicked.Add(this, &BattleCharacterButton::OnClick);
    Selection::Follow(this, &BattleCharacterButton::Refresh);
    AppSettings::OnLanguageChanged.Add(this, &BattleCharacterButton::RefreshTexts);
    if (refreshOnEnable)
        Refresh();
    else if (updatePreviewOnEnable && OwnsPreview())
        UpdatePreviewWindow();
}

void BattleCharacterButton::OnStart() { Refresh(); }

void BattleCharacterButton::OnUpdate() {
    // The service may have appeared since the card was enabled.
    Selection::Follow(this, &BattleCharacterButton::Refresh);
    if (transientStatusMessage.empty() || Time::UnscaledNow() < transientStatusUntil) return;
    transientStatusMessage.clear();
    // With the message cleared, this brings back the usual action line on the card and in the
    // preview.
    RefreshTexts();
}

void BattleCharacterButton::OnDisable() {
    if (button) button->Clicked.RemoveAll(this);
    Selection::Unfollow(this);
    AppSettings::OnLanguageChanged.RemoveAll(this);
}

void BattleCharacterButton::FindParts() {
    SceneObject& card = Object();
    // A part that is set but lies outside this card counts as missing too, so a card does not draw
    // into another card's icon or labels.
    const auto isMissing = [&](const Component* part) { return !part || !part->Object().IsWithin(card); };
    if (!button) button = card.Get<Button>();
    if (isMissing(iconImage)) iconImage = FindByName(card.GetAllInChildren<Image>(), "Icon");
    if (isMissing(iconModelView)) iconModelView = nullptr;
    // Scaling the icon alone would leave the rest of the card behind, so the whole card takes its
    // place.
    if (!scaleTarget || (iconImage && scaleTarget == &iconImage->Object())) scaleTarget = card;

    std::vector<Label*> labels = card.GetAllInChildren<Label>();
    if (isMissing(nameText)) nameText = FindByName(labels, "NameText");
    if (isMissing(priceText)) {
        // The name label leaves the list so that the last fallback cannot choose it for the price.
        // The attempts run from the exact name, through the first label in "StatsPanel", to
        // whichever label remains first.
        std::erase(labels, nameText.Get());
        priceText = FindByName(labels, "PriceText");
        if (SceneObject* panel = card.FindDeep("StatsPanel"); panel && !priceText)
            priceText = panel->GetInChildren<Label>();
        if (!priceText && !labels.empty()) priceText = labels.front();
    }
    FindPreviewParts();

    if (button && !button->TargetGraphic) {
        Image& ground = card.GetOrAdd<Image>();
        // The button needs a graphic to receive taps, so even a card without a visible background
        // gets one, fully transparent.
        ground.Tint = ensureVisibleCardBackground ? cardBackgroundColor : Color::White.WithAlpha(0);
        ground.TakesHits = true;
        button->TargetGraphic = ground;
    }
}

void BattleCharacterButton::ApplyStandardLayout() {
    const auto place = [](const Component* part, Vec2 position, Vec2 size) {
        if (!part) return;
        part->Object().Centre(position, size);
        part->Object().Scale = {1, 1};
    };
    place(this, {}, cardSize);
    place(iconImage, iconPosition, iconSize);
    place(priceText, statsPosition, statsSize);
    place(nameText, namePosition, nameSize);
    if (iconImage) {
        iconImage->Fit = ImageFit::KeepAspect;
        iconImage->TakesHits = false;
    }
    // The text may be nested, so it is the card's direct child holding it that moves to the front.
    // The name is handled last and ends up on top.
    for (const Label* text : {priceText.Get(), nameText.Get()})
        for (SceneObject* branch : Object().Children())
            if (text && text->Object().IsWithin(*branch)) branch->BringToFront();
}

const BattleCharacterData* BattleCharacterButton::Character() const {
    const BattleCharacterDatabase* database = BattleCharacterDatabase::Find();
    return database ? database->GetCharacterOrNull(characterId) : nullptr;
}

bool BattleCharacterButton::IsSelected() const {
    return Selection::Instance && Selection::Instance->SelectedCharacterId() == characterId;
}

// The service has the final word when it exists. Before that, only characters free by their own
// data count as unlocked.
bool BattleCharacterButton::IsUnlocked(const BattleCharacterData& row) const {
    if (Selection::Instance) return Selection::Instance->IsUnlocked(characterId);
    return row.IsStarterFree || row.UnlockType == CharacterUnlockType::Default;
}

// The selected card owns the preview. With nothing selected, each card with the automatic option
// may claim it, and the last one to refresh wins.
bool BattleCharacterButton::OwnsPreview() const {
    return IsSelected() || (autoUseThisCharacterAsPreviewIfNothingSelected && !Selection::Selected());
}

// A purchase error comes before everything else, then the state of an unlocked card, then the
// price. A locked card priced 500 shows "Buy" with the gold price below it, and one priced 0 shows
// "Free".
std::string BattleCharacterButton::ActionLine(const BattleCharacterData& row) const {
    using namespace CharacterCardTexts;
    if (!transientStatusMessage.empty()) return transientStatusMessage;
    if (IsUnlocked(row))
        return IsSelected() ? TextOr("battle.character.selected", "Selected")
                            : TextOr("battle.character.select", "Select");
    const int price = Selection::Instance ? Selection::Instance->GetUnlockPrice(characterId) : row.PriceAmount;
    if (price <= 0) return Emphasised(TextOr("battle.character.free", "Free"), statsPriceColor);
    return TextOr("battle.character.buy", "Buy") + "\n" + Emphasised(GoldPrice(price), statsPriceColor);
}

std::string BattleCharacterButton::PreviewPriceLine(const BattleCharacterData& row) const {
    using namespace CharacterCardTexts;
    if (!transientStatusMessage.empty()) return transientStatusMessage;
    if (IsUnlocked(row)) return TextOr("battle.character.unlocked", "Unlocked");
    if (Selection::Instance) {
        const int price = Selection::Instance->GetUnlockPrice(characterId);
        return price > 0 ? Emphasised(GoldPrice(price), statsPriceColor) : TextOr("battle.character.free", "Free");
    }
    // Without the service the row's own currency and amount are used. A row with no currency or no
    // positive amount has no price to show, so it reads "Locked" and not "Free".
    if (row.PriceCurrency == CharacterPriceCurrencyType::None || row.PriceAmount <= 0) return "Locked";
    const bool inGold = row.PriceCurrency == CharacterPriceCurrencyType::IxAltin;
    return Emphasised(fmt::format("{} {}", row.PriceAmount, inGold ? GoldName() : "Ix Ametist"), statsPriceColor);
}

void BattleCharacterButton::Refresh() {
    const BattleCharacterData* row = Character();
    // Both flags are false when the id has no row, so such a card shows the disabled root alone.
    const bool selected = row && IsSelected(), locked = row && !IsUnlocked(*row);

    if (ensureVisibleCardBackground)
        Object().GetOrAdd<Image>().Tint = selected ? selectedCardBackgroundColor : cardBackgroundColor;
    if (iconImage) {
        const Sprite sprite = row ? CharacterLook::Of(*row, ModelContext::Profile).Picture : Sprite();
        BattleCharacterModelView::Link(iconModelView, *iconImage).ShowOrSprite(row, ModelContext::Profile, sprite);
    }
    if (nameText) {
        CharacterCardTexts::ApplyNameStyle(*nameText);
        nameText->Text = row ? EscapeRichText(row->LocalizedDisplayName()) : "N/A";
    }
    if (priceText) {
        const auto backdrop = useStatsBackdrop ? std::optional(statsBackdropColor) : std::nullopt;
        CharacterCardTexts::ApplyStatsStyle(*priceText, statsTextColor);
        priceText->Text = row ? CharacterCardTexts::Summary(row->Stats, backdrop) + "\n" + ActionLine(*row) : "";
    }
    SetActive(lockedRoot, locked);
    SetActive(selectedRoot, selected);
    SetActive(disabledRoot, !row);
    // Locked cards stay tappable by default, because the tap is what buys them.
    if (button) button->Interactable = row && (!locked || interactableWhenLocked);
    if (OwnsPreview()) UpdatePreviewWindow();
    ApplyHighlight();
}

/// For when the card's texts have changed: the preview follows if it may be showing this card.
void BattleCharacterButton::RefreshTexts() {
    Refresh();
    if (!ownerCarousel || ownerCarousel->CenteredButton() == this) UpdatePreviewWindow();
}

void BattleCharacterButton::ApplyHighlight() {
    if (scaleTarget) scaleTarget->Scale = isHighlighted ? highlightedScale : normalScale;
    // Hiding the statistics applies only inside a carousel. A card standing alone is never
    // highlighted by one and would otherwise not show its price.
    SetActive(priceText, isHighlighted || !ownerCarousel || !showStatsOnlyWhenHighlighted);
}

// The carousel calls this for its cards on every frame. With the default option the centred card
// therefore rewrites the preview each frame, so that path should stay cheap.
void BattleCharacterButton::SetHighlighted(bool highlighted) {
    isHighlighted = highlighted;
    ApplyHighlight();
    if (highlighted && updatePreviewWhenHighlighted) UpdatePreviewWindow();
}

void BattleCharacterButton::SetOwnerCarousel(BattleCharacterCircularCarousel* carousel) {
    ownerCarousel = carousel;
    ApplyHighlight();
}

void BattleCharacterButton::SetCharacterId(std::string id, bool refresh) {
    characterId = std::move(id);
    // Without the refresh, the card goes on showing the previous character until something else
    // redraws it.
    if (refresh) Refresh();
}

void BattleCharacterButton::UpdatePreviewWindow() {
    if (const BattleCharacterData* row = Character()) ShowPreview(*row, PreviewPriceLine(*row), statsTextColor);
}

void BattleCharacterButton::OnClick() {
    if (ownerCarousel)
        ownerCarousel->FocusButton(this, selectCharacterOnClick);
    else if (selectCharacterOnClick)
        SelectDirectly();
    else
        UpdatePreviewWindow();
}

// Returns true only if the service accepted the selection. An unknown id ends at once, and a
// missing service is logged but shows the player no message.
bool BattleCharacterButton::SelectDirectly() {
    if (!Character()) return false;

    bool selected = false;
    if (Selection* selection = Selection::Instance) {
        // Read before the attempt, so that an error quotes the price that applied when the card
        // was tapped.
        const int price = selection->GetUnlockPrice(characterId);
        const bool affordable = selection->CanAffordCharacter(characterId);
        selected = affordable && selection->SelectOrPurchaseCharacter(characterId);
        if (!selected) ShowPurchaseError(price);
        if (!selected && affordable)
            Log::Info("[BattleCharacterButton] Character locked or not enough currency: {}", characterId);
    } else {
        Log::Warning(
            "[BattleCharacterButton] Cannot select character before BattleCharacterSelectionService is ready: {}",
            characterId);
    }
    // All cards are redrawn because the one selected before must lose its seal.
    RefreshAllCards();
    // The refresh above may have let the selected card write to the preview. Writing again here
    // keeps the tapped card and its error message in view after a failed purchase.
    UpdatePreviewWindow();
    return selected;
}

void BattleCharacterButton::ShowPurchaseError(int price) {
    // A setting of 0 still shows the message for half a second. The unscaled clock keeps that time
    // independent of the game's speed.
    const float seconds = std::max(0.5f, purchaseErrorMessageSeconds);
    transientStatusMessage = CharacterCardTexts::PurchaseError(price);
    transientStatusUntil = Time::UnscaledNow() + seconds;
    PurchaseToast::Show(Object(), transientStatusMessage, seconds, std::max(0.05f, purchaseErrorFadeSeconds));
}

} // namespace Tavelorin::DadaradAdid
