/*
 * Drops pictures from above the top edge of a rectangle and moves them down to a removal line,
 * where they fade or vanish. A timer adds pictures to a shared list, then one pass over that list
 * moves each picture and drops those that are done. AddFlurry builds a layer with this effect and
 * fills in its settings.
 */
#include "shell/effects/FallingFX.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/effects/FloatRange.h"

namespace Tavelorin::DadaradAdid {

void FallingFX::OnUpdate() {
    // With an interval of zero the loop below would never end.
    if (sprites.empty() || интервалСпавна <= 0) return;
    // A long frame is worked off in whole intervals: at 0.25 s, a frame of 0.6 s makes two
    // pictures and leaves 0.1 s. The timer runs down even when the list is full, so no burst is
    // saved up.
    for (таймер += Time::Delta(); таймер >= интервалСпавна; таймер -= интервалСпавна)
        if (std::ssize(items) < максимумОбъектов) СоздатьОбъект();
    ОбновитьОбъекты();
}

void FallingFX::СоздатьОбъект() {
    Image& image = AddIcon(Object(), "FX", Random::Pick(sprites));
    image.Tint.A = стартоваяПрозрачность;

    const Vec2 half = Object().ActualSize() / 2;
    SceneObject& picture = image.Object();
    picture.Position = {FloatRange::Around(half.X - отступПоБокам).Draw(), half.Y + отступСверху};
    picture.Size = Vec2::All(Random::Float(минРазмер, максРазмер));
    picture.Rotation = Random::Float(0, 360);

    items.push_back({.image = image,
                     .скоростьПадения = Random::Float(минСкоростьПадения, максСкоростьПадения),
                     .скоростьВращения = Random::Float(минСкоростьВращения, максСкоростьВращения),
                     .сдвиг = FloatRange::Around(горизонтальныйСдвиг).Draw(),
                     .точкаУдаленияY = half.Y * Clamp(точкаУдаления, -1, 1)});
}

void FallingFX::ОбновитьОбъекты() {
    std::erase_if(items, [this](const Item& item) { return !Move(item); });
}

void FallingFX::Очистить() {
    for (const Item& item : std::exchange(items, {}))
        if (item.image) item.image->Object().Destroy();
}

bool FallingFX::Move(const Item& item) const {
    if (!item.image) return false;
    SceneObject& picture = item.image->Object();
    picture.Position += Vec2(item.сдвиг, -item.скоростьПадения) * Time::Delta();
    picture.Rotation += item.скоростьВращения * Time::Delta();
    const float depth = item.точкаУдаленияY - picture.Position.Y;
    if (depth < 0) return true;

    item.image->Tint.A -= скоростьИсчезновения * Time::Delta();
    // At 80 units a second a picture is cut off 30 units down, after 0.375 s, with opacity 0.8 -
    // 0.75 = 0.05 left; at 40 it fades out first, after 16 units.
    if (плавноеИсчезновение && item.image->Tint.A > 0 && depth < запасПередУдалением) return true;
    picture.Destroy();
    return false;
}

SceneObject& AddFlurry(SceneObject& parent, std::string name, const Flurry& flurry) {
    FallingFX& effect = AddLayer(parent, std::move(name)).Add<FallingFX>();
    for (std::string_view path : flurry.Pictures) effect.sprites.push_back(Resources::LoadSprite(path));
    effect.интервалСпавна = flurry.Interval;
    effect.минРазмер = flurry.Size.Min;
    effect.максРазмер = flurry.Size.Max;
    effect.горизонтальныйСдвиг = flurry.Drift;
    effect.точкаУдаления = flurry.End;
    effect.Object().Ambient = true;
    return effect.Object();
}

} // namespace Tavelorin::DadaradAdid
