#pragma once

#include "engine/ui/Image.h"

/// The pictures that the screens of the entry scene share.
namespace Tavelorin::DadaradAdid::EntryArt {

Sprite Load(std::string_view name);

/// Lays a nine-sliced ornament over `object`. It keeps its own colours, takes no hits and no place in a layout.
void AddTrim(SceneObject& object, std::string_view name);

} // namespace Tavelorin::DadaradAdid::EntryArt
