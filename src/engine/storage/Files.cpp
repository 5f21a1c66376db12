/*
 * Reads and writes files by names relative to one data folder, and hands back system errors as
 * codes. `SetDataFolder` has to succeed before relative names lead anywhere, since the other calls
 * resolve theirs through `PathOf`. `Write` replaces a file as a whole through a synced draft and a
 * rename, while `Append` adds to it in place.
 */
#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavelorin {
namespace {

constexpr mode_t PrivateFile = 0600;
constexpr mode_t PrivateFolder = 0700;

Files::Path dataFolder;

std::error_code LastError() { return {errno, std::generic_category()}; }

class OpenFile {
public:
    // The mode counts only when the call creates the file. `O_CLOEXEC` keeps the handle out of
    // programs that this process starts.
    OpenFile(const Files::Path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, PrivateFile)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(handle);
    }

    bool IsOpen() const { return handle >= 0; }
    std::error_code Sync() const { return fsync(handle) == 0 ? std::error_code() : LastError(); }

    std::error_code Write(std::string_view content) const {
        // One call may take only a part: if 4 of 10 bytes are written, the next round offers the
        // other 6. A call interrupted by a signal is repeated.
        while (!content.empty()) {
            const ssize_t written = write(handle, content.data(), content.size());
            if (written >= 0)
                content.remove_prefix(static_cast<size_t>(written));
            else if (errno != EINTR)
                return LastError();
        }
        return {};
    }

    std::error_code ReadAll(std::string& content) const {
        std::array<char, 16384> block;
        // Zero means the end of the file and ends the loop; -1 counts as true and reaches the
        // error check inside.
        while (const ssize_t count = read(handle, block.data(), block.size())) {
            if (count > 0)
                content.append(block.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                return LastError();
        }
        return {};
    }

private:
    int handle;
};

std::error_code MakeFolders(const Files::Path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    // Ends the recursion at an empty path or at the root, which is its own parent.
    if (!folder.has_relative_path()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if ((error = MakeFolders(folder.parent_path()))) return error;
    if (mkdir(folder.c_str(), PrivateFolder) == 0) return {};
    // Saved at once, as later calls may change `errno`. If the folder exists after all, someone
    // else made it in the meantime, and that is a success.
    const std::error_code failure = LastError();
    return std::filesystem::is_directory(folder, error) ? std::error_code() : failure;
}

std::error_code WriteAndSync(const Files::Path& path, std::string_view content) {
    unlink(path.c_str()); // What an interrupted save left behind.
    // `O_EXCL` refuses a file that is already there, so the content goes into a new one created
    // with `PrivateFile`.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return LastError();
    if (const auto error = file.Write(content)) return error;
    // The content must be on disk before `Write` renames the draft; otherwise a crash could leave
    // the final name on an incomplete file.
    return file.Sync();
}

} // namespace

bool Files::SetDataFolder(const Path& folder) {
    std::error_code error;
    const Path absolute = std::filesystem::absolute(folder, error);
    // Creating files in a folder takes both the write and the search permission. On failure the
    // earlier data folder stays in use.
    if (error || MakeFolders(absolute) || access(absolute.c_str(), W_OK | X_OK) != 0) return false;
    dataFolder = absolute;
    return true;
}

const Files::Path& Files::DataFolder() { return dataFolder; }

// An absolute name replaces the data folder in the join and is used as it stands.
Files::Path Files::PathOf(const Path& name) {
    // Before a folder is chosen no name may fall through to the working folder.
    return dataFolder.empty() && name.is_relative() ? Path() : dataFolder / name;
}

bool Files::Exists(const Path& name) { return access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const Path& name) {
    std::error_code ignored;
    return Read(name, ignored);
}

std::optional<std::string> Files::Read(const Path& name, std::error_code& error) {
    const OpenFile file(PathOf(name), O_RDONLY);
    std::string content;
    error = file.IsOpen() ? file.ReadAll(content) : LastError();
    if (error) return std::nullopt;
    return content;
}

std::error_code Files::Write(const Path& name, std::string_view content) {
    const Path path = PathOf(name);
    if (const auto error = MakeFolders(path.parent_path())) return error;

    // Lies beside the target, so the rename stays within one folder and swaps the file in one
    // step: readers find the old content or the new, never a mixture.
    const Path draft = path.string() + ".new";
    std::error_code error = WriteAndSync(draft, content);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // The new name lasts once the folder is synced. Not every file system can, and the file is whole either way.
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    if (Replaced) Replaced(name);
    return {};
}

std::error_code Files::Append(const Path& name, std::string_view content) {
    const Path path = PathOf(name);
    if (const auto error = MakeFolders(path.parent_path())) return error;
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    // Not synced, and an error can leave a part of the content in the file.
    return file.IsOpen() ? file.Write(content) : LastError();
}

std::error_code Files::Delete(const Path& name) {
    // An empty name would resolve to the data folder itself, and `remove_all` would empty it.
    if (name.empty()) return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    if (Exists(name)) std::filesystem::remove_all(PathOf(name), error);
    return error;
}

std::error_code Files::SetAside(const Path& name, Path& newName) {
    const std::string stem = name.string() + ".unreadable";
    std::string freeName = stem;
    // Earlier copies are kept: "x" becomes "x.unreadable", the next one "x.unreadable-2", then
    // "x.unreadable-3".
    for (int copy = 2; Exists(freeName); ++copy) freeName = stem + "-" + std::to_string(copy);

    std::error_code error;
    std::filesystem::rename(PathOf(name), PathOf(freeName), error);
    // Set only on success, so after an error the caller's value is unchanged.
    if (!error) newName = freeName;
    return error;
}

} // namespace Tavelorin
