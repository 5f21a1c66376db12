#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// Shows the graphics under its object. An outermost canvas covers the screen, scaled as its `ScreenFit` fields say.
class Canvas final : public ScreenFit {
public:
    /// Higher is drawn later and hit first. Of two canvases with one order, the later in the scene is on top.
    int SortingOrder = 0;
    /// A nested canvas is drawn in its place among its parent's children, unless this gives it its own order.
    bool OverrideSorting = false;
    /// Whether the graphics on this canvas can be hit at all.
    bool TakesHits = true;

    /// The first outermost canvas of the current scene. Never a kept-alive one: a screen built there would leak into
    /// every later scene.
    static Canvas* OfScene(Search search = Search::ActiveOnly);
    static std::vector<Canvas*> AllOfScene(Search search = Search::ActiveOnly);
    /// The outermost canvas above or on `object`.
    static Canvas* RootOf(const SceneObject& object);
};

/// Passes opacity, hits and interactability down to everything under its object.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool BlocksHits = true;
    bool Interactable = true;
};

/// Cuts everything under its object, and the hits on it, to the object's rectangle.
class ClipRect final : public Component {};

} // namespace Tavelorin
