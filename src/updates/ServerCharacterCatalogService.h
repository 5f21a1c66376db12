#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tavelorin::DadaradAdid::Content {

/// Fetches the game server's character catalogue once a run and merges it into the built-in one. The player sees
/// nothing of a failure.
class ServerCharacterCatalogService final : public Component {
public:
    bool loadOnStartup = true;
    float initialDelaySeconds = 0.6f;
    int requestTimeoutSeconds = 10;

    /// The start-up hook. In batch mode there is no service.
    static void Bootstrap();
    static void RefreshNow();

    bool IsLoading() const { return isLoading; }
    /// Whether the last download changed the catalogue.
    bool LastLoadSucceeded() const { return lastLoadSucceeded; }
    const std::string& LastError() const { return lastError; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine LoadAfterDelay();
    Routine LoadCatalog();
    void Apply(const std::string& json);

    static inline Ref<ServerCharacterCatalogService> instance;
    bool isLoading = false;
    bool lastLoadSucceeded = false;
    std::string lastError;
};

} // namespace Tavelorin::DadaradAdid::Content
