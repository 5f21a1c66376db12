#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

// What the theme kits and the settings overlay's skins are made of.

/// Shows `sprite` untinted. Without a sprite nothing changes, and the result is false.
bool SkinImage(Image& image, const Sprite& sprite, ImageFit fit);

/// A button's caption: one centred line that shrinks to fit, and past that ends in an ellipsis.
void FitCaption(Label& label, float minSize, float maxSize, Edges margin);

/// The part of `sprite` that lies in `wanted`, given in texture pixels; never less than one pixel.
Sprite CropSprite(Sprite sprite, Box wanted);

/// The sub-sprite called `preferredName`, or else the largest of the sheet.
Sprite LoadLargestSprite(std::string_view path, std::string_view preferredName);

} // namespace Tavelorin::DadaradAdid
