#pragma once

// For the sources of this folder only: it brings in GLM.

#include "engine/model/Model.h"
#include "engine/model/Vec3.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Tavelorin {

struct ModelInstance;

inline glm::vec3 ToGlm(Vec3 vector) { return {vector.X, vector.Y, vector.Z}; }
inline glm::quat ToQuaternion(const Model::Value& value) { return {value[3], value[0], value[1], value[2]}; }

/// Turns about z, then x, then y.
glm::quat FromEulerAngles(Vec3 degrees);

/// Where each part of the instance stands when its model takes the given pose.
std::vector<glm::mat4> PartMatrices(const ModelInstance& instance, const std::vector<Model::Placement>& pose);

} // namespace Tavelorin
