#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tavelorin {

/// Pixels in rows from the bottom up.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    Pixel At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

/// A picture that can be drawn. It costs nothing until it is: the renderer reads it then, and frees its copy with the
/// scene.
class Texture {
public:
    virtual ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Rises with every change of the picture.
    std::uint32_t Revision() const { return revision; }
    /// Only a picture that never changes may share an atlas page.
    virtual bool IsConstant() const { return false; }

    /// The pixels, not premultiplied.
    virtual Bitmap Read() const { return {}; }
    /// A picture drawn by OpenGL itself overrides this instead of `Read`. It is called with the context current, before
    /// a frame that shows a new revision, and returns the name of a texture with premultiplied alpha.
    virtual unsigned Render() const { return 0; }

protected:
    Texture(int width, int height) : width(width), height(height) {}
    void MarkChanged() { ++revision; }

private:
    int width;
    int height;
    std::uint32_t revision = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A texture written pixel by pixel. It starts transparent.
class PixelTexture final : public Texture {
public:
    PixelTexture(int width, int height) : Texture(width, height), bitmap(width, height) {}

    void Set(int x, int y, Color color) {
        bitmap.At(x, y) = Pixel::From(color);
        MarkChanged();
    }
    Bitmap Read() const override { return bitmap; }

private:
    Bitmap bitmap;
};

} // namespace Tavelorin
