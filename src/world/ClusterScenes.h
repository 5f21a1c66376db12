/*
 * Each builder fills a district scene with music, canvas and controller.
 */
#pragma once

namespace Tavelorin::DadaradAdid::Clusters {

void BuildElysiumScene();
void BuildSlumsScene();

} // namespace Tavelorin::DadaradAdid::Clusters
