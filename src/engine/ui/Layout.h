#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// The room wanted along one axis. A negative value has no opinion.
struct SizeRequest {
    float Min = -1;
    float Preferred = -1;
    /// This object's share of the room left over.
    float Flexible = -1;
};

/// A component with a size of its own to ask for. Axis 0 is x, axis 1 is y.
class LayoutSource {
public:
    virtual SizeRequest Measure(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// Overrides what the object's other components ask for, wherever a value is not negative.
class LayoutHint final : public Component {
public:
    Vec2 Min{-1, -1};
    Vec2 Preferred{-1, -1};
    Vec2 Flexible{-1, -1};
    /// The parent's layout leaves this object alone.
    bool Ignore = false;
};

/// A component that writes rectangles. It does so in every frame's layout step: all widths first, then all heights.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Places the object's active children.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Edges Padding;
    /// One of `Align`.
    Vec2 ChildAlignment = Align::TopLeft;

protected:
    std::vector<SceneObject*> Items() const;
    /// Where content of `size` starts along `axis`, counted from the left or from the top.
    float Start(int axis, float size) const;
    static void PlaceItem(SceneObject& item, int axis, float start, float size);
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    /// Whether the layout sets the children's size from what they ask for, or takes the size that they have.
    bool ControlWidth = true;
    bool ControlHeight = true;
    /// Whether every child takes a share of the room left over.
    bool ExpandWidth = true;
    bool ExpandHeight = true;

    SizeRequest Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    SizeRequest RequestOf(const SceneObject& item, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? ControlWidth : ControlHeight; }

    int mainAxis;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    /// 0: as many as fit the width.
    int Columns = 0;

    SizeRequest Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    /// The columns and rows in use.
    Vec2 Shape(int itemCount) const;
};

/// Gives its own object the height that it asks for.
class ContentFitter final : public LayoutController {
public:
    void Arrange(int axis) override;
};

namespace Layout {

/// What `object` asks for, with no negative values.
SizeRequest Measure(const SceneObject& object, int axis);
/// Lays out the active objects under `root` now, instead of at the end of the frame.
void Rebuild(SceneObject& root);
void RebuildAll();

} // namespace Layout
} // namespace Tavelorin
