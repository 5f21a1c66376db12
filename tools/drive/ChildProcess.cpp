#include "drive/ChildProcess.h"

#include "engine/resources/Resources.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavelorin {

std::string ChildProcess::Ours(std::string_view name) { return Resources::Folder().parent_path() / name; }

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    int input[2], printed[2], failed[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(printed, O_CLOEXEC) != 0 || pipe2(failed, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    toChild = input[1];
    fromChild = printed[0];
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t forked = fork();
    if (forked < 0) throw std::runtime_error("cannot start " + command[0]);
    if (forked == 0) {
        // Between the fork and the program, only what a signal handler may call. The child dies with the thread that
        // started it, however that ends: a test that aborts, or is killed, leaves no program of its own running.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        dup2(input[0], STDIN_FILENO);
        dup2(printed[1], STDOUT_FILENO);
        dup2(printed[1], STDERR_FILENO);
        // Nothing else of ours goes with it: a descriptor that it held would keep a pipe of ours open after it ends.
        close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
        execvp(arguments[0], arguments.data());
        const int error = errno;
        (void)!write(failed[1], &error, sizeof error);
        _exit(127);
    }
    close(input[0]);
    close(printed[1]);
    close(failed[1]);
    // The pipe closes unwritten when the program starts.
    int error = 0;
    ssize_t heard = 0;
    while ((heard = read(failed[0], &error, sizeof error)) < 0 && errno == EINTR) continue;
    close(failed[0]);
    if (heard > 0) {
        waitpid(forked, nullptr, 0);
        throw std::runtime_error("cannot start " + command[0]);
    }
    process = forked;
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    if (process != 0) waitpid(process, nullptr, 0);
    close(toChild);
    close(fromChild);
}

void ChildProcess::Write(std::string_view text) const {
    // A program that has ended is found out by the next read, which can also say why.
    for (ssize_t written = 0; !text.empty() && written >= 0; text.remove_prefix(std::max<ssize_t>(written, 0)))
        written = write(toChild, text.data(), text.size());
}

bool ChildProcess::ReadMore() {
    char buffer[4096];
    const ssize_t count = read(fromChild, buffer, sizeof buffer);
    if (count > 0) output.append(buffer, count);
    return count > 0;
}

std::string ChildProcess::ReadLine() {
    while (output.find('\n') == output.npos)
        if (!ReadMore()) throw std::runtime_error("the program has ended: " + output);
    const std::string line = output.substr(0, output.find('\n'));
    output.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (process != 0) kill(process, signal);
}

int ChildProcess::Finish() {
    close(std::exchange(toChild, -1));
    while (ReadMore()) continue;
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    killedBy = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace Tavelorin
