/*
 * Carries the account operations to the game server: each builds a JSON body, posts it through
 * `SendProfileRequest` and hands back or records how it ended. Login and registration finish in
 * `SignIn`, which settles the remember choice and then calls `Accept` to apply the user and store
 * the token; restoring a profile goes straight to `Accept`. Listing and deleting slots fill the
 * slot results through `StoreSlots` instead. The operations are coroutines that write the same
 * members across their waits, so overlapping ones would mix their errors and slots.
 */
#include "profile/ProfileService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "profile/GameServer.h"
#include "profile/account/AccountProtocol.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace AccountProtocol;

constexpr float RequestTimeoutSeconds = 12;
constexpr std::string_view EmptyResponse = "Server profile response was empty.";

std::string BootstrapBody(GameLanguage language) {
    return ToJson(ServerBootstrapRequest{.deviceId = AccountIdentity::GetOrCreateDeviceId(),
                                         .language = ToServerLanguage(language),
                                         .token = GameServer::GetSessionToken()});
}

std::string RegistrationBody(const ProfileRegistration& registration, GameLanguage language, bool rememberProfile) {
    // Input is brought into range here instead of being refused: slot 0 is sent as 1 and slot 7 as
    // 3, an age of 130 as 120, and a negative avatar as 0. The session token goes along only if
    // the player asked to be remembered.
    return ToJson(ServerCompleteProfileRequest{.deviceId = AccountIdentity::GetOrCreateDeviceId(),
                                               .token = rememberProfile ? GameServer::GetSessionToken() : "",
                                               .corvethName = Trim(registration.CorvethName),
                                               .slotIndex = ClampSlotIndex(registration.SlotIndex),
                                               .email = NormalizeEmail(registration.Credentials.Email),
                                               .password = registration.Credentials.Password,
                                               .nickname = OrElse(Trim(registration.Nickname), DefaultPlayerName),
                                               .age = ClampAge(registration.Age),
                                               .gender = ToServerGender(registration.Gender),
                                               .avatarId = std::max(registration.AvatarId, 0),
                                               .language = ToServerLanguage(language)});
}

std::string LoginBody(const AccountCredentials& credentials, int slotIndex) {
    return ToJson(ServerLoginRequest{.deviceId = AccountIdentity::GetOrCreateDeviceId(),
                                     .email = NormalizeEmail(credentials.Email),
                                     .password = credentials.Password,
                                     .slotIndex = ClampSlotIndex(slotIndex)});
}

std::string RecoveryBody(std::string_view email, GameLanguage language) {
    return ToJson(
        ServerPasswordRecoveryRequest{.email = NormalizeEmail(email), .language = ToServerLanguage(language)});
}

} // namespace

/// The end of one request. The reply means something only when the result is `Ok`.
struct ProfileService::Exchange {
    AccountResult Result;
    ServerProfileResponse Reply;
};

RoutineOf<ProfileService::Exchange> ProfileService::SendProfileRequest(std::string_view path, std::string json,
                                                                       Errors errors, User user) {
    // Cleared before the wait, so that nobody reads the previous operation's error while this one
    // is under way.
    lastServerError.clear();
    const HttpRequest request = GameServer::PostJson(path, json, RequestTimeoutSeconds);
    co_await request;

    Exchange exchange;
    AccountResult& result = exchange.Result;
    if (request.Failed()) {
        result.Message = ExtractError(request.Body(), request.Error());
        result.Unreachable = request.Result() == HttpResult::ConnectionError;
    } else if (auto reply = ParseJson<ServerProfileResponse>(request.Body())) {
        exchange.Reply = std::move(*reply);
        // Where the user is required, a success without one counts as a failure, and the message
        // falls back on `EmptyResponse` if the server gave no error. `Accept` depends on this
        // check.
        result.Ok = exchange.Reply.success && (user == User::Optional || exchange.Reply.user);
        if (!result.Ok) result.Message = OrElse(exchange.Reply.error, EmptyResponse);
    } else {
        result.Message = reply.Error.empty() ? std::string(EmptyResponse) : "Invalid server response: " + reply.Error;
    }

    // The message is still empty after a success, so this leaves no error behind then.
    lastServerError = result.Message;
    if (!result.Ok && errors == Errors::Logged)
        Log::Error("[ProfileService] {}{}", request.Failed() ? "Server profile request failed: " : "", result.Message);
    co_return exchange;
}

Routine ProfileService::LoadOrCreateServerProfile(GameLanguage language) {
    co_await RestoreServerProfile(language, AccountIdentity::ShouldRememberProfile());
}

Routine ProfileService::RestoreServerProfile(GameLanguage language, bool rememberProfile) {
    constexpr std::string_view Path = "/profiles/bootstrap";
    // The first attempt is silent because a stale identity is expected now and then and is dealt
    // with below; a failure of the retry is logged.
    Exchange exchange = co_await SendProfileRequest(Path, BootstrapBody(language), Errors::Silent, User::Required);
    const bool stale = IsProfileNotFoundError(exchange.Result.Message);
    if (stale) {
        AccountIdentity::ClearServerIdentityPrefs();
        // The body is built anew after the clearing, because the first one carries the old device
        // id and token.
        exchange = co_await SendProfileRequest(Path, BootstrapBody(language), Errors::Logged, User::Required);
    }
    // A failure leaves the profile in memory as it was; the reason is in `lastServerError`.
    if (!exchange.Result.Ok) co_return;

    Accept(exchange.Reply, rememberProfile);
    if (stale)
        Log::Info("[ProfileService] Server profile recreated after stale session");
    else
        Log::Info("[ProfileService] Server profile loaded");
}

