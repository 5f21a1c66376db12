#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {

/// A tree of rigid parts with the clips that move them. An unturned model looks along +z, away from the viewer.
struct Model {
    /// Three numbers of a position or scale, or the x, y, z, w of a rotation.
    using Value = std::array<float, 4>;
    enum Property { Translation, Rotation, Scale };
    using Placement = std::array<Value, 3>; ///< Indexed by Property.

    struct Vertex {
        std::array<float, 3> Position{}, Normal{};
        std::array<float, 3> LinearColor{1, 1, 1};
        std::array<float, 2> Uv{};
    };

    /// Triangles of one material.
    struct Surface {
        int Part = 0;
        std::vector<Vertex> Vertices;
        TexturePtr Picture;
    };

    struct Part {
        int Parent = -1; ///< Always an earlier part.
        Placement Rest{{{0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}}};
    };

    struct Track {
        int Part = 0;
        Property Moves = Translation;
        std::vector<float> Times; ///< Ascending, never empty, one for each value.
        std::vector<Value> Values;
    };

    struct Clip {
        std::string Name;
        float Length = 0;
        std::vector<Track> Tracks;
    };

    std::string Name;
    std::vector<Part> Parts;
    std::vector<Surface> Surfaces;
    std::vector<Clip> Clips;

    const Clip* FindClip(std::string_view name) const;

    /// Every part's placement `seconds` into the clip, holding its ends; the rest pose without a clip.
    std::vector<Placement> Sample(const Clip* clip, float seconds) const;
};

/// Reads a binary glTF file, which must be self-contained. Gives none and a reason for a file that is damaged.
std::shared_ptr<const Model> ParseModel(std::string_view bytes, std::string& error);

/// The model at a resource path, or none. Its users share one copy.
std::shared_ptr<const Model> LoadModel(const std::string& path);

} // namespace Tavelorin
