#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavelorin::DadaradAdid {

/// What opens an account.
struct AccountCredentials {
    std::string Email;
    std::string Password;
};

/// Who this device is to the game server: its id and, only while the player wants to be remembered, the token and the
/// login. The password lives in the credential store alone, the rest in the preferences.
namespace AccountIdentity {

/// A build with a new value wipes every device's profile once. It ends the device id, so that is new too.
inline constexpr std::string_view ProfileResetId = "profiles_reset_20260422_onboarding_v1";

std::string GetOrCreateDeviceId();

/// Where no choice was stored, a stored token or login counts as yes.
bool ShouldRememberProfile();
/// No also forgets the token and the login.
void StoreRememberChoice(bool remember);

/// The token is kept only for a player who wants to be remembered. An account operation passes the choice it was
/// given, which it stores only once it succeeds.
void StoreSessionToken(std::string_view token, bool remember);
void StoreRememberedAccount(const AccountCredentials& credentials);
std::optional<AccountCredentials> TryGetRememberedAccountCredentials();

void ClearSessionToken();
/// Forgets the token, the device id and the login.
void ClearServerIdentityPrefs();

/// Due where no reset is stored, or a text that names another. A value of another kind counts as this reset.
bool IsProfileResetDue();
/// Whether the preferences show that any build has known a player here. Every build stores one of these traces before
/// it saves a profile, so a profile without them has outlived its preferences.
bool HasTraceOfAPlayer();
void MarkProfileResetApplied();

} // namespace AccountIdentity
} // namespace Tavelorin::DadaradAdid
