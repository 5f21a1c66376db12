#pragma once

#include "characters/preview/ModelPoses.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/ui/Image.h"

#include <set>

namespace Tavelorin {
class Camera;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// Shows a character's model in place of the image on its object. The picture is as high as the object and keeps its
/// own proportions, so it may be wider.
class BattleCharacterModelView : public Component {
public:
    Vec3 modelLocalPosition;
    Vec3 modelLocalEulerAngles;
    Vec3 modelLocalScale{1, 1, 1};
    ModelPoses poses;
    /// The image on the same object, unless set.
    Ref<Image> fallbackImage;
    bool hideFallbackImageWhenModelIsShown = true;

    /// Off: the model stands in the world instead, under the canvases, at the point that lies behind the object.
    bool renderModelToUiTexture = true;
    bool followRectTransform = true;
    float cameraDistance = 6;
    Vec3 worldOffset;
    /// The main camera unless set.
    Ref<Camera> targetCamera;

    Vec2 renderTextureSize{512, 512};
    Color renderBackgroundColor = Color::Clear;
    Vec3 renderCameraPosition{0, 1.2f, -5.5f};
    /// Where the camera looks when the model has no size.
    Vec3 renderLookAtOffset{0, 1.05f, 0};
    float renderFieldOfView = 28;
    float profileRenderFitPadding = 1.06f;
    float lobbyRenderFitPadding = 1.08f;
    float battleRenderFitPadding = 1.06f;
    float previewLightIntensity = 0.95f;
    Color previewLightColor{0.98f, 0.96f, 0.9f};

    /// Bobs and sways a model that has no animation.
    bool animatePreviewFallback = false;
    float fallbackSwayDegrees = 6;
    float fallbackBobAmount = 0.035f;
    float fallbackAnimationSpeed = 1.2f;
    bool pauseBattleAnimationsUntilAction = true;
    std::string attackTriggerName = "Attack";
    std::string hitTriggerName = "Hit";
    float actionReturnDelay = 0.55f;
    float fallbackActionPulseDuration = 0.22f;
    float fallbackAttackLunge = 0.08f;
    float fallbackHitRecoil = 0.06f;

    /// The view that serves `image`: `link` when that is set, or else the one on the image's object, added if need be.
    static BattleCharacterModelView& Link(Ref<BattleCharacterModelView>& link, Image& image);

    /// True when the model is shown or on its way. False leaves the view empty, for the caller to show a sprite. Should
    /// a model on its way fail to load, the view shows the row's sprite itself and from then on says false for it.
    bool Show(const BattleCharacterData* data, ModelContext modelContext, bool flipX = false);
    /// Shows the model, or else `sprite` on the image; without either, nothing.
    void ShowOrSprite(const BattleCharacterData* data, ModelContext modelContext, const Sprite& sprite);
    void Hide();
    bool HasModel() const { return model.Source != nullptr; }

    // True when a clip plays. False when there is no model, or it only twitches: the caller adds an effect of its own.
    bool PlayAttackAnimation();
    bool PlayHitAnimation();

private:
    struct Action {
        float Elapsed = 0;
        float Duration = 0;
        /// How far a model without a clip moves sideways and back.
        float Lunge = 0;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool ShowTemplate();
    bool ShowKey();
    void FinishLoad();
    void SetModel(std::shared_ptr<const Model> source);
    void ApplyPose();
    void Clear();
    Image* FallbackImage() const;
    void ShowSprite(const Sprite& sprite);

    bool IsPaused() const { return context == ModelContext::Battle && pauseBattleAnimationsUntilAction; }
    void ApplyIdleAnimation();
    bool PlayAction(const std::string& clipName, const std::string& trigger, float lunge);
    ModelInstance Moved() const;

    void EnsurePicture();
    void HidePicture();
    void UpdatePicture();
    ModelCamera FrameInImage(float aspect);
    ModelCamera FrameInWorld(float aspect);
    void PlaceAtAnchor();

    ModelContext context = ModelContext::Lobby;
    bool mirrorX = false;
    CharacterLook look;

    /// At most one of the two is set: where the shown or loading model comes from.
    std::string currentTemplate, currentAddressKey;
    /// Dropping it abandons the load, so a late result never replaces a newer model.
    std::optional<AssetOperation<std::string>> load;
    std::set<std::string> failedSources;
    std::set<std::pair<std::string, ModelContext>> warnedOfMissingClip;

    ModelInstance model;
    ModelPose pose;
    Bounds bounds;
    std::optional<Action> action;
    /// One of the two shows the picture.
    Ref<RawImage> rawImage;
    Ref<SceneObject> modelRoot;
    std::shared_ptr<ModelPicture> picture;
};

} // namespace Tavelorin::DadaradAdid
