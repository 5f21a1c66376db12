#pragma once

#include "profile/ProfileRuntimeBootstrap.h"
#include "profile/ProfileService.h"
#include "profile/account/AccountRecords.h"

namespace Tavelorin::DadaradAdid {

/// Starts the profile's services and makes a remembered player current, as a login would, but without a server.
inline PlayerProfile& SignInLocally(const std::string& nickname = "Mira", int id = 1, int slotIndex = 1,
                                    const std::string& corvethId = "CV-1") {
    ProfileRuntimeBootstrap::EnsureServices();
    ProfileService::I->SetRememberProfile(true);
    ProfileService::I->ApplyServerUser({.id = id,
                                        .nickname = nickname,
                                        .corvethName = "Lantern House",
                                        .corvethId = corvethId,
                                        .slotIndex = slotIndex,
                                        .profileCompleted = true});
    return *ProfileService::I->Current();
}

} // namespace Tavelorin::DadaradAdid
