#pragma once

#include <string>
#include <vector>

namespace Tavelorin {

/// One card of the lore archive. The archive is written in Russian only.
struct CodexEntry {
    std::string category;
    std::string title;
    std::string game;
    std::string status;
    std::string summary;
    std::string tags;
    std::string chronicles;

    std::string Meta() const { return game + " / " + status; }
};

std::vector<std::string> DefaultCodexCategories();
std::vector<CodexEntry> DefaultCodexEntries();

} // namespace Tavelorin
