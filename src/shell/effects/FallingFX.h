#pragma once

#include "engine/ui/Image.h"
#include "shell/effects/FloatRange.h"

namespace Tavelorin::DadaradAdid {

/// Keeps pictures falling, turning and drifting over its rectangle, in game time. Its members are named in Russian.
class FallingFX : public Component {
public:
    std::vector<Sprite> sprites;
    /// Seconds between two pictures, and the most that live at once.
    float интервалСпавна = 0.25f;
    int максимумОбъектов = 20;
    /// A picture starts this far above the top edge, and this far from the sides.
    float отступСверху = 40;
    float отступПоБокам = 20;
    /// The fall, in units a second.
    float минСкоростьПадения = 40;
    float максСкоростьПадения = 80;
    /// The spin, in degrees a second.
    float минСкоростьВращения = -25;
    float максСкоростьВращения = 25;
    /// The size.
    float минРазмер = 18;
    float максРазмер = 36;
    /// The opacity at the start, and how much of it a fading picture loses in a second.
    float стартоваяПрозрачность = 0.8f;
    float скоростьИсчезновения = 2;
    /// The fastest sideways drift.
    float горизонтальныйСдвиг = 8;
    /// Where pictures go: -1 is the bottom edge, 0 the middle, 1 the top edge.
    float точкаУдаления = 0;
    /// How far below that a fading picture may get.
    float запасПередУдалением = 30;
    /// Whether pictures fade there, or vanish at once.
    bool плавноеИсчезновение = true;

private:
    struct Item {
        Ref<Image> image;
        float скоростьПадения;
        float скоростьВращения;
        float сдвиг;
        float точкаУдаленияY;
    };

    void OnUpdate() override;
    void OnDisable() override { Очистить(); }

    void СоздатьОбъект();
    void ОбновитьОбъекты();
    void Очистить();
    /// False when the picture has gone.
    bool Move(const Item& item) const;

    float таймер = 0;
    std::vector<Item> items;
};

/// What tells one scene's petals, leaves or embers from another's.
struct Flurry {
    std::vector<std::string_view> Pictures;
    float Interval;
    FloatRange Size;
    float Drift;
    /// Where the pictures fade: -1 is the bottom edge, 0 the middle.
    float End;
};

/// A layer that fills `parent`, with the flurry falling over it.
SceneObject& AddFlurry(SceneObject& parent, std::string name, const Flurry& flurry);

} // namespace Tavelorin::DadaradAdid
