/*
 * Maps the world to the screen and paints what the camera sees. `View` gives the visible box,
 * `WorldToScreen` takes its offset from that box, and `Paint` combines the result with the
 * transform of each enabled graphic.
 */
#include "engine/world/Camera.h"

#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/world/WorldGraphic.h"

namespace Tavelorin {

void Camera::OnDisable() {
    // A camera enabled later may already have taken over, and must then stay the main one.
    if (main == this) main = nullptr;
}

Box Camera::View() const {
    // On a 1920 x 1080 screen a size of 5 shows about 17.8 x 10 units.
    return Box::Around(Object().WorldPosition(), Screen::Size() * (2 * OrthographicSize / Screen::Height()));
}

Affine Camera::WorldToScreen() const {
    const float pixelsPerUnit = Screen::Height() / (2 * OrthographicSize);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -View().Min * pixelsPerUnit};
}

void Camera::Paint(Painter& painter) const {
    painter.ToScreen = {};
    painter.Fill(Screen::Bounds(), Background.WithAlpha(1));

    std::vector<WorldGraphic*> graphics = Scenes::FindAll<WorldGraphic>();
    std::ranges::stable_sort(graphics, {}, &WorldGraphic::SortingOrder);
    const Affine worldToScreen = WorldToScreen();
    for (const WorldGraphic* graphic : graphics) {
        if (!graphic->IsEnabled()) continue;
        painter.ToScreen = worldToScreen * graphic->Object().LocalToWorld();
        painter.Ambient = graphic->Object().IsAmbient();
        graphic->Paint(painter);
    }
    painter.Ambient = false;
}

} // namespace Tavelorin
