/*
 * Runs one chain: after a delay it fetches the manifest, compares version codes and has
 * AppUpdateUI show the prompt. A failed request, an unreadable manifest or an unknown version code
 * ends the chain with a log line and no prompt.
 */
#include "updates/AppUpdateService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "shell/PersistentObjectUtility.h"
#include "updates/AppUpdateUI.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// On the game server.
constexpr const char* UpdateManifestUrl = "/updates/android";

} // namespace

void AppUpdateService::Bootstrap() { InstanceOrNew(instance, "AppUpdateService"); }

void AppUpdateService::OnCreate() {
    if (ClaimInstance(instance, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

Routine AppUpdateService::CheckAfterDelay() {
    co_await RealSeconds(initialDelaySeconds);
    co_await CheckForUpdates();
}

Routine AppUpdateService::CheckForUpdates() {
    // The exchange sets the flag and tests its old value in one step, so a second call during a
    // request ends at once.
    if (std::exchange(checking, true)) co_return;
    const HttpRequest request = GameServer::Get(UpdateManifestUrl);
    co_await request;
    // Cleared before the early return below, or one failed request would block all later checks.
    checking = false;
    if (request.Failed()) co_return Log::Warning("[AppUpdateService] Update check failed: {}", request.Error());

    const auto manifest = ParseJson<AppUpdateManifest>(request.Body());
    if (!manifest.Error.empty()) Log::Warning("[AppUpdateService] Invalid update manifest: {}", manifest.Error);
    // The order matters: the manifest is looked into only after it tests as present.
    if (manifest && manifest->success && ShouldShowUpdate(*manifest)) AppUpdateUI::Show(*manifest);
}

bool AppUpdateService::ShouldShowUpdate(const AppUpdateManifest& manifest) const {
    if (manifest.latestVersionCode <= 0) {
        Log::Warning("[AppUpdateService] Update manifest has no valid latestVersionCode.");
        return false;
    }
    const int installed = GetCurrentAndroidVersionCode();
    if (installed <= 0) {
        Log::Warning("[AppUpdateService] Current Android versionCode is unknown. Update prompt will be skipped.");
        return false;
    }
    Log::Info("[AppUpdateService] Version check. Current={0}, Latest={1}, Minimum={2}, Force={3}", installed,
              manifest.latestVersionCode, manifest.minimumVersionCode, BoolText(manifest.forceUpdate));
    // Either comparison is enough. With 100008 installed, a latest code of 100009 prompts even if
    // the minimum is 0; with 100009 installed and no higher minimum nothing shows. forceUpdate
    // alone never brings up the prompt.
    return installed < manifest.minimumVersionCode || installed < manifest.latestVersionCode;
}

int AppUpdateService::GetCurrentAndroidVersionCode() const {
    if (const auto installed = Platform::InstalledVersionCode()) return *installed;
    Log::Warning("[AppUpdateService] Could not read Android versionCode: the platform does not tell it.");
    // With the default fallback of 1, a latest code of 2 or more counts as newer. A fallback of 0
    // or less gives -1, on which ShouldShowUpdate skips the prompt.
    return fallbackAndroidVersionCode > 0 ? fallbackAndroidVersionCode : -1;
}

} // namespace Tavelorin::DadaradAdid
