#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {
class Button;
class Label;
class SpriteRenderer;
} // namespace Tavelorin

/// What the shared world is drawn with.
namespace Tavelorin::DadaradAdid::Clusters::ClusterVisuals {

/// The scale at which the world's pictures are drawn. Each is centred on its shape, with room around it for a shadow.
inline constexpr float PixelsPerUnit = 90;

/// A child that shows a picture of the folder "World". Depth grows away from the camera.
SpriteRenderer& AddShape(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, float depth);
/// Shows another picture, at that picture's own size.
void SetPicture(SpriteRenderer& shape, std::string_view picture);

/// A canvas of the current scene, or else a new one.
SceneObject& ResolveCanvas(int sortingOrderOfNew = 0);
/// A dark plate in a gold rim, with a bold caption that fills it.
Button& AddPlateButton(SceneObject& parent, std::string name, std::string labelName, std::string text, float fontSize);

} // namespace Tavelorin::DadaradAdid::Clusters::ClusterVisuals
