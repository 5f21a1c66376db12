/*
 * Resolves a catalogue row into the model, picture, skin and animations for one context, and
 * places a camera so that a model's bounds fit the view. Of fills in the lobby's answer first,
 * then Profile or Battle overrides parts of it. The skin and the attack and hit clips are the same
 * in every context.
 */
#include "characters/preview/CharacterLook.h"

#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {
namespace {

// A solid colour wins over a texture, and a row with neither gives no skin at all.
std::optional<ModelSkin> SkinOf(const BattleCharacterData& row) {
    if (row.UseSolidModelColor) return ModelSkin{row.SolidModelColor};
    if (!row.ModelTexture) return std::nullopt;
    // A scale left at its default counts as 1 by 1; any other value is used as it stands.
    const Vec2 tiling = row.ModelTextureScale == Vec2() ? Vec2::All(1) : row.ModelTextureScale;
    return ModelSkin{Color::White, row.ModelTexture, tiling, row.ModelTextureOffset};
}

} // namespace

std::string_view ContextName(ModelContext context) {
    // Indexed by the enum's value, so the order must follow ModelContext.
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
    // look still holds the lobby's values here, which makes them the last resort of the profile's
    // fallbacks.
    if (context == ModelContext::Profile) {
        look.Template = OrElse(row.SelectModelTemplate(), look.Template);
        // The first key that is not empty wins: the row's select key, its lobby address key, the
        // select address and finally the lobby's result.
        look.Key = OrElse(OrElse(row.SelectModelKey(), row.LobbyModelAddressKey),
                          OrElse(row.SelectModelAddress().RuntimeKey, look.Key));
        look.Picture = row.SelectSprite() ? row.SelectSprite() : row.LobbySprite ? row.LobbySprite : row.BattleSprite;
        if (row.ProfileAnimatorController) look.Controller = row.ProfileAnimatorController;
        look.IdleClip = OrElse(row.ProfileIdleAnimation, look.IdleClip);
    } else if (context == ModelContext::Battle) {
        // Template, key and picture are replaced outright, even by empty values; only the
        // controller and the idle clip fall back to the lobby's.
        look.Template = row.CombatModelTemplate();
        look.Key = OrElse(row.CombatModelKey(), row.CombatModelAddress().RuntimeKey);
        look.Picture = row.CombatSprite();
        if (row.BattleAnimatorController) look.Controller = row.BattleAnimatorController;
        look.IdleClip = OrElse(row.BattleIdleAnimation, look.IdleClip);
    }
    return look;
}

ModelCamera PreviewFraming::Frame(const Bounds& bounds) const {
    constexpr float MinRadius = 0.65f, MinHalfSize = 0.1f, MinDistance = 2.2f;
    const Vec3 half = bounds.HalfSize;
    const float radius = std::max(MinRadius, half.Length());
    // The floor on the half height lets the offset act on a flat model too: with half sizes 1, 0,
    // 0 the radius is 1, so an offset of 0.1 raises the target by 0.035.
    const Vec3 target = bounds.Centre + Vec3{0, VerticalOffset * std::max(half.Y, 0.35f * radius), 0};

    // At least one degree keeps the tangent below above zero.
    const float fieldOfView = std::max(1.f, FieldOfView);
    // The field of view is treated as vertical, so the half width is divided by the aspect to
    // compare it with the half height. Half sizes 0.5 and 1 at aspect 1 give a span of 1, and 28
    // degrees with padding 1 then gives a distance of about 4.01. Depth does not enter the span.
    const float halfSpan =
        std::max(std::max(MinHalfSize, half.X) / std::max(0.1f, Aspect), std::max(MinHalfSize, half.Y));
    const float distance = std::max(MinDistance, Padding * halfSpan / std::tan(Radians(fieldOfView / 2)));
    return {target + CameraSide.Normalized() * distance, target, fieldOfView};
}

} // namespace Tavelorin::DadaradAdid
