/*
 * Styles text lines and switches fighters between their two forms. A model view and a sprite share
 * one image object, and only one of them should show at a time: ShowFighter tries the model and
 * falls back to ShowFighterSprite, which hides the model again.
 */
#include "duel/screen/DuelWidgets.h"

#include "characters/BattleCharacterData.h"
#include "characters/BattleCharacterModelView.h"

namespace Tavelorin::DadaradAdid {
namespace {

void KeepToOneLine(Label& label) {
    label.Alignment = Align::Centre;
    label.Wrap = false;
    label.Overflow = TextOverflow::Ellipsis;
    label.TakesHits = false;
}

// Sets the sign and keeps the size of the scale, so repeating a call with the same flag does not
// turn the image back.
void ApplyImageFlip(Image& image, bool flipX) {
    float& scale = image.Object().Scale.X;
    scale = flipX ? -std::abs(scale) : std::abs(scale);
}

} // namespace

Label& AddLine(SceneObject& parent, std::string name, std::string text, const Label* fontSource) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), 18);
    KeepToOneLine(label);
    if (fontSource) label.Typeface = fontSource->Typeface;
    return label;
}

void Apply(const Placement& placement, SceneObject& object) {
    object.Place(placement.Anchor, placement.Pivot, placement.Position, placement.Size);
}

void Apply(const TextPlacement& placement, Label* label) {
    if (!label) return;
    Apply(placement.Place, label->Object());
    label->FontSize = placement.FontSize;
    if (placement.MinFontSize > 0) label->FitBetween(placement.MinFontSize, placement.FontSize);
    KeepToOneLine(*label);
}

void ShowFighter(Image& image, const BattleCharacterData* character, bool flipModel, bool flipSprite) {
    // A null character skips the model and passes on an empty sprite, which switches the image
    // off. The view is added even if it then has nothing to show.
    if (!character ||
        !image.Object().GetOrAdd<BattleCharacterModelView>().Show(character, ModelContext::Battle, flipModel))
        return ShowFighterSprite(image, character ? character->CombatSprite() : Sprite(), flipSprite);
    image.SetEnabled(false);
    image.TakesHits = false;
    // The model has been told its own flip, so a mirrored scale left by an earlier sprite must not
    // be added to it.
    ApplyImageFlip(image, false);
}

void ShowFighterSprite(Image& image, Sprite sprite, bool flipX) {
    if (auto* model = image.Object().Get<BattleCharacterModelView>()) model->Hide();
    image.Picture = std::move(sprite);
    image.Fit = ImageFit::KeepAspect;
    // An enabled image without a picture would show as a blank rectangle.
    image.SetEnabled(static_cast<bool>(image.Picture));
    ApplyImageFlip(image, flipX);
}

bool PlayFighterAction(const Image* image, bool isAttack) {
    auto* model = image ? image->Object().Get<BattleCharacterModelView>() : nullptr;
    return model && (isAttack ? model->PlayAttackAnimation() : model->PlayHitAnimation());
}

} // namespace Tavelorin::DadaradAdid
