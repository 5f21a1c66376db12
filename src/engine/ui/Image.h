#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace Tavelorin {

enum class ImageFit {
    Stretch,
    /// Keeps the sprite's border and stretches its middle.
    Sliced,
    /// The whole sprite, as large as fits, at the object's pivot.
    KeepAspect,
    /// Fills the rectangle without distortion, cutting off what is over. For backgrounds.
    Cover,
};

/// A sprite, or plain `Tint` without one.
class Image : public Graphic, public LayoutSource {
public:
    /// Four copies in this colour, moved diagonally by the distance, lie under the image.
    struct OutlineStyle {
        Color Tint = Color::Black;
        Vec2 Distance{1, 1};
    };

    Sprite Picture;
    ImageFit Fit = ImageFit::Stretch;
    /// Canvas units for each pixel of a sliced border.
    float BorderScale = 1;
    std::optional<OutlineStyle> Outline;

    void Paint(Painter& painter, const Box& bounds) const override;
    SizeRequest Measure(int axis) const override;
};

/// A part of a texture, repeated where `Uv` leaves 0..1.
class RawImage : public Graphic {
public:
    TexturePtr Source;
    Box Uv{{0, 0}, {1, 1}};

    void Paint(Painter& painter, const Box& bounds) const override;
};

} // namespace Tavelorin
