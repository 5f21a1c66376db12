#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {

class Painter;

/// An orthographic view of the world, centred on its object. It fills the screen, under every canvas.
class Camera final : public Component {
public:
    /// Half the visible height in world units. The width follows the screen's shape.
    float OrthographicSize = 5;
    Color Background = Color::Black;

    /// The camera that was enabled last, or none.
    static Camera* Main() { return main; }

    /// The part of the world that shows.
    Box View() const;
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return WorldToScreen().Inverse().Point(screenPoint); }

    /// The background, then every enabled `WorldGraphic`.
    void Paint(Painter& painter) const;

private:
    void OnEnable() override { main = this; }
    void OnDisable() override;

    static inline Ref<Camera> main;
};

} // namespace Tavelorin
