/*
 * Places a model's parts in the world, from a pose that Model::Sample made and the instance's own
 * position, angles and scale. PartMatrices chains each part to its parent, and RestBounds uses it
 * on the rest pose to enclose every vertex.
 */
#include "engine/model/ModelInstance.h"

#include "engine/model/ModelMath.h"

namespace Tavelorin {
namespace {

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    // Acts on a point from right to left: scale, then rotation, then position.
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Vec3 FromGlm(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }

} // namespace

// A point is turned about z first, then x, then y.
glm::quat FromEulerAngles(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.Y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.X), glm::vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.Z), glm::vec3(0, 0, 1));
}

// Needs a Source and a pose with one placement per part. The number of matrices so far is the
// index of the current part, and its parent's matrix is already there because parents come first.
std::vector<glm::mat4> PartMatrices(const ModelInstance& instance, const std::vector<Model::Placement>& pose) {
    const glm::mat4 root =
        Compose(ToGlm(instance.Position), FromEulerAngles(instance.EulerAngles), ToGlm(instance.Scale));
    std::vector<glm::mat4> matrices;
    for (const Model::Part& part : instance.Source->Parts) {
        const auto& [position, rotation, scale] = pose[matrices.size()];
        const glm::mat4 local =
            Compose(glm::make_vec3(position.data()), ToQuaternion(rotation), glm::make_vec3(scale.data()));
        matrices.push_back((part.Parent < 0 ? root : matrices[part.Parent]) * local);
    }
    return matrices;
}

void ClipPlayer::Advance(float delta) {
    if (!Playing || !Clip) return;
    Seconds += delta;
    // Without looping, Seconds runs on past the end, where sampling holds the last keys.
    if (Looping && Clip->Length > 0) Seconds = Repeat(Seconds, Clip->Length);
}

std::optional<Bounds> ModelInstance::RestBounds() const {
    if (!Source || Source->Surfaces.empty()) return std::nullopt;
    const std::vector<glm::mat4> matrices = PartMatrices(*this, Source->Sample(nullptr, 0));
    // Starts inside out, so the first vertex replaces both corners.
    glm::vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Model::Surface& surface : Source->Surfaces) {
        for (const Model::Vertex& vertex : surface.Vertices) {
            const glm::vec3 point = matrices[surface.Part] * glm::vec4(glm::make_vec3(vertex.Position.data()), 1);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The middle and half the size: 1 to 5 along an axis gives 3 and 2.
    return Bounds{FromGlm((low + high) / 2.f), FromGlm((high - low) / 2.f)};
}

} // namespace Tavelorin
