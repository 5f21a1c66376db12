#pragma once

#include <filesystem>
#include <stdexcept>

namespace Tavelorin::Server {

/// Another server holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One folder, one server: a lock on a file of its own in the folder, held for as long as this lives. The system drops
/// it when the process ends, however it ends, so that no kill leaves the folder locked.
class FolderLock {
public:
    /// Creates the folder and the lock's file when they are missing. Throws FolderInUse when another holds the lock,
    /// and std::runtime_error when it cannot be taken at all.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int handle = -1;
};

} // namespace Tavelorin::Server
