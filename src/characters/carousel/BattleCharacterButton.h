#pragma once

#include "characters/carousel/CharacterPreviewLinks.h"
#include "engine/ui/Control.h"

namespace Tavelorin::DadaradAdid {

class BattleCharacterCircularCarousel;

/// One character's card. A tap selects the character, buying it first when it is locked. It works alone or in a
/// carousel, which then owns its place and highlight and receives its taps.
class BattleCharacterButton : public Component, public CharacterPreviewLinks {
public:
    std::string characterId;

    // Unset parts are found under the card: "Icon", "NameText" and "PriceText".
    Ref<Button> button;
    Ref<Image> iconImage;
    Ref<BattleCharacterModelView> iconModelView;
    Ref<Label> nameText;
    /// The statistics, with the card's action as their last line.
    Ref<Label> priceText;
    Ref<SceneObject> lockedRoot, selectedRoot, disabledRoot;
    /// What the highlight scales: the card itself unless set, and never the icon.
    Ref<SceneObject> scaleTarget;

    bool applyStandardCardLayout = true;
    Vec2 cardSize{300, 450};
    Vec2 iconPosition{0, 34}, iconSize{245, 275};
    Vec2 namePosition{0, 188}, nameSize{260, 46};
    Vec2 statsPosition{0, -165}, statsSize{260, 116};
    bool showStatsOnlyWhenHighlighted = true;
    bool useStatsBackdrop = false;
    Color statsBackdropColor{0.06f, 0.055f, 0.045f, 0.78f};
    Color statsTextColor{1, 0.92f, 0.68f};
    Color statsPriceColor{1, 0.78f, 0.18f};
    bool ensureVisibleCardBackground = true;
    Color cardBackgroundColor{0.08f, 0.1f, 0.13f, 0.86f};
    Color selectedCardBackgroundColor{0.18f, 0.13f, 0.04f, 0.92f};
    Vec2 normalScale{1, 1}, highlightedScale{1.12f, 1.12f};

    bool refreshOnEnable = true;
    bool autoBindClick = true;
    bool interactableWhenLocked = true;
    bool updatePreviewOnEnable = true;
    bool updatePreviewWhenHighlighted = true;
    bool selectCharacterOnClick = true;
    bool autoUseThisCharacterAsPreviewIfNothingSelected = true;
    float purchaseErrorMessageSeconds = 2;
    float purchaseErrorFadeSeconds = 0.45f;

    const std::string& CharacterId() const { return characterId; }

    void Refresh();
    void OnClick();
    /// Selects the character, or buys and selects it. A failed purchase shows its reason.
    bool SelectDirectly();
    void SetHighlighted(bool highlighted);
    void SetOwnerCarousel(BattleCharacterCircularCarousel* carousel);
    void SetCharacterId(std::string id, bool refresh = true);
    void UpdatePreviewWindow();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void FindParts();
    void ApplyStandardLayout();
    void ApplyHighlight();
    void RefreshTexts();
    void ShowPurchaseError(int price);

    const BattleCharacterData* Character() const;
    bool IsSelected() const;
    bool IsUnlocked(const BattleCharacterData& row) const;
    bool OwnsPreview() const;
    std::string ActionLine(const BattleCharacterData& row) const;
    std::string PreviewPriceLine(const BattleCharacterData& row) const;

    Ref<BattleCharacterCircularCarousel> ownerCarousel;
    bool isHighlighted = false;
    /// A purchase error, shown in place of the action until the unscaled clock reaches `transientStatusUntil`.
    std::string transientStatusMessage;
    float transientStatusUntil = 0;
};

} // namespace Tavelorin::DadaradAdid
