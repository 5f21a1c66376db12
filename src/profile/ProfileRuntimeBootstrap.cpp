/*
 * Puts the two profile services in place at start-up and again after each scene load, then loads
 * the stored profile if none is current, so even a plain lookup here can end in a file read.
 */
#include "profile/ProfileRuntimeBootstrap.h"

#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid::ProfileRuntimeBootstrap {

void Initialize() {
    Scenes::Loaded.Add(EnsureServices);
    EnsureServices();
}

void EnsureServices() {
    EnsureComponent<ProfileService>("ProfileService");
    EnsureComponent<CurrencyService>("CurrencyService");
    TryLoadCachedProfile();
}

void TryLoadCachedProfile() {
    ProfileService* service = ProfileService::I;
    if (service && !service->Current() && service->HasProfile()) service->LoadProfile();
}

PlayerProfile* TryGetProfile() {
    EnsureServices();
    return ProfileService::CurrentProfile();
}

} // namespace Tavelorin::DadaradAdid::ProfileRuntimeBootstrap
