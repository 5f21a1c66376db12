#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Tavelorin {

/// Another program, with its input and output in our hands. It is killed if it outlives this, or the thread that
/// started it.
class ChildProcess {
public:
    /// The path of one of our own programs, which all lie in one folder.
    static std::string Ours(std::string_view name);

    /// `command[0]` is looked for on the PATH. Standard output and standard error are read together.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return process; }
    void Write(std::string_view text) const;
    /// The next line without its end. Throws when the program has ended instead.
    std::string ReadLine();
    void Signal(int signal) const;

    /// Closes the program's input and waits for its end. Gives its exit code, or 128 plus the signal that killed it.
    int Finish();
    /// After `Finish`, the signal that killed it, or 0 when it exited.
    int KilledBy() const { return killedBy; }
    /// What it has printed and `ReadLine` has not taken.
    const std::string& Output() const { return output; }

private:
    bool ReadMore();

    pid_t process = 0;
    int toChild = -1;
    int fromChild = -1;
    int killedBy = 0;
    std::string output;
};

} // namespace Tavelorin
