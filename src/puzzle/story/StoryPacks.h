#pragma once

namespace Tavelorin::DadaradAdid {

class TileStore;

/// Gives the store a template for every tile face and a pack for every story level, worded in the current language.
void FillWithStory(TileStore& store);

} // namespace Tavelorin::DadaradAdid
