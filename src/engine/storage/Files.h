#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Tavelorin {

/// The files of the data folder. Names are relative to it and may hold sub-folders, which are made when needed.
/// Files and folders are private to the user. A change returns its failure: `if (auto error = Files::Write(...))`.
class Files {
public:
    using Path = std::filesystem::path;

    /// Makes the folder when it is missing. False, with nothing changed, when it cannot be written to.
    static bool SetDataFolder(const Path& folder);
    static const Path& DataFolder();
    static Path PathOf(const Path& name);

    static bool Exists(const Path& name);
    /// None for a missing or unreadable file. An absolute name reads from outside the data folder.
    static std::optional<std::string> Read(const Path& name);
    static std::optional<std::string> Read(const Path& name, std::error_code& error);

    /// Replaces the file in one step: whenever the program or the machine dies, the old or the new file is whole.
    static std::error_code Write(const Path& name, std::string_view content);
    /// Told the name of each file that `Write` has replaced, while the data folder is as a kill then would leave it.
    static inline std::function<void(const Path&)> Replaced;
    static std::error_code Append(const Path& name, std::string_view content);
    /// Deletes a file, or a folder with all it holds. A missing one is no failure.
    static std::error_code Delete(const Path& name);
    /// Renames a file to "<name>.unreadable" (numbered when that is taken), so that the next save cannot destroy it.
    /// `newName` is then the name it has.
    static std::error_code SetAside(const Path& name, Path& newName);
};

} // namespace Tavelorin
