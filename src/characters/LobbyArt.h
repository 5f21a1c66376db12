#pragma once

#include "engine/ui/Image.h"

/// The pictures that the duel lobby and the hub's character corner share.
namespace Tavelorin::DadaradAdid::LobbyArt {

Sprite Load(std::string_view name);

/// Rounds the corners of a plain coloured image and gives it a gold edge. Its tint still decides its colour.
Image& Trim(Image& image);

} // namespace Tavelorin::DadaradAdid::LobbyArt
