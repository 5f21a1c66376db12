/*
 * Flattens the scene's canvases into one list of graphics in painting order, each with the
 * transform, clip, alpha and hit state that its ancestors give it. Each outermost canvas yields a
 * run of graphics, and a nested canvas that overrides sorting is set aside in `layers` to yield a
 * run of its own. `Collect` sorts the runs stably, so canvases of equal order stay in the order in
 * which they were visited. The lists are shared between calls, so one collection must finish
 * before the next begins.
 */
#include "engine/ui/Stage.h"

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Tavelorin {
namespace {

/// What an object hands down to its children.
struct Inherited {
    Affine ToScreen;
    Box Bounds;
    Box Clip;
    float Alpha = 1;
    bool TakesHits = true;
    bool Ambient = false;
};

/// A canvas with a sorting order of its own.
struct Layer {
    const Canvas* Source;
    Inherited FromParent;
};

std::vector<StagedGraphic> graphics;
std::vector<Layer> layers;

// A screen root starts a space of its own, while other objects are placed within the bounds handed
// down. Clip, alpha and hits carry over in both cases, and `Ambient` stays on for all descendants
// once set.
Inherited Descend(const SceneObject& object, const Inherited& parent) {
    Inherited own = parent;
    own.Ambient |= object.Ambient;
    if (object.ScreenRoot()) {
        own.ToScreen = object.LocalToWorld();
        own.Bounds = object.Bounds();
    } else {
        own.ToScreen = parent.ToScreen * object.MapInto(parent.Bounds);
        own.Bounds = object.BoundsIn(parent.Bounds);
    }
    return own;
}

/// Collects the graphics under `object`, and leaves the nested canvases that sort themselves in `layers`.
void Visit(const SceneObject& object, const Inherited& parent, const Canvas* layerCanvas) {
    Inherited own = Descend(object, parent);
    const Graphic* graphic = nullptr;
    bool clips = false;
    for (const auto& component : object.Components()) {
        const bool enabled = component->IsEnabled() && !component->IsRemoved();
        if (const Graphic* found = component->As<Graphic>()) {
            // An object contributes one graphic at most: the last enabled one wins.
            if (enabled) graphic = found;
        } else if (const CanvasGroup* group = component->As<CanvasGroup>(); group && enabled) {
            own.Alpha *= Clamp01(group->Alpha);
            own.TakesHits &= group->BlocksHits;
        } else if (const Canvas* canvas = component->As<Canvas>()) {
            // A disabled canvas hides its whole subtree, its own graphic included, as nothing is
            // added before this loop ends.
            if (!enabled) return;
            // Stores `parent` and not `own`, because the later visit applies this object's
            // components again; a group alpha of 0.5 would otherwise count twice. The comparison
            // with `layerCanvas` keeps that visit from putting the canvas off once more.
            if (canvas->OverrideSorting && canvas != layerCanvas) return layers.push_back({canvas, parent});
            own.TakesHits &= canvas->TakesHits;
        } else if (enabled && component->As<ClipRect>()) {
            clips = true;
        }
    }

    // Added before the children, so it lies under them, and before the clip narrows, so a
    // `ClipRect` does not cut its own object's graphic.
    if (graphic)
        graphics.push_back(
            {graphic, own.ToScreen, own.Bounds, own.Clip, own.Alpha, own.TakesHits && graphic->TakesHits, own.Ambient});
    // The clip is an upright box, so a rotated object clips to the box around it.
    if (clips) own.Clip = own.Clip.Intersection(own.ToScreen.Bounds(own.Bounds));
    for (int index = 0; index < object.ChildCount(); ++index)
        if (const SceneObject& child = object.Child(index); child.IsActiveInScene()) Visit(child, own, layerCanvas);
}

struct Run {
    int Order;
    std::size_t First;
    std::size_t End;
};

void VisitOutermostCanvases(const SceneObject& object, std::vector<Run>& runs) {
    if (!object.IsActiveInScene()) return;
    const Canvas* outermost = object.ScreenRoot() ? object.Get<Canvas>() : nullptr;
    if (!outermost) {
        for (int index = 0; index < object.ChildCount(); ++index) VisitOutermostCanvases(object.Child(index), runs);
        return;
    }

    layers.assign(1, {outermost, {.Clip = Screen::Bounds()}});
    // Goes by index because `Visit` may append to `layers` during the loop, which also picks up
    // canvases nested in nested ones.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        // A copy, since an append can move the storage under a reference.
        const Layer layer = layers[index];
        const std::size_t first = graphics.size();
        Visit(layer.Source->Object(), layer.FromParent, layer.Source);
        runs.push_back({layer.Source->SortingOrder, first, graphics.size()});
    }
}

} // namespace

std::span<const StagedGraphic> Stage::Collect() {
    graphics.clear();
    std::vector<Run> runs;
    for (const SceneObject* root : Scenes::Roots()) VisitOutermostCanvases(*root, runs);
    std::ranges::stable_sort(runs, {}, &Run::Order);

    static std::vector<StagedGraphic> sorted;
    sorted.clear();
    for (const Run& run : runs) sorted.insert(sorted.end(), graphics.begin() + run.First, graphics.begin() + run.End);
    return sorted;
}

void Stage::Paint(Painter& painter) {
    // A graphic's `Paint` must not call `Collect`, which would refill the list being walked here.
    for (const StagedGraphic& graphic : Collect()) {
        painter.Tint = graphic.Source->StateTint;
        painter.Tint.A *= graphic.Alpha;
        if (painter.Tint.A <= 0 || graphic.Clip.IsEmpty()) continue;
        painter.ToScreen = graphic.ToScreen;
        painter.Ambient = graphic.Ambient;
        painter.SetClip(graphic.Clip);
        // Clears the texture that the previous graphic may have left set.
        painter.UseTexture(nullptr);
        Guarded([&] { graphic.Source->Paint(painter, graphic.Bounds); });
    }
}

} // namespace Tavelorin
