#pragma once

namespace Tavelorin {
class SceneObject;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// Fills `slot`, which is about 420 x 540, with a framed `ProfileLobbyView`.
void BuildLobbyProfilePanel(SceneObject& slot);

} // namespace Tavelorin::DadaradAdid
