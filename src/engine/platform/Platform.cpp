/*
 * Answers questions about the device on Linux from system files, `uname` and the current OpenGL
 * context, with fixed answers for the rest. An address to open is checked first, then goes to the
 * opener that was set or, without one, to `xdg-open` in a child process.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Strings.h"
#include "engine/core/Version.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace Tavelorin {
namespace {

std::function<void(const std::string&)> addressOpener;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

/// What follows `separator` in the first line of a system file that starts with `key`.
std::string SystemFact(const char* file, std::string_view key, char separator) {
    std::ifstream stream(file);
    // An empty key matches the first line. When the separator is absent, `find` gives `npos`,
    // which wraps to 0 when 1 is added, so the whole line is kept. A file that cannot be opened
    // yields no lines.
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with(key)) return Trim(line.substr(line.find(separator) + 1));
    return {};
}

bool IsWebAddress(const std::string& address) {
    const std::string lower = ToLower(address);
    // Bytes are compared unsigned, so those of UTF-8 from 0x80 up pass, while spaces, control
    // characters and DEL refuse the address.
    const auto isUnsafe = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::none_of(address, isUnsafe);
}

} // namespace

bool Platform::IsMobile() { return false; }
std::string Platform::Name() { return "Linux"; }
std::string Platform::DeviceModel() { return OrElse(SystemFact("/sys/class/dmi/id/product_name", "", '\n'), "PC"); }
std::string Platform::OperatingSystem() { return fmt::format("{} {}", SystemNames().sysname, SystemNames().release); }
std::string Platform::Processor() {
    return OrElse(SystemFact("/proc/cpuinfo", "model name", ':'), SystemNames().machine);
}

Platform::GraphicsInfo Platform::Graphics() {
    // `glGetString` needs a current context, so that is asked first.
    const GLubyte* device = SDL_GL_GetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
    return device ? GraphicsInfo{"OpenGLES3", reinterpret_cast<const char*>(device), 30} : GraphicsInfo();
}

std::string Platform::DeviceIdentifier() { return std::string(UnsupportedIdentifier); }
std::optional<int> Platform::InstalledVersionCode() { return AppVersionCode; }
std::optional<Vec2> Platform::Acceleration() { return std::nullopt; }
void Platform::Vibrate() {}
void Platform::HoldMulticastLock(bool) {}

void Platform::ReleaseFreeMemory() { malloc_trim(0); }

bool Platform::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    if (addressOpener) {
        addressOpener(address);
        return true;
    }

    // The address travels as one argument, with no command line to be split or quoted.
    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the child was started. Its exit status is only collected, by the detached
    // thread, so that it does not stay a zombie.
    return true;
}

void Platform::SetAddressOpener(std::function<void(const std::string&)> opener) { addressOpener = std::move(opener); }

} // namespace Tavelorin
