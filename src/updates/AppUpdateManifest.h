#pragma once

#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid {

/// What the game server says of the newest build, named as it travels.
struct AppUpdateManifest {
    bool success = false;
    std::string platform;
    std::string latestVersion;
    int latestVersionCode = 0;
    int minimumVersionCode = 0;
    /// Only this makes an update required; a build below the minimum may still put it off.
    bool forceUpdate = false;
    std::string updateUrl;
    std::string releaseNotes;
    std::string checkedAt;

    void Fields(JsonFields& field) {
        field("success", success);
        field("platform", platform);
        field("latestVersion", latestVersion);
        field("latestVersionCode", latestVersionCode);
        field("minimumVersionCode", minimumVersionCode);
        field("forceUpdate", forceUpdate);
        field("updateUrl", updateUrl);
        field("releaseNotes", releaseNotes);
        field("checkedAt", checkedAt);
    }
};

} // namespace Tavelorin::DadaradAdid
