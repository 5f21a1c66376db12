#include "shell/effects/FallingFX.h"

#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

void FallingFX::OnUpdate() {
    if (sprites.empty() || spawnInterval <= 0) return;
    for (timer += Time::Delta(); timer >= spawnInterval; timer -= spawnInterval)
        if (std::ssize(items) < maxObjects) Spawn();
    std::erase_if(items, [this](const Item& item) { return !Move(item); });
}

void FallingFX::OnDisable() {
    for (const Item& item : std::exchange(items, {}))
        if (item.image) item.image->Object().Destroy();
}

void FallingFX::Spawn() {
    Image& image = AddIcon(Object(), "FX", Random::Pick(sprites));
    image.Tint.A = startAlpha;

    const Vec2 half = Object().ActualSize() / 2;
    SceneObject& picture = image.Object();
    picture.Position = {FloatRange::Around(half.X - sideMargin).Draw(), half.Y + topOffset};
    picture.Size = Vec2::All(size.Draw());
    picture.Rotation = Random::Float(0, 360);

    const float fall = fallSpeed.Draw();
    const float spin = spinSpeed.Draw();
    items.push_back(
        {image, {FloatRange::Around(horizontalDrift).Draw(), -fall}, spin, half.Y * Clamp(removalPoint, -1, 1)});
}

bool FallingFX::Move(const Item& item) const {
    if (!item.image) return false;
    SceneObject& picture = item.image->Object();
    picture.Position += item.velocity * Time::Delta();
    picture.Rotation += item.spinSpeed * Time::Delta();
    if (picture.Position.Y > item.removalY) return true;

    item.image->Tint.A -= fadeSpeed * Time::Delta();
    if (fadeOut && item.image->Tint.A > 0 && picture.Position.Y > item.removalY - removalMargin) return true;
    picture.Destroy();
    return false;
}

} // namespace Tavelorin::DadaradAdid