RoutineOf<AccountResult> ProfileService::CompleteProfileOnServer(ProfileRegistration registration,
                                                                 GameLanguage language, bool rememberProfile) {
    // The body is built at each call, so a retry picks up the device id and token that stand by
    // then. The captured references point to this coroutine's own parameters, which stay alive
    // across every wait here.
    const auto send = [&](std::string_view path, Errors errors) {
        return SendProfileRequest(path, RegistrationBody(registration, language, rememberProfile), errors,
                                  User::Required);
    };

    std::string_view path = "/profiles/register";
    Exchange exchange = co_await send(path, Errors::Silent);
    // A server that does not know the first path gets the shorter one, and `path` remembers the
    // choice for the retry below.
    if (IsEndpointNotFoundError(exchange.Result.Message)) {
        path = "/register";
        exchange = co_await send(path, Errors::Silent);
    }
    if (IsProfileNotFoundError(exchange.Result.Message)) {
        AccountIdentity::ClearServerIdentityPrefs();
        // The retry needs the new identity's token whenever the player asked to be remembered, but the token
        // outlives a failure only where the stored choice lets one be kept.
        co_await RestoreServerProfile(language, rememberProfile);
        // Without a current profile there is no second attempt, and the result is still the
        // refusal that came before.
        if (currentProfile) exchange = co_await send(path, Errors::Logged);
        if (!exchange.Result.Ok && !AccountIdentity::ShouldRememberProfile()) AccountIdentity::ClearSessionToken();
    }

    if (exchange.Result.Ok) SignIn(exchange.Reply, registration.Credentials, rememberProfile);
    co_return exchange.Result;
}

RoutineOf<AccountResult> ProfileService::LoginOnServer(AccountCredentials credentials, int slotIndex,
                                                       bool rememberProfile) {
    const Exchange exchange =
        co_await SendProfileRequest("/login", LoginBody(credentials, slotIndex), Errors::Logged, User::Required);
    if (exchange.Result.Ok) SignIn(exchange.Reply, credentials, rememberProfile);
    co_return exchange.Result;
}

RoutineOf<AccountResult> ProfileService::RequestPasswordRecovery(std::string email, GameLanguage language) {
    Exchange exchange = co_await SendProfileRequest("/account/recover-password", RecoveryBody(email, language),
                                                    Errors::Silent, User::Optional);
    // Only the result gets this wording; `LastServerError` keeps the text that
    // `SendProfileRequest` stored.
    if (IsEndpointNotFoundError(exchange.Result.Message))
        exchange.Result.Message = "Password recovery endpoint is not configured.";
    co_return exchange.Result;
}

RoutineOf<AccountResult> ProfileService::LoadAccountSlotsOnServer(AccountCredentials credentials) {
    // Emptied before the request, so that a failed one does not show the slots and name of an
    // account asked for earlier.
    lastAccountSlots = AccountSlots();
    lastAccountCorvethName.clear();
    // The slot 1 is there because the login body carries one; `StoreSlots` takes all the profiles
    // that the reply lists.
    const Exchange exchange =
        co_await SendProfileRequest("/account/slots", LoginBody(credentials, 1), Errors::Logged, User::Optional);
    if (exchange.Result.Ok) StoreSlots(exchange.Reply);
    co_return exchange.Result;
}

RoutineOf<AccountResult> ProfileService::DeleteProfileSlotOnServer(AccountCredentials credentials, int slotIndex) {
    const Exchange exchange = co_await SendProfileRequest("/account/delete-slot", LoginBody(credentials, slotIndex),
                                                          Errors::Logged, User::Optional);
    if (exchange.Result.Ok) {
        // The slots are stored first, because `ForgetSlot` may raise `ProfileChanged` and a
        // listener may then read them. The index is clamped just as `LoginBody` did it: a request
        // for slot 9 was sent as 3, so it is slot 3 that must be forgotten here.
        StoreSlots(exchange.Reply);
        ForgetSlot(exchange.Reply.account ? exchange.Reply.account->corvethId : "", ClampSlotIndex(slotIndex));
    }
    co_return exchange.Result;
}

void ProfileService::Accept(const ServerProfileResponse& reply, bool rememberProfile) {
    // The reply must hold a user. Callers make sure of it by passing on only successful exchanges
    // sent with `User::Required`.
    ApplyServerUser(*reply.user);
    AccountIdentity::StoreSessionToken(reply.token, rememberProfile);
}

/// The choice to be remembered takes effect only now, since no erases files and a failed attempt must cost nothing.
void ProfileService::SignIn(const ServerProfileResponse& reply, const AccountCredentials& credentials,
                            bool rememberProfile) {
    // The choice must be stored before the next two calls, since both the save in
    // `ApplyServerUser` and `StoreRememberedAccount` read it. Stored later, they would follow the
    // previous answer.
    SetRememberProfile(rememberProfile);
    Accept(reply, rememberProfile);
    AccountIdentity::StoreRememberedAccount(credentials);
}

void ProfileService::StoreSlots(const ServerProfileResponse& reply) {
    // A reply without an account leaves the name as it was, while the slots are replaced either
    // way.
    if (reply.account) lastAccountCorvethName = reply.account->corvethName;
    lastAccountSlots = ToAccountSlotInfo(reply.profiles);
}

} // namespace Tavelorin::DadaradAdid
