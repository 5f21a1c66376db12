/*
 * Finds canvases, either by searching the scene for outermost ones that are not kept alive, or by
 * climbing from an object through its parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scenes.h"

namespace Tavelorin {

std::vector<Canvas*> Canvas::AllOfScene(Search search) {
    std::vector<Canvas*> canvases = Scenes::FindAll<Canvas>(search);
    std::erase_if(canvases,
                  [](Canvas* canvas) { return canvas->Object().IsKeptAlive() || !canvas->Object().ScreenRoot(); });
    return canvases;
}

Canvas* Canvas::OfScene(Search search) {
    const std::vector<Canvas*> canvases = AllOfScene(search);
    return canvases.empty() ? nullptr : canvases.front();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // The first object with a `ScreenRoot` ends the climb; canvases below it are passed over.
    if (object.ScreenRoot()) return object.Get<Canvas>();
    return object.Parent() ? RootOf(*object.Parent()) : nullptr;
}

} // namespace Tavelorin
