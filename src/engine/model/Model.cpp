/*
 * Samples clips into poses and loads models by path. A pose starts as the rest placements, and the
 * clip's tracks then overwrite just the properties they move. LoadModel remembers models weakly,
 * so a model is shared while somebody holds it and read again after that.
 */
#include "engine/model/Model.h"

#include "engine/core/Log.h"
#include "engine/model/ModelMath.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>

namespace Tavelorin {
namespace {

Model::Value ValueAt(const Model::Track& track, float seconds) {
    // Finds the first key after `seconds`, so the two keys around it never have equal times and
    // the division below is by more than 0. With keys at 1 and 3, second 2 gives a share of 0.5.
    const auto later = std::ranges::upper_bound(track.Times, seconds);
    if (later == track.Times.begin()) return track.Values.front();
    if (later == track.Times.end()) return track.Values.back();

    const auto next = static_cast<size_t>(later - track.Times.begin());
    const float share = (seconds - later[-1]) / (*later - later[-1]);
    const Model::Value &from = track.Values[next - 1], &to = track.Values[next];
    if (track.Moves == Model::Rotation) {
        const glm::quat turn = glm::slerp(ToQuaternion(from), ToQuaternion(to), share);
        return {turn.x, turn.y, turn.z, turn.w};
    }
    const glm::vec3 value = glm::mix(glm::make_vec3(from.data()), glm::make_vec3(to.data()), share);
    return {value.x, value.y, value.z};
}

} // namespace

const Model::Clip* Model::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &Clip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

std::vector<Model::Placement> Model::Sample(const Clip* clip, float seconds) const {
    std::vector<Placement> pose;
    pose.reserve(Parts.size());
    for (const Part& part : Parts) pose.push_back(part.Rest);
    if (clip)
        for (const Track& track : clip->Tracks) pose[track.Part][track.Moves] = ValueAt(track, seconds);
    return pose;
}

std::shared_ptr<const Model> LoadModel(const std::string& path) {
    static std::map<std::string, std::weak_ptr<const Model>> inUse;
    if (auto model = inUse[path].lock()) return model;

    std::string error = "there is no such resource";
    const auto bytes = Resources::LoadText(path);
    const auto model = bytes ? ParseModel(*bytes, error) : nullptr;
    if (!model) Log::Warning("[Model] Cannot load {}: {}", path, error);
    // A failed load stores an empty pointer, so the next call tries again.
    inUse[path] = model;
    return model;
}

} // namespace Tavelorin
