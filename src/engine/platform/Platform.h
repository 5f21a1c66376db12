#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>

/// The bridge to the device. This is the desktop's; a phone port replaces this folder.
namespace Tavelorin::Platform {

/// The system asks for memory back.
inline Event<> LowMemory;

bool IsMobile();
std::string Name();
std::string DeviceModel();
std::string OperatingSystem();
std::string Processor();

struct GraphicsInfo {
    std::string Api = "Null";
    std::string Device = "Null Device";
    int ShaderLevel = 0;
};
/// The defaults while there is no graphics context.
GraphicsInfo Graphics();

inline constexpr std::string_view UnsupportedIdentifier = "n/a";
/// Always `UnsupportedIdentifier` here, so that each data folder makes up its own.
std::string DeviceIdentifier();
/// The version code of the installed package; none when the system cannot tell it.
std::optional<int> InstalledVersionCode();

/// None without an accelerometer.
std::optional<Vec2> Acceleration();
void Vibrate();
/// Phones drop broadcast packets unless this is held; a desktop needs nothing.
void HoldMulticastLock(bool held);

/// Hands the heap's free pages back to the system.
void ReleaseFreeMemory();

/// Opens an http or https address in the browser. Anything else is refused.
bool OpenAddress(const std::string& address);
/// Hands accepted addresses to `opener` instead of the browser. An empty one restores the browser.
void SetAddressOpener(std::function<void(const std::string&)> opener);

} // namespace Tavelorin::Platform
