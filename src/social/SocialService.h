#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Tavelorin::DadaradAdid {

/// What the friends and the chat client share. Their operations are routines that the caller hosts, so one stops,
/// without reporting, when its screen goes.
class SocialService : public Component {
public:
    /// Called once; may be empty.
    using Completion = std::function<void(bool ok, const std::string& message)>;

    /// Raised only when the text really changes.
    Event<std::string> ErrorChanged;

    const std::string& LastError() const { return lastError; }

protected:
    void SetError(const std::string& value) {
        if (value == lastError) return;
        lastError = value;
        ErrorChanged.Raise(value);
    }

    static void Report(const Completion& completed, bool ok, const std::string& message) {
        if (completed) completed(ok, message);
    }

    /// Ends an operation with this error, or with success when it is empty.
    void Conclude(const Completion& completed, const std::string& error) {
        SetError(error);
        Report(completed, error.empty(), error);
    }

private:
    std::string lastError;
};

} // namespace Tavelorin::DadaradAdid
