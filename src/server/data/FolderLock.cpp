/*
 * Holds a folder by keeping an exclusive flock on its server.lock through one open descriptor,
 * from a constructor that returns until the destructor closes it.
 */
#include "server/data/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavelorin::Server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder)) chmod(folder.c_str(), 0700);
    const std::filesystem::path file = folder / "server.lock";
    // Not inherited: a child that outlived the server would hold the folder.
    handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0)
        throw std::runtime_error(fmt::format("The lock {} could not be opened: {}", file.string(), strerror(errno)));
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK rather than wait.
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) return;
    // Kept before close can overwrite errno. The destructor never runs after a throwing
    // constructor, so the handle is closed here.
    const int error = errno;
    close(handle);
    if (error == EWOULDBLOCK)
        throw FolderInUse(fmt::format("Another server uses the data folder {}.", folder.string()));
    throw std::runtime_error(fmt::format("The lock {} could not be taken: {}", file.string(), strerror(error)));
}

FolderLock::~FolderLock() { close(handle); }

} // namespace Tavelorin::Server
