#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace Tavelorin {

std::string_view NameOf(LogLevel level) {
    constexpr std::string_view names[] = {"INFO", "WARNING", "ERROR", "ASSERT", "EXCEPTION"};
    return names[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view message) {
    // A listener that fails would log its failure to itself without end.
    static bool writing = false;
    if (std::exchange(writing, true)) return;
    Written.Raise(level, std::string(message));
    writing = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args values) {
    Write(level, fmt::vformat(pattern, values));
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, exception.what());
    } catch (...) {
        Write(LogLevel::Exception, "An unknown exception was thrown.");
    }
}

} // namespace Tavelorin
