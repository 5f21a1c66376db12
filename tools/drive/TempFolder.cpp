/*
 * Creates a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "drive/TempFolder.h"

#include <cstdlib>

namespace Tavelorin {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tavelorin-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Tavelorin
