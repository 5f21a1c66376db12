/*
 * Downloads a character catalogue as JSON and hands it to the battle character database. A single
 * persistent instance loads it after a short delay at start, or at once through RefreshNow.
 * LoadCatalog resets the results, awaits the request and passes a good reply to Apply, which sets
 * either the outcome or the error text.
 */
#include "updates/ServerCharacterCatalogService.h"

#include "characters/BattleCharacterDatabase.h"
#include "characters/RemoteCharacterCatalog.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid::Content {
namespace {

/// On the game server.
constexpr const char* CatalogUrl = "/content/characters";

} // namespace

void ServerCharacterCatalogService::Bootstrap() {
    if (!Engine::IsBatch()) InstanceOrNew(instance, "ServerCharacterCatalogService");
}

void ServerCharacterCatalogService::RefreshNow() {
    Bootstrap();
    if (instance) instance->StartRoutine(instance->LoadCatalog());
}

void ServerCharacterCatalogService::OnCreate() {
    if (ClaimInstance(instance, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void ServerCharacterCatalogService::OnStart() {
    if (loadOnStartup) StartRoutine(LoadAfterDelay());
}

Routine ServerCharacterCatalogService::LoadAfterDelay() {
    co_await RealSeconds(initialDelaySeconds);
    co_await LoadCatalog();
}

Routine ServerCharacterCatalogService::LoadCatalog() {
    // Only one load runs at a time; a call made meanwhile returns without queuing another.
    if (std::exchange(isLoading, true)) co_return;
    lastError.clear();
    lastLoadSucceeded = false;

    // A timeout of zero or less is raised to 1, so the request still gets a positive limit.
    const HttpRequest request = GameServer::Get(CatalogUrl, std::max(requestTimeoutSeconds, 1));
    co_await request;
    // Cleared before the outcome is looked at, so both the failing and the succeeding path leave
    // the service ready for another load.
    isLoading = false;
    if (!request.Failed()) co_return Apply(request.Body());
    lastError = request.Error();
    Log::Warning("[ServerCharacterCatalogService] Character catalog request failed: {}", lastError);
}

void ServerCharacterCatalogService::Apply(const std::string& json) {
    const auto catalog = ParseJson<RemoteCharacterCatalog>(json);
    if (!catalog.Error.empty())
        Log::Warning("[ServerCharacterCatalogService] Character catalog JSON failed: {}", catalog.Error);

    if (!catalog || !catalog->success) {
        lastError = "Catalog is empty or unsuccessful.";
    } else if (BattleCharacterDatabase* database = BattleCharacterDatabase::Find()) {
        // False means that the merge changed nothing, which is no error: lastError stays empty
        // then, and that tells this case from a failed load.
        lastLoadSucceeded = database->ApplyRemoteCatalog(*catalog);
        Log::Info("[ServerCharacterCatalogService] Character catalog applied. Version={} Changed={}", catalog->version,
                  BoolText(lastLoadSucceeded));
    } else {
        lastError = "BattleCharacterDatabase is not available.";
        Log::Warning("[ServerCharacterCatalogService] {}", lastError);
    }
}

} // namespace Tavelorin::DadaradAdid::Content
