#pragma once

#include "engine/render/Texture.h"

namespace Tavelorin {

/// A region of a texture, or nothing. A plain value: copy it and change the region or border to cut a new sprite.
struct Sprite {
    TexturePtr Source;
    /// In pixels from the texture's bottom left.
    Box Region;
    /// The nine-slice border in pixels.
    Edges Border;
    std::string Name;

    static Sprite Whole(TexturePtr texture) {
        const Vec2 size = texture->Size();
        return {std::move(texture), {{}, size}};
    }

    explicit operator bool() const { return Source != nullptr; }
    bool operator==(const Sprite&) const = default;

    Vec2 Size() const { return Region.Size(); }
    /// The region as fractions of the texture.
    Box Uv() const { return {Region.Min / Source->Size(), Region.Max / Source->Size()}; }
};

} // namespace Tavelorin
