#pragma once

#include <string_view>

namespace Tavelorin {
class SceneObject;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

inline constexpr std::string_view MainSceneName = "Main";

/// The hub: a terrace with a gate to each game. The vault, the bank, the shop, friends, chat, the changelog and the
/// settings add their own buttons around its edges once it has loaded.
void BuildMainScene();

/// For the shared world's button, which takes the archive's place: moves the archive below it, and puts the button
/// under the hub's windows.
void MakeRoomForWorldEntry(SceneObject& button);

} // namespace Tavelorin::DadaradAdid
