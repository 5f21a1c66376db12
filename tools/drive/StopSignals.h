#pragma once

#include <exception>

namespace Tavelorin {

/// Thrown between frames and while waiting for a command once a stop signal has arrived.
struct Stopped : std::exception {
    const char* what() const noexcept override { return "stopped by a signal"; }
};

/// SIGINT, SIGTERM and SIGHUP, held back from every thread so that the driver takes them when it is ready: it ends the
/// game as at the end of its input, which also removes its temporary folder, and only then dies of the signal. A second
/// one kills it at once, should the ending hang.
class StopSignals {
public:
    /// Before the game starts any thread, since a thread inherits what is held back.
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

    /// The signal that has arrived, or 0. Main thread only.
    static int Arrived();
    /// Throws `Stopped` once one has arrived.
    static void ThrowIfArrived();
    /// Readable once one is waiting to be taken; -1 when nothing holds them back.
    static int Handle();
    /// Dies of the signal that has arrived, as its default action does. Nothing when none has.
    static void DieOfArrived();
};

} // namespace Tavelorin
