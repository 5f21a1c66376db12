#pragma once

#include "characters/BattleCharacterData.h"
#include "engine/model/ModelPicture.h"

namespace Tavelorin::DadaradAdid {

enum class ModelContext { Profile, Lobby, Battle };

std::string_view ContextName(ModelContext context);

/// What a catalogue row offers for one context, with every fallback between the contexts worked out.
struct CharacterLook {
    std::string CharacterId;
    std::string Template;
    /// A key of the asset catalogue, for a row without a template.
    std::string Key;
    Sprite Picture;
    std::optional<ModelSkin> Skin;
    std::optional<AnimatorController> Controller;
    std::string IdleClip, AttackClip, HitClip;

    static CharacterLook Of(const BattleCharacterData& row, ModelContext context);
};

/// How a preview's camera looks at its model.
struct PreviewFraming {
    /// Only its direction counts.
    Vec3 CameraSide;
    float FieldOfView = 28;
    float Aspect = 1;
    /// Multiplies the distance at which the model would just fit.
    float Padding = 1;
    /// Raises the point looked at by this share of the model's half height.
    float VerticalOffset = 0;

    ModelCamera Frame(const Bounds& bounds) const;
};

} // namespace Tavelorin::DadaradAdid
