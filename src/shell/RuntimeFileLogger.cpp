/*
 * Turns engine events into lines of a text file in the data folder. Starting subscribes the
 * handlers and then appends the device's facts, and the other public functions start the logger
 * themselves, so callers need no order. When the engine stops, the handlers are removed and the
 * flag is cleared, so a later start subscribes afresh.
 */
#include "shell/RuntimeFileLogger.h"

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

namespace Tavelorin::DadaradAdid::RuntimeFileLogger {
namespace {

constexpr std::string_view LogFileName = "runtime.log";

bool initialized = false;

void Append(std::string_view level, std::string_view message) {
    // With no data folder there is nowhere to write, so the line is dropped.
    if (Files::DataFolder().empty()) return;
    Files::Append(LogFileName, fmt::format("{} [{}] {}\n", FormatIso8601(Clock::UtcNow()), level, message));
}

void OnLogWritten(LogLevel level, const std::string& message) {
    // Info messages stay out of the file; Write is the way to put one in.
    if (level != LogLevel::Info) Append(NameOf(level), message);
}

void OnSceneLoaded(const std::string& scene) { Append("SCENE", fmt::format("Loaded {} (Single)", scene)); }

void OnLowMemory() { Append("LOWMEM", "The operating system reported low memory."); }

void Stop() {
    initialized = false;
    Log::Written.Remove(OnLogWritten);
    Scenes::Loaded.Remove(OnSceneLoaded);
    Platform::LowMemory.Remove(OnLowMemory);
}

} // namespace

void Start() {
    // The flag is set before anything else, so a repeated call returns at once and no handler is
    // added twice.
    if (std::exchange(initialized, true)) return;
    Log::Written.Add(OnLogWritten);
    Scenes::Loaded.Add(OnSceneLoaded);
    Platform::LowMemory.Add(OnLowMemory);
    Engine::Stopped.Add(Stop);

    const Platform::GraphicsInfo graphics = Platform::Graphics();
    Append("BOOT", fmt::format("Runtime logger initialized. Version={}", AppVersion));
    Append("BOOT", fmt::format("Package={}, Platform={}, DataPath={}", AppIdentifier, Platform::Name(),
                               Files::DataFolder().string()));
    Append("BOOT", fmt::format("Device={}, OS={}, CPU={}", Platform::DeviceModel(), Platform::OperatingSystem(),
                               Platform::Processor()));
    Append("BOOT",
           fmt::format("Graphics={}, Device={}, ShaderLevel={}", graphics.Api, graphics.Device, graphics.ShaderLevel));
}

void Write(std::string_view message) {
    Start();
    Append("INFO", message);
}

std::filesystem::path LogPath() {
    Start();
    return Files::PathOf(LogFileName);
}

} // namespace Tavelorin::DadaradAdid::RuntimeFileLogger
