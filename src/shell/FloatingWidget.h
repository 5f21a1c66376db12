#pragma once

#include "engine/ui/Canvas.h"

namespace Tavelorin::DadaradAdid {

/// Marks its object as a window that is open while the object is active. Put it on the backdrop of a modal window.
class PopupWindow final : public Component {
public:
    /// The fraction of the rectangle, on each side, that the window's picture leaves clear.
    explicit PopupWindow(float clearMargin = 0) : clearMargin(clearMargin) {}

    /// Whether an open window overlaps `object`. For an object that is a window itself, only later ones count.
    static bool Covers(const SceneObject& object);

private:
    void OnEnable() override { opened.push_back(this); }
    void OnDisable() override;

    Box Area() const;

    /// The oldest first.
    static inline std::vector<Ref<PopupWindow>> opened;
    float clearMargin;
};

/// For a button or panel whose canvas lies above the scene's. It fades out, and takes no taps, while the doors move or
/// a window is open in its place, since by sorting order alone it would lie over them.
class FloatingWidget final : public Component {
    void OnEnable() override;
    void OnLateUpdate() override;

    bool IsInTheWay() const;

    Ref<CanvasGroup> group;
};

} // namespace Tavelorin::DadaradAdid
