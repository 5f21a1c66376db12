/*
 * Sizes and places rectangles in two passes, widths before heights, because a height such as that
 * of wrapped text depends on the width. Controllers run from the root downwards, so a group
 * divides a rectangle that its ancestors have already set. Requests travel the other way:
 * `Layout::Measure` merges what an object's components ask for, and since groups are sources too,
 * it recurses through nested groups. `RebuildAll` arranges the controllers that registered
 * themselves on being enabled, `Rebuild` those it finds under one object.
 */
#include "engine/ui/Layout.h"

namespace Tavelorin {
namespace {

std::vector<LayoutController*> enabledControllers;

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

// Takes the list by value, so that sorting does not reorder the registered controllers.
void ArrangeAll(std::vector<LayoutController*> controllers) {
    // Parents first; on one object the fitter sets the size before the group shares it out.
    std::ranges::stable_sort(controllers, {}, [](LayoutController* controller) {
        // At depth 3 a fitter gets 6 and a group 7, while everything at depth 4 starts at 8.
        return DepthOf(controller->Object()) * 2 + (controller->As<LayoutGroup>() ? 1 : 0);
    });
    for (const int axis : {0, 1})
        for (LayoutController* controller : controllers) controller->Arrange(axis);
}

/// How far towards the right, or the bottom, an alignment moves content.
float Lean(Vec2 alignment, int axis) { return axis == 0 ? alignment.X : 1 - alignment.Y; }

} // namespace

SizeRequest Layout::Measure(const SceneObject& object, int axis) {
    // Starting from zero drops the negative values that mean no opinion. Requests of {0, 80, -1}
    // and {50, 60, 1} merge into {50, 80, 1}.
    SizeRequest wanted{0, 0, 0};
    for (const auto& component : object.Components()) {
        const LayoutSource* source = component->As<LayoutSource>();
        if (!source || !component->IsEnabled()) continue;
        const SizeRequest own = source->Measure(axis);
        wanted = {std::max(wanted.Min, own.Min), std::max(wanted.Preferred, own.Preferred),
                  std::max(wanted.Flexible, own.Flexible)};
    }
    // The hint comes after the merge because it replaces values, even with smaller ones; a 0
    // counts as a wish, a negative value does not.
    if (const LayoutHint* hint = object.Get<LayoutHint>(); hint && hint->IsEnabled()) {
        if (hint->Min[axis] >= 0) wanted.Min = hint->Min[axis];
        if (hint->Preferred[axis] >= 0) wanted.Preferred = hint->Preferred[axis];
        if (hint->Flexible[axis] >= 0) wanted.Flexible = hint->Flexible[axis];
    }
    // A hint can leave the minimum above the preferred size; with 100 and 80, both become 100.
    wanted.Preferred = std::max(wanted.Preferred, wanted.Min);
    return wanted;
}

void Layout::Rebuild(SceneObject& root) {
    auto controllers = root.GetAllInChildren<LayoutController>(Search::ActiveOnly);
    std::erase_if(controllers, [](LayoutController* controller) { return !controller->IsActiveAndEnabled(); });
    ArrangeAll(std::move(controllers));
}

void Layout::RebuildAll() { ArrangeAll(enabledControllers); }

void LayoutController::OnEnable() { enabledControllers.push_back(this); }
void LayoutController::OnDisable() { std::erase(enabledControllers, this); }

// Measuring and placing both take their items from here, so an ignored child neither adds to the
// group's size nor gets moved.
std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](SceneObject* item) {
        const LayoutHint* hint = item->Get<LayoutHint>();
        return !item->IsActive() || (hint && hint->Ignore);
    });
    return items;
}

// In a width of 200 with 10 of padding on each side, centred content of 100 has 80 to spare and
// starts at 10 + 40 = 50. Content that is too large makes the spare room negative and, when
// centred, sticks out on both sides.
float LayoutGroup::Start(int axis, float size) const {
    const float spare = Object().ActualSize()[axis] - Padding.Total()[axis] - size;
    return (axis == 0 ? Padding.Left : Padding.Top) + spare * Lean(ChildAlignment, axis);
}

// Overwrites the item's anchors, so that its position runs from the parent's top left corner to
// its own pivot. With start 50, size 40 and a central pivot, x becomes 70 and y becomes -70, since
// y points up.
void LayoutGroup::PlaceItem(SceneObject& item, int axis, float start, float size) {
    item.Anchor(Align::TopLeft, Align::TopLeft);
    item.Size[axis] = size;
    item.Position[axis] = axis == 0 ? start + size * item.Pivot.X : -start - size * (1 - item.Pivot.Y);
}

// An item whose size is not controlled asks for its present size as both minimum and preferred, so
// it is not squeezed.
SizeRequest LinearLayout::RequestOf(const SceneObject& item, int axis) const {
    SizeRequest request =
        Controls(axis) ? Layout::Measure(item, axis) : SizeRequest{item.Size[axis], item.Size[axis], 0};
    if (axis == 0 ? ExpandWidth : ExpandHeight) request.Flexible = std::max(request.Flexible, 1.f);
    return request;
}

