#pragma once

#include "engine/render/DrawList.h"

#include <optional>

namespace Tavelorin {

/// The parts of the screen, in whole pixels, whose pixels may differ between two frames. Drawing `now` in these parts
/// alone, over `before`'s pixels, gives every pixel that drawing `now` whole would: a quad counts as changed when its
/// corners, its picture, the picture's revision or its clip differ, or when it is drawn in another order. An empty
/// `before` damages the whole screen.
std::vector<Box> Damage(const DrawList& before, const DrawList& now, Vec2 screen);

/// What differs between two frames: nothing, only quads of ambient batches, or more. Ambient quads may come, go and
/// move; any other quad that differs, or an empty `before`, is more.
enum class Change { None, Ambient, Other };
Change ChangeBetween(const DrawList& before, const DrawList& now);

/// The last quad that hides all of `part` behind one opaque plain colour. Drawing the part may begin after it with the
/// part cleared to that colour, which gives the same pixels.
struct Cover {
    int FirstCorner = 0;
    Pixel Tint;
};
std::optional<Cover> LastCover(const DrawList& list, Box part);

/// The pixels that a clip lets through, as the renderer's scissor has them.
Box ScissorOf(Box clip);
/// Where a batch's quads can reach, within its clip.
Box BatchBounds(const DrawList& list, std::size_t batch);

} // namespace Tavelorin
