#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/model/Model.h"
#include "engine/model/Vec3.h"

#include <optional>

namespace Tavelorin {

/// Plays one clip of a model at a time. The clip must outlive the player's use of it.
struct ClipPlayer {
    const Model::Clip* Clip = nullptr;
    float Seconds = 0;
    bool Looping = false;
    bool Playing = false;

    void Advance(float delta);
    bool operator==(const ClipPlayer&) const = default;
};

/// Replaces a model's own colours and pictures: with a picture when it has one, else with its plain colour.
struct ModelSkin {
    Color Tint;
    TexturePtr Picture;
    Vec2 Tiling{1, 1};
    Vec2 Offset;

    bool operator==(const ModelSkin&) const = default;
};

/// A model placed, dressed and posed. It is scaled first, then turned, then moved.
struct ModelInstance {
    std::shared_ptr<const Model> Source;
    Vec3 Position;
    Vec3 EulerAngles;
    Vec3 Scale{1, 1, 1};
    std::optional<ModelSkin> Skin;
    ClipPlayer Animation;

    /// The box around the placed model in its rest pose; none for a model without surfaces. It visits every vertex.
    std::optional<Bounds> RestBounds() const;
    bool operator==(const ModelInstance&) const = default;
};

} // namespace Tavelorin
