/*
 * Finds the scene's main canvas, and finds or creates below it the root that holds the left menu.
 */
#include "shell/CentralPointLayout.h"

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid::CentralPointLayout {

Canvas* ResolveMainCanvas() {
    // The lowest rank wins, and the first canvas found wins among equals, so "DoorCanvas" is taken
    // only when no other exists.
    const auto rank = [](const Canvas* canvas) {
        return canvas->Name() == "Canvas" ? 0 : canvas->Name() != "DoorCanvas" ? 1 : 2;
    };
    const std::vector<Canvas*> canvases = Canvas::AllOfScene(Search::WithInactive);
    return canvases.empty() ? nullptr : std::ranges::min(canvases, {}, rank);
}

SceneObject* ResolveLeftMenuRoot(Canvas* canvas) {
    if (!canvas) canvas = ResolveMainCanvas();
    if (!canvas) return nullptr;

    SceneObject* root = canvas->Object().Find(LeftMenuRootName);
    if (!root) root = &canvas->Object().CreateChild(std::string(LeftMenuRootName));
    // Done on each call, so a root that was already in the scene is moved to the corner too.
    SetTopLeft(*root, {}, {});
    return root;
}

void SetTopLeft(SceneObject& object, Vec2 position, Vec2 size) { object.Place(Align::TopLeft, position, size); }

} // namespace Tavelorin::DadaradAdid::CentralPointLayout
