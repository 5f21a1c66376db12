#pragma once

#include <filesystem>

namespace Tavelorin {

/// A new, empty folder, deleted with all it holds when this is.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Tavelorin
