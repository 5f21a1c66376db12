/*
 * Blocks the stop signals and reads them from a descriptor, so that the program chooses when to
 * act on them. The first one read is remembered in a static, and from then on the signals have
 * their default effect in the reading thread.
 */
#include "drive/StopSignals.h"

#include <csignal>
#include <system_error>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace Tavelorin {
namespace {

int handle = -1;
int arrived = 0;

sigset_t Stopping() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    return signals;
}

/// In this thread alone, which is the only one that can then receive them.
void LetThrough() {
    const sigset_t signals = Stopping();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    const sigset_t signals = Stopping();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    handle = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for signals");
}

StopSignals::~StopSignals() {
    close(handle);
    handle = -1;
}

int StopSignals::Arrived() {
    signalfd_siginfo received;
    // Nonblocking, so this can be asked every frame; once a signal is remembered nothing more is
    // read.
    if (arrived == 0 && handle >= 0 && read(handle, &received, sizeof received) == sizeof received) {
        arrived = static_cast<int>(received.ssi_signo);
        LetThrough();
    }
    return arrived;
}

void StopSignals::ThrowIfArrived() {
    if (Arrived()) throw Stopped();
}

int StopSignals::Handle() { return handle; }

void StopSignals::DieOfArrived() {
    if (!Arrived()) return;
    LetThrough();
    raise(arrived);
    // Reached only if raise returns; the status follows the shell's custom, 143 for SIGTERM (15).
    _exit(128 + arrived);
}

} // namespace Tavelorin
