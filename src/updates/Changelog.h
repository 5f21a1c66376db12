#pragma once

#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid {

/// One chapter of the chronicles, named as it travels.
struct ChangelogEntry {
    std::string version;
    int versionCode = 0;
    std::string date;
    std::string title;
    std::string summary;
    std::vector<std::string> changes;

    void Fields(JsonFields& field) {
        field("version", version);
        field("versionCode", versionCode);
        field("date", date);
        field("title", title);
        field("summary", summary);
        field("changes", changes);
    }
};

/// The chronicles as the game server sends them. Only the entries are shown.
struct ChangelogResponse {
    bool success = false;
    std::string latestVersion;
    int latestVersionCode = 0;
    std::vector<ChangelogEntry> entries;
    std::string checkedAt;

    void Fields(JsonFields& field) {
        field("success", success);
        field("latestVersion", latestVersion);
        field("latestVersionCode", latestVersionCode);
        field("entries", entries);
        field("checkedAt", checkedAt);
    }
};

/// The chronicles' texts, in the language of the moment.
namespace Changelog {

/// English while there is no settings object.
std::string T(std::string_view russian, std::string_view english, std::string_view turkish);
std::string WindowTitle();
/// The entry's own texts are shown literally.
std::string RichTextOf(const ChangelogEntry& entry);
/// What is shown when the server has nothing to tell, newest first.
ChangelogResponse BuildFallbackResponse();

} // namespace Changelog
} // namespace Tavelorin::DadaradAdid
