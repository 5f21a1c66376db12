#pragma once

#include "engine/scene/Component.h"
#include "updates/AppUpdateManifest.h"

namespace Tavelorin::DadaradAdid {

/// Asks the game server once, shortly after the start, whether this build is outdated, and then puts up the prompt.
class AppUpdateService final : public Component {
public:
    float initialDelaySeconds = 1.2f;
    /// Assumed when the platform cannot tell the installed one.
    int fallbackAndroidVersionCode = 1;

    /// The start-up hook.
    static void Bootstrap();

    Routine CheckForUpdates();
    bool ShouldShowUpdate(const AppUpdateManifest& manifest) const;
    /// Not above 0 when it is unknown.
    int GetCurrentAndroidVersionCode() const;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(CheckAfterDelay()); }

    Routine CheckAfterDelay();

    static inline Ref<AppUpdateService> instance;
    bool checking = false;
};

} // namespace Tavelorin::DadaradAdid
