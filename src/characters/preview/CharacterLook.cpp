#include "characters/preview/CharacterLook.h"

#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Vec3 QuarterTurn{0, 90, 0}, HalfTurn{0, 180, 0};

struct NamedPose {
    ModelContext Context;
    std::string_view ModelName;
    ModelPose Pose;
};

constexpr NamedPose NamedPoses[] = {
    {ModelContext::Lobby, "BearMaleLobby", {{0, -0.18f, 0}, {0, 90, -10}}},
    {ModelContext::Lobby, "BearFemaleLobby", {{0, -0.3f, 0}, {0, 90, -10}}},
    {ModelContext::Lobby, "FoxMaleLobby", {{}, HalfTurn}},
    {ModelContext::Lobby, "WolfMaleLobby", {{0.42f, 0.12f, 0}, QuarterTurn}},
    {ModelContext::Lobby, "WolfFemaleLobby", {{0, 0.12f, 0}, HalfTurn}},
    {ModelContext::Lobby, "TigerFemaleLobby", {{0, 0.27f, 0}, HalfTurn}},
    {ModelContext::Lobby, "TigerMaleLobby", {{0, 0.27f, 0}, {-16, 180, 0}}},
    {ModelContext::Battle, "TigerMaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "TigerFemaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "TigerFemaleHit", {{}, QuarterTurn}},
    {ModelContext::Battle, "FoxMaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "FoxFemaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "WolfMaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "WolfFemaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "BearMaleBattle", {{}, QuarterTurn}},
    {ModelContext::Battle, "BearFemaleBattle", {{}, QuarterTurn}},
};

std::optional<ModelSkin> SkinOf(const BattleCharacterData& row) {
    if (row.UseSolidModelColor) return ModelSkin{row.SolidModelColor};
    if (!row.ModelTexture) return std::nullopt;
    const Vec2 tiling = row.ModelTextureScale == Vec2() ? Vec2::All(1) : row.ModelTextureScale;
    return ModelSkin{Color::White, row.ModelTexture, tiling, row.ModelTextureOffset};
}

} // namespace

std::string_view ContextName(ModelContext context) {
    constexpr std::string_view Names[] = {"Profile", "Lobby", "Battle"};
    return Names[static_cast<int>(context)];
}

CharacterLook CharacterLook::Of(const BattleCharacterData& row, ModelContext context) {
    CharacterLook look{.CharacterId = row.Id,
                       .Template = row.DisplayModelTemplate(),
                       .Key = OrElse(row.DisplayModelKey(), row.DisplayModelAddress().RuntimeKey),
                       .Picture = row.DisplaySprite(),
                       .Skin = SkinOf(row),
                       .Controller = row.LobbyAnimatorController,
                       .IdleClip = row.LobbyIdleAnimation,
                       .AttackClip = OrElse(row.AttackAnimation, row.BattleIdleAnimation),
                       .HitClip = OrElse(row.HitAnimation, row.BattleIdleAnimation)};
    if (context == ModelContext::Profile) {
        look.Template = OrElse(row.SelectModelTemplate(), look.Template);
        look.Key = OrElse(OrElse(row.SelectModelKey(), row.LobbyModelAddressKey),
                          OrElse(row.SelectModelAddress().RuntimeKey, look.Key));
        look.Picture = row.SelectSprite() ? row.SelectSprite() : row.LobbySprite ? row.LobbySprite : row.BattleSprite;
        if (row.ProfileAnimatorController) look.Controller = row.ProfileAnimatorController;
        look.IdleClip = OrElse(row.ProfileIdleAnimation, look.IdleClip);
    } else if (context == ModelContext::Battle) {
        look.Template = row.CombatModelTemplate();
        look.Key = OrElse(row.CombatModelKey(), row.CombatModelAddress().RuntimeKey);
        look.Picture = row.CombatSprite();
        if (row.BattleAnimatorController) look.Controller = row.BattleAnimatorController;
        look.IdleClip = OrElse(row.BattleIdleAnimation, look.IdleClip);
    }
    return look;
}

ModelPose ModelPose::Of(std::string_view modelName, ModelContext context) {
    if (context == ModelContext::Profile) return {{}, HalfTurn};
    for (const NamedPose& named : NamedPoses)
        if (named.Context == context && named.ModelName == modelName) return named.Pose;
    return {};
}

ModelCamera PreviewFraming::Frame(const Bounds& bounds) const {
    constexpr float MinRadius = 0.65f, MinHalfSize = 0.1f, MinDistance = 2.2f;
    const Vec3 half = bounds.HalfSize;
    const float radius = std::max(MinRadius, half.Length());
    const Vec3 target = bounds.Centre + Vec3{0, VerticalOffset * std::max(half.Y, 0.35f * radius), 0};

    const float fieldOfView = std::max(1.f, FieldOfView);
    const float halfSpan =
        std::max(std::max(MinHalfSize, half.X) / std::max(0.1f, Aspect), std::max(MinHalfSize, half.Y));
    const float distance = std::max(MinDistance, Padding * halfSpan / std::tan(Radians(fieldOfView / 2)));
    return {target + CameraSide.Normalized() * distance, target, fieldOfView};
}

} // namespace Tavelorin::DadaradAdid
