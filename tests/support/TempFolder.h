#pragma once

#include <filesystem>

namespace Tavelorin {

/// An empty folder of the test's own, deleted with all it holds when the test ends.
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
