/*
 * Puts a character's model on screen for a given context and plays its idle, attack and hit
 * animations. Show works out the character's look and tries its template, which loads at once, and
 * then its address key, which loads in the background; both ways end in SetModel, which starts the
 * idle animation and applies the pose. OnLateUpdate drives the rest each frame: it picks up a
 * finished load, advances the clip, ends an action and refreshes the picture. Sources that failed
 * are remembered and not tried again.
 */
#include "characters/BattleCharacterModelView.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Shortest time for an action whose length is not taken from a clip. It keeps the duration above
// zero, since Moved divides by it.
constexpr float MinActionSeconds = 0.05f;

} // namespace

BattleCharacterModelView& BattleCharacterModelView::Link(Ref<BattleCharacterModelView>& link, Image& image) {
    if (!link) link = image.Object().GetOrAdd<BattleCharacterModelView>();
    if (!link->fallbackImage) link->fallbackImage = image;
    return *link;
}

bool BattleCharacterModelView::Show(const BattleCharacterData* data, ModelContext modelContext, bool flipX) {
    context = modelContext;
    mirrorX = flipX;
    // Set together with the context and the mirroring before anything loads, because the steps
    // below read all three.
    look = data ? CharacterLook::Of(*data, context) : CharacterLook();
    if (!ShowTemplate() && !ShowKey()) {
        Hide();
        return false;
    }
    // Needed even if the model was already there, as the mirroring, skin or context may differ.
    // While a key is still loading there is no model yet, and SetModel applies the pose later.
    if (HasModel()) ApplyPose();
    if (Image* image = FallbackImage(); image && hideFallbackImageWhenModelIsShown) image->SetEnabled(false);
    return true;
}

void BattleCharacterModelView::ShowOrSprite(const BattleCharacterData* data, ModelContext modelContext,
                                            const Sprite& sprite) {
    if (!Show(data, modelContext)) ShowSprite(sprite);
}

void BattleCharacterModelView::Hide() {
    Clear();
    look = {};
}

bool BattleCharacterModelView::ShowTemplate() {
    if (IsBlank(look.Template) || failedSources.contains(look.Template)) return false;
    // The same template again keeps the model and its running animation instead of starting over.
    if (look.Template == currentTemplate) return true;

    // Loaded before the old model is cleared. If it fails, ShowKey can still keep a model that
    // came from the look's key.
    auto source = LoadModel(look.Template);
    if (!source) {
        failedSources.insert(look.Template);
        return false;
    }
    Clear();
    // Set after Clear, which empties both source names.
    currentTemplate = look.Template;
    SetModel(std::move(source));
    return true;
}

bool BattleCharacterModelView::ShowKey() {
    if (IsBlank(look.Key) || failedSources.contains(look.Key)) return false;
    if (look.Key == currentAddressKey) return true;
    // Not recorded as a failure, so the key is tried again on the next call.
    if (!AssetCatalogue::Contains(look.Key)) return false;

    Clear();
    currentAddressKey = look.Key;
    load = AssetCatalogue::Load(look.Key);
    return true;
}

void BattleCharacterModelView::FinishLoad() {
    std::string error = load->Error();
    // A load that succeeds can still fail to parse; both cases leave their reason in the same
    // error text.
    auto source = load->Succeeded() ? ParseModel(load->Result(), error) : nullptr;
    load.reset();
    if (source) return SetModel(std::move(source));

    Log::Warning("[BattleCharacterModelView] Could not load '{}' ({}). Falling back to local model.", currentAddressKey,
                 Trim(error));
    failedSources.insert(currentAddressKey);
    // Has to precede Hide, which resets the look and with it this picture.
    ShowSprite(look.Picture);
    Hide();
}

void BattleCharacterModelView::SetModel(std::shared_ptr<const Model> source) {
    // No pose has a scale of zero, so the first one is always applied and measured.
    model = {.Source = std::move(source), .Scale = {}};
    ApplyIdleAnimation();
    ApplyPose();
}

void BattleCharacterModelView::ApplyPose() {
    pose = poses.Of(model.Source->Name, context);
    // The turn is mirrored with the model, or an opponent would turn its back on the player.
    if (mirrorX) pose.EulerAngles = {pose.EulerAngles.X, -pose.EulerAngles.Y, -pose.EulerAngles.Z};
    const Vec3 position = modelLocalPosition + pose.Position, angles = modelLocalEulerAngles + pose.EulerAngles;
    Vec3 scale = modelLocalScale;
    // Negating the absolute value mirrors the model even if its configured scale is already
    // negative: both 1 and -1 give -1.
    if (mirrorX) scale.X = -std::abs(scale.X);

    // The bounds are measured anew only when the placement changed.
    if (position != model.Position || angles != model.EulerAngles || scale != model.Scale) {
        model.Position = position;
        model.EulerAngles = angles;
        model.Scale = scale;
        bounds = model.RestBounds().value_or(Bounds{position + renderLookAtOffset, {0.5f, 0.5f, 0.5f}});
        // A model of almost no size has no useful centre, so the camera aims at the configured
        // point above its position instead.
        if (bounds.HalfSize.Length() <= 0.005f) bounds.Centre = position + renderLookAtOffset;
    }
    model.Skin = look.Skin;
    // Catches a change of context on a model that stays. Going from lobby to a paused battle, the
    // clip is playing while it should be paused, so both sides are true and the idle is reset. A
    // running action is left to finish.
    if (!action && model.Animation.Playing == IsPaused()) ApplyIdleAnimation();
    EnsurePicture();
    UpdatePicture();
}

