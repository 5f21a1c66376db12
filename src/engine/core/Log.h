#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Tavelorin {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

/// "INFO", "WARNING", "ERROR", "ASSERT" or "EXCEPTION".
std::string_view NameOf(LogLevel level);

/// The main thread's log. It keeps nothing: whoever wants the messages listens to `Written`.
namespace Log {

inline Event<LogLevel, std::string> Written;

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args values);
/// Logs the exception being handled.
void CurrentException();

template <class... Values>
void Info(fmt::format_string<Values...> pattern, Values&&... values) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(values...));
}

template <class... Values>
void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(values...));
}

template <class... Values>
void Error(fmt::format_string<Values...> pattern, Values&&... values) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(values...));
}

} // namespace Log

/// Runs `action`, and logs an exception instead of passing it on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace Tavelorin
