#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Tavelorin::ZadoVadadadi {

/// How the ship, its shots and its enemies look. Sprites are drawn in greys to be tinted; sizes are world units.
struct VoidLook {
    Sprite playerSprite;
    Color playerColor{0.35f, 0.85f, 1};
    Vec2 playerSize{0.55f, 0.75f};

    bool usePlayerTrail = true;
    float trailTime = 0.25f;
    float trailStartWidth = 0.28f;
    Color trailStartColor{0.25f, 0.8f, 1, 0.75f};
    Color trailEndColor{0.25f, 0.8f, 1, 0};

    Sprite bulletSprite;
    Color bulletColor{0.6f, 0.95f, 1};
    Vec2 bulletSize{0.13f, 0.42f};

    Sprite enemyFallbackSprite;
    Color enemyFallbackColor{0.75f, 0.15f, 1};
    Vec2 enemyFallbackSize{0.55f, 0.55f};

    Sprite explosionSprite;
    Color explosionColor{0.9f, 0.35f, 1, 0.65f};
    Vec2 explosionSize{0.8f, 0.8f};
    float explosionLifetime = 0.35f;
};

/// A look that is kept apart from any one scene. The bootstrap takes only the sprites from it, for those it lacks.
struct VoidVisualConfig : VoidLook {
    Color backgroundColor{0.015f, 0.01f, 0.035f};
    float orthographicSize = 6;

    float ExplosionLifetime() const { return std::max(0.05f, explosionLifetime); }
    float OrthographicSize() const { return std::max(2.f, orthographicSize); }
};

} // namespace Tavelorin::ZadoVadadadi
