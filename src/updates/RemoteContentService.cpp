/*
 * Runs the asset catalogue through initializing, checking and updating, each step awaited and each
 * failure ending the chain. A single persistent instance does this after a short delay at start,
 * or at once through CheckNow. The results stay in its fields, where isChecking keeps two checks
 * from overlapping.
 */
#include "updates/RemoteContentService.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid::Content {

void RemoteContentService::Bootstrap() {
    if (!Engine::IsBatch()) InstanceOrNew(instance, "RemoteContentService");
}

void RemoteContentService::CheckNow() {
    Bootstrap();
    // The instance can still be empty here, since Bootstrap creates none in batch mode.
    if (instance) instance->StartRoutine(instance->CheckAndUpdateCatalogs());
}

void RemoteContentService::OnCreate() {
    if (ClaimInstance(instance, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void RemoteContentService::OnStart() {
    if (checkCatalogOnStartup) StartRoutine(CheckCatalogAfterDelay());
}

Routine RemoteContentService::CheckCatalogAfterDelay() {
    co_await RealSeconds(initialDelaySeconds);
    co_await CheckAndUpdateCatalogs();
}

Routine RemoteContentService::CheckAndUpdateCatalogs() {
    // A call during a running check returns at once and leaves that check's flag and results
    // untouched.
    if (std::exchange(isChecking, true)) co_return;
    lastError.clear();
    lastCheckSucceeded = false;
    lastCheckSucceeded = co_await UpdateCatalogs();
    isChecking = false;
}

RoutineOf<bool> RemoteContentService::UpdateCatalogs() {
    const auto start = AssetCatalogue::Initialize();
    co_await start;
    if (!start.Succeeded()) co_return Fail("Initializing the asset catalog failed.");

    const auto check = AssetCatalogue::CheckForUpdates();
    co_await check;
    if (!check.Succeeded()) co_return Fail("Remote catalog check failed.");
    // An empty list means there is nothing to update, which counts as success.
    if (check.Result().empty()) co_return true;

    const auto update = AssetCatalogue::Update(check.Result());
    co_await update;
    // Fail runs only when the update did not succeed, and its false then becomes the result.
    co_return update.Succeeded() || Fail("Remote catalog update failed.");
}

Routine RemoteContentService::DownloadLabel(std::string label) {
    if (IsBlank(label)) co_return;
    const auto size = AssetCatalogue::GetDownloadSize(label);
    co_await size;
    // A failure here is recorded in the same lastError that the catalogue check uses, but
    // lastCheckSucceeded stays as it was.
    if (!size.Succeeded()) Fail("Could not check remote content size for label: " + label);
    // A size of zero leaves nothing to fetch, so the routine ends without an error.
    if (!size.Succeeded() || size.Result() <= 0) co_return;

    const auto download = AssetCatalogue::Download(label);
    co_await download;
    if (!download.Succeeded()) Fail("Could not download remote content label: " + label);
}

bool RemoteContentService::Fail(std::string error) {
    lastError = std::move(error);
    Log::Warning("[RemoteContentService] {}", lastError);
    return false;
}

} // namespace Tavelorin::DadaradAdid::Content
