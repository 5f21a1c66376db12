#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// The look that the duel lobby and the hub's character corner share.
namespace Tavelorin::DadaradAdid::LobbyArt {

Sprite Load(std::string_view name);

/// One line of gold letters that shrinks to fit.
Label& AddHeading(SceneObject& parent, std::string name, std::string text, float size);

/// Rounds the corners of a plain coloured image and gives it a gold edge. Its tint still decides its colour.
Image& Trim(Image& image);

} // namespace Tavelorin::DadaradAdid::LobbyArt
