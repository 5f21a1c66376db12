#pragma once

#include "engine/scene/Component.h"
#include "profile/LocalProfileStorage.h"
#include "profile/PlayerProfile.h"
#include "profile/account/AccountIdentity.h"
#include "profile/account/AccountSlotInfo.h"
#include "shell/GameLanguage.h"

namespace Tavelorin::DadaradAdid {

struct ServerProfileResponse;
struct ServerUserDto;

/// A profile to create, in a slot of a new or an existing account.
struct ProfileRegistration {
    std::string CorvethName;
    AccountCredentials Credentials;
    std::string Nickname;
    int SlotIndex = 1;
    int AvatarId = 0;
    int Age = 0;
    PlayerGender Gender = PlayerGender::NotSpecified;
};

/// How an account operation ended.
struct AccountResult {
    bool Ok = false;
    /// Why it failed, in the server's or the transport's words.
    std::string Message;
    /// No reply came at all, as opposed to a refusal.
    bool Unreachable = false;
};

/// Owns the current profile and its file, and talks to the game server about the account behind it. Others change the
/// profile in place and then call `SaveAndNotify`.
class ProfileService : public Component {
public:
    static inline Ref<ProfileService> I;
    static inline Event<> ProfileChanged;
    /// Forgets the duel characters that were chosen and bought, which belong to one profile. The app sets it.
    static inline std::function<void()> ResetProfileScopedCharacterSelection;

    /// The current profile, repaired; null without a service or a profile.
    static PlayerProfile* CurrentProfile();
    /// Does nothing without a service.
    static void SaveAndNotify();

    PlayerProfile* Current() const { return currentProfile.get(); }
    /// Whether the profile file exists.
    bool HasProfile();
    void LoadProfile();
    void Save();
    void NotifyProfileChanged() const { ProfileChanged.Raise(); }

    bool RememberProfile() const;
    bool HasRememberedAccount() const;
    bool CanAutoLoadProfile();
    /// No also erases the token, the remembered login and the profile file; the profile in memory stays.
    void SetRememberProfile(bool remember);

    // A remembered player who leaves the device in one of these three ways finds their progress again at the next
    // login.

    /// Lets go of the profile and its token, but not of the remembered login.
    void ChangeProfile();
    /// Lets go of the profile and of the device's whole identity.
    void DeleteProfile();
    void Logout();

    /// Makes the record of this user current and fills in the identity. Balances and progress never come from the
    /// server.
    void ApplyServerUser(const ServerUserDto& user);

    // The account operations. Run one at a time: they share the three results below.

    /// Restores the profile that the stored token stands for. It reports through `Current` and `LastServerError`.
    Routine LoadOrCreateServerProfile(GameLanguage language);
    RoutineOf<AccountResult> CompleteProfileOnServer(ProfileRegistration registration, GameLanguage language,
                                                     bool rememberProfile);
    RoutineOf<AccountResult> LoginOnServer(AccountCredentials credentials, int slotIndex, bool rememberProfile);
    RoutineOf<AccountResult> RequestPasswordRecovery(std::string email, GameLanguage language);
    RoutineOf<AccountResult> LoadAccountSlotsOnServer(AccountCredentials credentials);
    RoutineOf<AccountResult> DeleteProfileSlotOnServer(AccountCredentials credentials, int slotIndex);

    const std::string& LastServerError() const { return lastServerError; }
    const AccountSlots& LastAccountSlots() const { return lastAccountSlots; }
    const std::string& LastAccountCorvethName() const { return lastAccountCorvethName; }

private:
    struct Exchange;
    enum class Errors { Silent, Logged };
    enum class User { Optional, Required };

    void OnCreate() override;

    void ApplyProfileResetIfNeeded();
    void SaveIfRemembered();
    void SelectRecordOf(const std::string& onlinePlayerId);
    void KeepRecord();
    void EraseProfileFile();
    void DropProfile();
    void ForgetSlot(const std::string& corvethId, int slotIndex);

    RoutineOf<Exchange> SendProfileRequest(std::string_view path, std::string json, Errors errors, User user);
    /// The choice decides whether the token is kept.
    Routine RestoreServerProfile(GameLanguage language, bool rememberProfile);
    void Accept(const ServerProfileResponse& reply, bool rememberProfile);
    void SignIn(const ServerProfileResponse& reply, const AccountCredentials& credentials, bool rememberProfile);
    void StoreSlots(const ServerProfileResponse& reply);

    LocalProfileStorage storage;
    std::unique_ptr<PlayerProfile> currentProfile;
    std::string lastServerError;
    AccountSlots lastAccountSlots;
    std::string lastAccountCorvethName;
};

} // namespace Tavelorin::DadaradAdid
