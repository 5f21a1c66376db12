/*
 * Scales a picture about the centre of its rectangle and draws it, unless it is missing or fully
 * transparent.
 */
#include "entry/cinematic/SpriteRuntimeGraphic.h"

#include "engine/render/Painter.h"

namespace Tavelorin::DadaradAdid {

Box SpriteRuntimeGraphic::GetDrawRect(Box container, Vec2 spriteSize, SpriteFillMode mode) {
    if (mode == SpriteFillMode::Stretch || container.IsEmpty() || spriteSize.X <= 0 || spriteSize.Y <= 0)
        return container;
    // A 200 by 100 picture in a 400 by 400 box gives 2 and 4: preserving the aspect takes 2,
    // covering takes 4 and overflows sideways.
    const Vec2 room = container.Size() / spriteSize;
    const float scale = mode == SpriteFillMode::Cover ? std::max(room.X, room.Y) : std::min(room.X, room.Y);
    return Box::Around(container.Centre(), spriteSize * scale);
}

void SpriteRuntimeGraphic::Paint(Painter& painter, const Box& bounds) const {
    if (Picture && Tint.A > 0) painter.Draw(Picture, GetDrawRect(bounds, Picture.Size(), FillMode), Tint);
}

} // namespace Tavelorin::DadaradAdid