SizeRequest LinearLayout::Measure(int axis) const {
    const std::vector<SceneObject*> items = Items();
    // Sizes add up along the main axis; across it the largest item decides.
    const auto combine = [&](float total, float own) { return axis == mainAxis ? total + own : std::max(total, own); };
    SizeRequest total{0, 0, 0};
    for (const SceneObject* item : items) {
        const SizeRequest own = RequestOf(*item, axis);
        total = {combine(total.Min, own.Min), combine(total.Preferred, own.Preferred),
                 combine(total.Flexible, own.Flexible)};
    }
    // The test for an empty list matters: `size() - 1` is unsigned and would wrap round.
    const float gaps = axis == mainAxis && !items.empty() ? Spacing * (items.size() - 1) : 0;
    const float fixed = Padding.Total()[axis] + gaps;
    return {total.Min + fixed, total.Preferred + fixed, total.Flexible};
}

void LinearLayout::Arrange(int axis) {
    const float room = Object().ActualSize()[axis];
    const float padding = Padding.Total()[axis];
    // An item that keeps its own size may differ from its cell, and then leans within it by
    // `ChildAlignment`.
    const auto place = [&](SceneObject& item, float start, float cell) {
        const float size = Controls(axis) ? cell : item.Size[axis];
        PlaceItem(item, axis, start + (cell - size) * Lean(ChildAlignment, axis), size);
    };

    if (axis != mainAxis) {
        for (SceneObject* item : Items()) {
            const SizeRequest own = RequestOf(*item, axis);
            // With 80 left inside the padding, an item that prefers 50 gets 50, or all 80 if it is
            // flexible.
            const float cell = Clamp(room - padding, own.Min, own.Flexible > 0 ? room : own.Preferred);
            place(*item, Start(axis, cell), cell);
        }
        return;
    }

    // Everyone gets the minimum, then moves towards the preferred size together, then shares what is left.
    const SizeRequest total = Measure(axis);
    // The totals already include padding and gaps, so they are compared with the full room.
    const float spare = std::max(0.f, room - total.Preferred);
    // Two items of minimum 50 and preferred 100, without padding or gaps, in a room of 150 are
    // halfway, and get 75 each.
    const float towardsPreferred = InverseLerp(total.Min, total.Preferred, room);
    const float share = total.Flexible > 0 ? spare / total.Flexible : 0;
    // Alignment shows only when room is left that no item claims. Otherwise the content counts as
    // filling the room, and starts right at the padding.
    float next = Start(axis, (spare > 0 && share == 0 ? total.Preferred : room) - padding);
    for (SceneObject* item : Items()) {
        const SizeRequest own = RequestOf(*item, axis);
        const float cell = Lerp(own.Min, own.Preferred, towardsPreferred) + own.Flexible * share;
        place(*item, next, cell);
        next += cell + Spacing;
    }
}

Vec2 GridLayout::Shape(int itemCount) const {
    // One more gap is added because n cells have only n - 1 gaps: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps rounding from losing the last
    // one.
    const float room = Object().Width() - Padding.Total().X + Spacing.X + 0.001f;
    const int fitting = Columns > 0 ? Columns : FloorToInt(room / (CellSize.X + Spacing.X));
    // No more columns than items, so that a short single row is aligned by what it holds. At least
    // one, so that the row count never divides by zero.
    const int columns = Clamp(fitting, 1, std::max(1, itemCount));
    return {columns, (itemCount + columns - 1) / columns};
}

SizeRequest GridLayout::Measure(int axis) const {
    Vec2 shape = Shape(static_cast<int>(Items().size()));
    // A fixed column count reserves its full width even when there are fewer items.
    if (Columns > 0) shape.X = static_cast<float>(Columns);
    const float size =
        Padding.Total()[axis] + std::max(0.f, (CellSize[axis] + Spacing[axis]) * shape[axis] - Spacing[axis]);
    // With automatic columns the minimum width is one cell, which lets a parent narrow the grid
    // until it wraps into more rows.
    return {axis == 0 && Columns <= 0 ? Padding.Total().X + CellSize.X : size, size};
}

void GridLayout::Arrange(int axis) {
    const std::vector<SceneObject*> items = Items();
    const Vec2 shape = Shape(static_cast<int>(items.size()));
    const float step = CellSize[axis] + Spacing[axis];
    const float start = Start(axis, step * shape[axis] - Spacing[axis]);
    const int columns = ToInt(shape.X);
    // With 3 columns, index 7 lands in column 1 of row 2, both counted from 0.
    for (int index = 0; index < std::ssize(items); ++index)
        PlaceItem(*items[index], axis, start + step * (axis == 0 ? index % columns : index / columns), CellSize[axis]);
}

void ContentFitter::Arrange(int axis) {
    // Only the height is fitted; the width pass has finished by the time it is measured.
    if (axis == 0) return;
    const float height = Layout::Measure(Object(), axis).Preferred;
    if (!NearlyEqual(height, Object().Height())) Object().SetActualSize({Object().Width(), height});
}

} // namespace Tavelorin
