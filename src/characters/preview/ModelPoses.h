#pragma once

#include "characters/preview/CharacterLook.h"

namespace Tavelorin::DadaradAdid {

/// The correction that stands a model upright, facing the right way and well placed in its picture.
struct ModelPose {
    Vec3 Position;
    Vec3 EulerAngles;
    /// Raises the point looked at by this share of the model's half height.
    float VerticalFrameOffset = 0;
};

/// The poses of the models that are known by name. Any other model stands as it was made.
struct ModelPoses {
    Vec3 profileModelEulerOffset{0, 180, 0};

    Vec3 bearMaleLobbyPositionOffset{0, -0.18f, 0}, bearMaleLobbyEulerOffset{0, 90, -10};
    Vec3 bearFemaleLobbyPositionOffset{0, -0.3f, 0}, bearFemaleLobbyEulerOffset{0, 90, -10};
    Vec3 foxMaleLobbyEulerOffset{0, 180, 0};
    Vec3 wolfMaleLobbyPositionOffset{0.42f, 0.12f, 0}, wolfMaleLobbyEulerOffset{0, 90, 0};
    Vec3 standingLobbyPositionOffset{0, 0.12f, 0}, standingBackFacingLobbyEulerOffset{0, 180, 0};
    Vec3 tigerLobbyPositionOffset{0, 0.27f, 0}, tigerMaleLobbyEulerOffset{-16, 180, 0};

    float lobbyRenderVerticalFrameOffset = 0;
    float bearFemaleLobbyRenderVerticalFrameOffset = 0;
    float foxMaleLobbyRenderVerticalFrameOffset = 0;
    float tigerLobbyRenderVerticalFrameOffset = 0;

    Vec3 foxFemaleBattleEulerOffset{0, 90, 0};
    Vec3 tigerFemaleBattleEulerOffset{0, 90, 0};

    ModelPose Of(std::string_view modelName, ModelContext context) const;
};

} // namespace Tavelorin::DadaradAdid
