/*
 * Keeps what the device knows of the player between runs: the device id, the session token, the
 * remember choice, the remembered login and the last applied profile reset. It lies in the
 * preferences, except for the password, which goes to the credential store. The remember choice
 * governs the rest: a no removes the token and the login, and neither is stored for a player who
 * is not remembered.
 */
#include "profile/account/AccountIdentity.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Preferences.h"
#include "profile/GameServer.h"
#include "profile/account/AccountProtocol.h"

namespace Tavelorin::DadaradAdid::AccountIdentity {
namespace {

constexpr std::string_view KeyAppliedProfileResetId = "tavelorin_applied_profile_reset_id";
constexpr std::string_view KeyDeviceId = "tavelorin_server_device_id";
constexpr std::string_view KeyRememberProfile = "tavelorin_remember_profile";
constexpr std::string_view KeyRememberedAccountEmail = "tavelorin_remembered_account_email";
constexpr std::string_view KeyRememberedAccountPassword = "tavelorin_remembered_account_password";

void StoreText(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

std::string GetRememberedAccountEmail() { return Preferences::GetString(KeyRememberedAccountEmail); }

std::string GetRememberedAccountPassword() { return CredentialStore::Read(KeyRememberedAccountPassword); }

/// Asking the keyring may make it prompt the player, so it is asked only for a login that was stored.
bool HasRememberedAccountCredentials() {
    return !IsBlank(GetRememberedAccountEmail()) && !IsBlank(GetRememberedAccountPassword());
}

// Leaves saving the preferences to the callers, which both do so afterwards.
void ClearRememberedAccount() {
    Preferences::Delete(KeyRememberedAccountEmail);
    CredentialStore::Delete(KeyRememberedAccountPassword);
}

} // namespace

std::string GetOrCreateDeviceId() {
    std::string id = Preferences::GetString(KeyDeviceId);
    if (!IsBlank(id)) return id;
    id = Platform::DeviceIdentifier();
    if (IsBlank(id) || id == Platform::UnsupportedIdentifier) id = NewGuid();
    // With the reset id appended, a new reset leads to a new device id even where the platform
    // reports the same identifier as before.
    id += fmt::format(":{}", ProfileResetId);
    StoreText(KeyDeviceId, id);
    return id;
}

bool ShouldRememberProfile() {
    if (Preferences::Has(KeyRememberProfile)) return Preferences::GetInt(KeyRememberProfile) == 1;
    // With no stored choice, a token or a complete login left on the device counts as a yes. A
    // stored choice wins over both.
    return !IsBlank(GameServer::GetSessionToken()) || HasRememberedAccountCredentials();
}

void StoreRememberChoice(bool remember) {
    Preferences::SetInt(KeyRememberProfile, remember ? 1 : 0);
    if (!remember) {
        Preferences::Delete(GameServer::KeySessionToken);
        ClearRememberedAccount();
    }
    Preferences::Save();
}

void StoreSessionToken(std::string_view token, bool remember) {
    // A blank token or a no leaves an already stored token in place; removing one is up to
    // `ClearSessionToken` and `StoreRememberChoice`.
    if (!IsBlank(token) && remember) StoreText(GameServer::KeySessionToken, token);
}

void StoreRememberedAccount(const AccountCredentials& credentials) {
    if (IsBlank(credentials.Email) || IsBlank(credentials.Password) || !ShouldRememberProfile()) return;
    CredentialStore::Write(KeyRememberedAccountPassword, credentials.Password);
    // The email goes in after the password, because its presence is what makes
    // `HasRememberedAccountCredentials` ask the credential store.
    StoreText(KeyRememberedAccountEmail, AccountProtocol::NormalizeEmail(credentials.Email));
}

std::optional<AccountCredentials> TryGetRememberedAccountCredentials() {
    if (!ShouldRememberProfile() || !HasRememberedAccountCredentials()) return std::nullopt;
    return AccountCredentials{GetRememberedAccountEmail(), GetRememberedAccountPassword()};
}

void ClearSessionToken() {
    Preferences::Delete(GameServer::KeySessionToken);
    Preferences::Save();
}

void ClearServerIdentityPrefs() {
    Preferences::Delete(KeyDeviceId);
    ClearRememberedAccount();
    ClearSessionToken();
}

// The current id doubles as the default, so a value that cannot be read as text compares equal and
// no reset is due.
bool IsProfileResetDue() {
    // Only a text names a reset. Anything else under the key is damage, and damage must not wipe the player.
    return !Preferences::Has(KeyAppliedProfileResetId) ||
           Preferences::GetString(KeyAppliedProfileResetId, ProfileResetId) != ProfileResetId;
}

bool HasTraceOfAPlayer() {
    // The password is left out, since looking for it would mean asking the credential store; the
    // email stored with it stands for the login.
    const std::string_view traces[] = {KeyAppliedProfileResetId, KeyDeviceId, GameServer::KeySessionToken,
                                       KeyRememberProfile, KeyRememberedAccountEmail};
    return std::ranges::any_of(traces, Preferences::Has);
}

void MarkProfileResetApplied() { StoreText(KeyAppliedProfileResetId, ProfileResetId); }

} // namespace Tavelorin::DadaradAdid::AccountIdentity
