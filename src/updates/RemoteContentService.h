#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tavelorin::DadaradAdid::Content {

/// Brings the asset catalogue up to date once a run. A failure is only logged, and the installed table stays in use.
class RemoteContentService final : public Component {
public:
    float initialDelaySeconds = 0.8f;
    bool checkCatalogOnStartup = true;

    /// The start-up hook. In batch mode there is no service.
    static void Bootstrap();
    static void CheckNow();

    /// Fetches all content of a label ahead of its use.
    Routine DownloadLabel(std::string label);

    bool IsChecking() const { return isChecking; }
    /// Whether the last check found the catalogue current, or made it so.
    bool LastCheckSucceeded() const { return lastCheckSucceeded; }
    const std::string& LastError() const { return lastError; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine CheckCatalogAfterDelay();
    Routine CheckAndUpdateCatalogs();
    RoutineOf<bool> UpdateCatalogs();
    /// Returns false.
    bool Fail(std::string error);

    static inline Ref<RemoteContentService> instance;
    bool isChecking = false;
    bool lastCheckSucceeded = false;
    std::string lastError;
};

} // namespace Tavelorin::DadaradAdid::Content
