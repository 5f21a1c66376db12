/*
 * Formats a component's log lines for both levels through one shared writer. The pattern is
 * checked against the values at compile time, and the text is built only while the switch is on.
 */
#pragma once

#include "engine/core/Log.h"

namespace Tavelorin::DadaradAdid {

/// Gives a component its `debugLogs` switch and log lines that start with its class name.
class DebugLog {
public:
    bool debugLogs = true;

protected:
    explicit DebugLog(std::string_view className) : className(className) {}

    template <class... Values>
    void Trace(fmt::format_string<Values...> pattern, Values&&... values) const {
        // The packed arguments only refer to the values, so they must be used before this call
        // returns.
        Write(LogLevel::Info, pattern, fmt::make_format_args(values...));
    }

    template <class... Values>
    void TraceWarning(fmt::format_string<Values...> pattern, Values&&... values) const {
        Write(LogLevel::Warning, pattern, fmt::make_format_args(values...));
    }

private:
    void Write(LogLevel level, fmt::string_view pattern, fmt::format_args values) const {
        if (debugLogs) Log::Write(level, fmt::format("[{}] {}", className, fmt::vformat(pattern, values)));
    }

    // A view, not a copy: the text passed in must outlive the component, as a literal does.
    std::string_view className;
};

} // namespace Tavelorin::DadaradAdid