// Leaves the look alone, because ShowTemplate and ShowKey go on reading it after this call. Hide
// is what drops it.
void BattleCharacterModelView::Clear() {
    currentTemplate.clear();
    currentAddressKey.clear();
    load.reset();
    action.reset();
    model = {};
    HidePicture();
}

Image* BattleCharacterModelView::FallbackImage() const {
    return fallbackImage ? fallbackImage.Get() : Object().Get<Image>();
}

void BattleCharacterModelView::ShowSprite(const Sprite& sprite) {
    Image* image = FallbackImage();
    if (!image) return;
    image->Picture = sprite;
    // An empty sprite also makes the image transparent, and a real one makes it opaque again.
    image->Tint.A = sprite ? 1 : 0;
    image->SetEnabled(static_cast<bool>(sprite));
}

void BattleCharacterModelView::ApplyIdleAnimation() {
    // The controller's idle clip comes first; the row's own is used if there is no controller or
    // the model lacks that clip.
    const Model::Clip* clip = look.Controller ? model.Source->FindClip(look.Controller->IdleClip) : nullptr;
    if (!clip) clip = model.Source->FindClip(look.IdleClip);
    model.Animation = {.Clip = clip, .Looping = true, .Playing = clip && !IsPaused()};

    if (model.Animation.Playing)
        Log::Info("[BattleCharacterModelView] Playing native animation clip '{}' for {} {}. Avatar=None", clip->Name,
                  look.CharacterId, ContextName(context));
    else if (!clip && warnedOfMissingClip.emplace(look.CharacterId, context).second)
        Log::Warning("[BattleCharacterModelView] No animation clip found for {} {}. Assign the FBX idle clip in "
                     "BattleCharacterDatabase.",
                     look.CharacterId, ContextName(context));
}

bool BattleCharacterModelView::PlayAttackAnimation() {
    return PlayAction(look.AttackClip, attackTriggerName, fallbackAttackLunge);
}

bool BattleCharacterModelView::PlayHitAnimation() {
    // Negative, so the model moves back where an attack moves it forward.
    return PlayAction(look.HitClip, hitTriggerName, -fallbackHitRecoil);
}

// Tries the row's clip, then the clip behind the controller's trigger, and otherwise moves the
// model sideways. A new action replaces one that is still running.
bool BattleCharacterModelView::PlayAction(const std::string& clipName, const std::string& trigger, float lunge) {
    if (!HasModel()) return false;

    const Model::Clip* clip = model.Source->FindClip(clipName);
    if (clip) {
        // The idle returns after the clip or the delay, whichever is longer: with a delay of 0.55,
        // a clip of 0.3 seconds lasts 0.55 and one of 1.2 lasts 1.2.
        action = Action{.Duration = std::max(actionReturnDelay, clip->Length)};
    } else if (look.Controller && look.Controller->Triggers.contains(trigger)) {
        clip = model.Source->FindClip(look.Controller->Triggers.at(trigger));
        action = Action{.Duration = std::max(MinActionSeconds, actionReturnDelay)};
    }
    if (clip)
        model.Animation = {.Clip = clip, .Playing = true};
    else
        action = Action{0, std::max(MinActionSeconds, fallbackActionPulseDuration), mirrorX ? -lunge : lunge};
    return clip != nullptr;
}

void BattleCharacterModelView::OnEnable() {
    // Disabling dropped any action, and with it the moment at which its clip would have given way
    // to the idle.
    if (HasModel()) ApplyIdleAnimation();
}

void BattleCharacterModelView::OnDisable() { action.reset(); }

void BattleCharacterModelView::OnLateUpdate() {
    // Comes before the check for a model, since it may supply one or, on failure, leave the view
    // empty.
    if (load && load->IsDone()) FinishLoad();
    if (!HasModel()) return;

    model.Animation.Advance(Time::Delta());
    if (action && (action->Elapsed += Time::Delta()) >= action->Duration) {
        action.reset();
        ApplyIdleAnimation();
    }
    UpdatePicture();
}

/// The model with its lunge, bob and sway. The camera stays framed on the pose, or it would follow them.
ModelInstance BattleCharacterModelView::Moved() const {
    // The offsets go onto a copy, so they don't add up from frame to frame.
    ModelInstance moved = model;
    // Out and back in one action: with a duration of 0.22 and a lunge of 0.08, the offset is 0.08
    // at 0.11 seconds, 0.04 at 0.165 and zero at the end.
    if (action) moved.Position.X += action->Lunge * PingPong(2 * action->Elapsed / action->Duration, 1);
    if (animatePreviewFallback && !model.Animation.Playing && !IsPaused()) {
        // The lower limit keeps the model moving even at a speed of zero.
        const float phase = Time::Now() * std::max(0.1f, fallbackAnimationSpeed);
        moved.Position.Y += fallbackBobAmount * std::sin(1.7f * phase);
        moved.EulerAngles.Y += fallbackSwayDegrees * std::sin(phase);
    }
    return moved;
}

} // namespace Tavelorin::DadaradAdid
