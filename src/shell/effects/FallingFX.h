#pragma once

#include "engine/ui/Image.h"
#include "shell/effects/FloatRange.h"

namespace Tavelorin::DadaradAdid {

/// Keeps pictures falling, turning and drifting over its rectangle, in game time.
class FallingFX : public Component {
public:
    std::vector<Sprite> sprites;
    float spawnInterval = 0.25f;
    int maxObjects = 20;
    float topOffset = 40;
    float sideMargin = 20;
    FloatRange fallSpeed{40, 80};
    /// Degrees a second.
    FloatRange spinSpeed{-25, 25};
    FloatRange size{18, 36};
    float startAlpha = 0.8f;
    float fadeSpeed = 2;
    float horizontalDrift = 8;
    /// Where pictures go: -1 is the bottom edge, 0 the middle, 1 the top edge.
    float removalPoint = 0;
    /// How far below that a fading picture may get.
    float removalMargin = 30;
    bool fadeOut = true;

private:
    struct Item {
        Ref<Image> image;
        Vec2 velocity;
        float spinSpeed;
        float removalY;
    };

    void OnUpdate() override;
    void OnDisable() override;

    void Spawn();
    /// False when the picture has gone.
    bool Move(const Item& item) const;

    float timer = 0;
    std::vector<Item> items;
};

} // namespace Tavelorin::DadaradAdid
