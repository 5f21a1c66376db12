#include "engine/model/Model.h"

#include <algorithm>

#include "engine/model/ModelMath.h"

namespace Tavelorin {
namespace {

Model::Value ValueAt(const Model::Track& track, float seconds) {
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

} // namespace Tavelorin
