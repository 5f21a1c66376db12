/*
 * Holds the small steps from which skins are made: choosing a sprite, cropping it, and putting it
 * or a caption's layout on a widget.
 */
#include "shell/Skinning.h"

#include "engine/resources/Resources.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {

bool SkinImage(Image& image, const Sprite& sprite, ImageFit fit) {
    if (!sprite) return false;
    image.Picture = sprite;
    image.Fit = fit;
    image.Tint = Color::White;
    return true;
}

void FitCaption(Label& label, float minSize, float maxSize, Edges margin) {
    label.Alignment = Align::Centre;
    label.FitBetween(minSize, maxSize);
    label.Wrap = false;
    label.Overflow = TextOverflow::Ellipsis;
    label.Margin = margin;
}

Sprite CropSprite(Sprite sprite, Box wanted) {
    const Box sheet = sprite.Region;
    // The corner is held at least one pixel inside the sheet. On a sheet from 0 to 100, a box from
    // 90 to 130 gives 90 to 100, and one from 150 gives 99 to 100.
    const Vec2 corner = Min(Max(wanted.Min, sheet.Min), sheet.Max - Vec2::All(1));
    sprite.Region = {corner, Min(corner + wanted.Size(), sheet.Max)};
    return sprite;
}

Sprite LoadLargestSprite(std::string_view path, std::string_view preferredName) {
    const std::vector<Sprite> sheet = Resources::LoadSprites(path);
    if (sheet.empty()) return Resources::LoadSprite(path);
    const auto named = std::ranges::find(sheet, preferredName, &Sprite::Name);
    if (named != sheet.end()) return *named;
    // Size means area here, and the first of several equal ones wins.
    return std::ranges::max(sheet, {}, [](const Sprite& sprite) { return sprite.Size().X * sprite.Size().Y; });
}

} // namespace Tavelorin::DadaradAdid
