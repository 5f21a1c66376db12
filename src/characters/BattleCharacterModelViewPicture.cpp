// The two ways in which a model reaches the screen.

#include "characters/BattleCharacterModelView.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float MinTextureSide = 128;
constexpr float MinCameraDistance = 0.1f;
constexpr Vec3 LightAngles{38, -30, 0};
/// In the world the picture is this much larger than the model at rest, to leave room for its actions.
constexpr float WorldPictureMargin = 1.25f;

} // namespace

void BattleCharacterModelView::EnsurePicture() {
    const Vec2 size = Max(renderTextureSize, Vec2::All(MinTextureSide));
    if (!picture || picture->Size() != size) picture = std::make_shared<ModelPicture>(ToInt(size.X), ToInt(size.Y));
    HidePicture();

    if (renderModelToUiTexture) {
        if (!rawImage) rawImage = Object().CreateChild("CharacterModelRawImage").Add<RawImage>();
        rawImage->TakesHits = false;
        rawImage->Source = picture;
        rawImage->SetEnabled(true);
        rawImage->Object().BringToFront();
    } else {
        if (!modelRoot) modelRoot = SceneObject::Create(Name() + "_3DModelRoot");
        SpriteRenderer& figure = modelRoot->GetOrAdd<SpriteRenderer>();
        figure.Picture = Sprite::Whole(picture);
        figure.SetEnabled(true);
        PlaceAtAnchor();
    }
}

void BattleCharacterModelView::HidePicture() {
    if (rawImage) rawImage->SetEnabled(false);
    if (modelRoot) modelRoot->Get<SpriteRenderer>()->SetEnabled(false);
}

void BattleCharacterModelView::OnDestroy() {
    if (modelRoot) modelRoot->Destroy();
}

void BattleCharacterModelView::UpdatePicture() {
    if (renderModelToUiTexture ? !rawImage : !modelRoot) EnsurePicture();
    // Shown smaller than it is drawn, the picture blends its own edges, and smoothing them would cost more than the
    // rest of the screen.
    if (renderModelToUiTexture) picture->SetSmoothed(rawImage->Object().WorldBounds().Height() >= picture->Size().Y);
    const float aspect = picture->Size().X / picture->Size().Y;
    picture->SetShot({Moved(),
                      renderModelToUiTexture ? FrameInImage(aspect) : FrameInWorld(aspect),
                      {LightAngles, previewLightColor, previewLightIntensity},
                      renderBackgroundColor});
}

ModelCamera BattleCharacterModelView::FrameInImage(float aspect) {
    SceneObject& frame = rawImage->Object();
    frame.Anchor(Align::Bottom, Align::Top);
    frame.Size = {Object().Height() * aspect, 0};
    // A screen mirrors its image for the sprite's sake. The model is mirrored already and must not be turned back.
    frame.Scale.X = Object().Scale.X < 0 ? -1 : 1;

    const float paddings[] = {profileRenderFitPadding, lobbyRenderFitPadding, battleRenderFitPadding};
    return PreviewFraming{renderCameraPosition, renderFieldOfView, aspect, paddings[static_cast<int>(context)],
                          pose.VerticalFrameOffset}
        .Frame(bounds);
}

/// The picture is centred on the model's root and keeps the model's true size; the distance sets the perspective.
ModelCamera BattleCharacterModelView::FrameInWorld(float aspect) {
    if (followRectTransform) PlaceAtAnchor();
    const float reach = bounds.Centre.Length() + bounds.HalfSize.Length();
    const float halfHeight = WorldPictureMargin * reach / std::min(aspect, 1.f);
    modelRoot->Get<SpriteRenderer>()->Size = Vec2(aspect, 1) * 2 * halfHeight;

    const float distance = std::max(MinCameraDistance, std::max(MinCameraDistance, cameraDistance) + worldOffset.Z);
    return {{0, 0, -distance}, {}, 2 * Degrees(std::atan(halfHeight / distance))};
}

void BattleCharacterModelView::PlaceAtAnchor() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (const Camera* camera = targetCamera ? targetCamera.Get() : Scenes::Find<Camera>())
        modelRoot->Position = camera->ScreenToWorld(Object().WorldPosition()) + Vec2(worldOffset.X, worldOffset.Y);
}

} // namespace Tavelorin::DadaradAdid
