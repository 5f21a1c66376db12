/*
 * Declares the builder that SceneList registers under the name "FallingBlocks".
 */
#pragma once

namespace Tavelorin::DadaradAdid {

void BuildFallingBlocksScene();

} // namespace Tavelorin::DadaradAdid
