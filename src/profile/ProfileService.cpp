/*
 * Keeps one profile in memory together with its file, and switches to another player's record when
 * the server names a different user. Sign-out paths go through `EraseProfileFile`, which lets
 * `KeepRecord` copy the progress to a per-player file first; `SelectRecordOf` finds that copy
 * again by the online player id. Slot deletion and the profile reset delete files directly
 * instead. A due reset is applied before the profile file is tested or loaded through `HasProfile`
 * and `LoadProfile`.
 */
#include "profile/ProfileService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "profile/account/AccountProtocol.h"
#include "profile/vault/CorvethVaultService.h"
#include "shell/AppSettings.h"
#include "shell/PersistentObjectUtility.h"
#include "shell/RuntimeFileLogger.h"

namespace Tavelorin::DadaradAdid {
namespace {

void DeleteKeptRecord(const PlayerProfile& profile) {
    if (const auto kept = LocalProfileStorage::KeptFor(profile.OnlinePlayerId)) kept->Delete();
}

} // namespace

void ProfileService::OnCreate() {
    RuntimeFileLogger::Write("[Startup] ProfileService creation begin");
    // A second instance returns here, before it can apply the reset or make its object persistent.
    if (!ClaimInstance(I, this)) {
        RuntimeFileLogger::Write("[Startup] Duplicate ProfileService destroyed");
        return;
    }
    PersistentObjectUtility::DontDestroyOnLoad(Object());
    RuntimeFileLogger::Write("[Startup] ProfileService persistent");
    RuntimeFileLogger::Write("[Startup] ProfileService storage ready");
    ApplyProfileResetIfNeeded();
    RuntimeFileLogger::Write(fmt::format("[Startup] ProfileService creation done. HasCurrent={}", BoolText(Current())));
}

PlayerProfile* ProfileService::CurrentProfile() {
    PlayerProfile* profile = I ? I->Current() : nullptr;
    if (profile) profile->EnsureData();
    return profile;
}

void ProfileService::SaveAndNotify() {
    if (!I) return;
    I->Save();
    I->NotifyProfileChanged();
}

bool ProfileService::HasProfile() {
    ApplyProfileResetIfNeeded();
    return storage.Exists();
}

void ProfileService::LoadProfile() {
    ApplyProfileResetIfNeeded();
    currentProfile = storage.Load();
    if (!currentProfile) {
        Log::Warning("[ProfileService] No profile found");
        return;
    }
    // Repair, vault transfer and login time all come before the save and the event, so that the
    // file and the listeners get the finished state.
    currentProfile->EnsureData();
    CorvethVaultService::FinishInterruptedTransfer(*currentProfile);
    currentProfile->TouchLoginTime();
    Save();
    NotifyProfileChanged();
    Log::Info("[ProfileService] Profile loaded");
}

void ProfileService::Save() {
    if (!currentProfile) {
        Log::Error("[ProfileService] Save failed: profile is null");
        return;
    }
    currentProfile->EnsureData();
    storage.Save(*currentProfile);
}

bool ProfileService::RememberProfile() const { return AccountIdentity::ShouldRememberProfile(); }

bool ProfileService::HasRememberedAccount() const {
    return AccountIdentity::TryGetRememberedAccountCredentials().has_value();
}

bool ProfileService::CanAutoLoadProfile() {
    // A stored token is enough without a file, because the server can then restore the profile.
    // `HasProfile`, which may apply a due reset, is asked only for a remembered player whose token
    // is blank.
    return RememberProfile() && (!IsBlank(GameServer::GetSessionToken()) || HasProfile());
}

void ProfileService::SetRememberProfile(bool remember) {
    // The file goes before the choice is stored, because `KeepRecord` reads the choice that still
    // stands. With the no stored first, a player remembered until now would lose the file without
    // getting a kept copy, unless one existed already.
    if (!remember) EraseProfileFile();
    AccountIdentity::StoreRememberChoice(remember);
}

void ProfileService::ChangeProfile() {
    // `KeepRecord` copies the profile in memory, so the erasing has to come before `DropProfile`;
    // afterwards only the file would be left to copy, without any unsaved changes.
    EraseProfileFile();
    AccountIdentity::ClearSessionToken();
    DropProfile();
    NotifyProfileChanged();
}

void ProfileService::DeleteProfile() {
    // This comes before the identity is cleared, since `RememberProfile` falls back on the token
    // and the remembered login when no choice is stored. Cleared first, it would answer no and
    // `KeepRecord` might skip the copy.
    EraseProfileFile();
    AccountIdentity::ClearServerIdentityPrefs();
    DropProfile();
    NotifyProfileChanged();
    Log::Info("[ProfileService] Profile deleted");
}

void ProfileService::Logout() {
    // The record is kept under the old choice first; the no that follows then has no profile in
    // memory left to copy.
    DeleteProfile();
    SetRememberProfile(false);
}

void ProfileService::ApplyServerUser(const ServerUserDto& user) {
    const std::string onlinePlayerId = std::to_string(user.id);
    // Whichever way `SelectRecordOf` returns, a profile is current, which the dereference below
    // relies on.
    SelectRecordOf(onlinePlayerId);

    PlayerProfile& profile = *currentProfile;
    profile.EnsureData();
    profile.SetOnlinePlayerId(onlinePlayerId);
    profile.SetGuest(user.isGuest);
    profile.CorvethName = user.corvethName;
    profile.CorvethId = user.corvethId;
    profile.ProfileSlotIndex = ClampSlotIndex(user.slotIndex);
    profile.CompleteProfile(user.nickname, user.avatarId, user.age, AccountProtocol::FromServerGender(user.gender),
                            OrElse(user.publicPlayerId, profile.PublicPlayerId));
    // Set after `CompleteProfile`, so that the server's flag has the last word whatever that call
    // leaves behind.
    profile.IsProfileCompleted = user.profileCompleted;
    profile.CreatedAtUtc = OrElse(user.createdAt, profile.CreatedAtUtc);

    SaveIfRemembered();
    NotifyProfileChanged();
}

void ProfileService::SaveIfRemembered() {
    // For a player who is not remembered the profile lives on in memory, and a kept copy from an
    // earlier visit is still brought up to date by `EraseProfileFile`.
    if (RememberProfile())
        Save();
    else
        EraseProfileFile();
}

/// Nobody takes over another player's balances: only a record that has no owner yet is adopted.
void ProfileService::SelectRecordOf(const std::string& onlinePlayerId) {
    if (!currentProfile && storage.Exists()) currentProfile = storage.Load();
    if (currentProfile && currentProfile->OnlinePlayerId == onlinePlayerId) return;

    const auto kept = LocalProfileStorage::KeptFor(onlinePlayerId);
    std::unique_ptr<PlayerProfile> own = kept && kept->Exists() ? kept->Load() : nullptr;
    // A guest's record counts as having no owner, even with an online id. Say user 9 signs in and
    // has no kept record: a guest's current record passes to 9, while a full account's record of
    // user 7 is put away and 9 starts with an empty one. If 9 does have a kept record, that one
    // wins over the guest's.
    if (!own && currentProfile && (currentProfile->IsGuest || IsBlank(currentProfile->OnlinePlayerId))) return;

    KeepRecord();
    // This destroys the previous record, so a pointer taken from `Current` earlier must not be
    // used afterwards.
    currentProfile = own ? std::move(own) : std::make_unique<PlayerProfile>();
}

void ProfileService::KeepRecord() {
    const std::unique_ptr<PlayerProfile> cached = !currentProfile && storage.Exists() ? storage.Load() : nullptr;
    // Memory wins over the file because it may hold changes that were not saved yet. `cached` owns
    // the record read from the file and must live as long as this pointer is used.
    const PlayerProfile* profile = currentProfile ? Current() : cached.get();
    const auto kept = profile ? LocalProfileStorage::KeptFor(profile->OnlinePlayerId) : std::nullopt;
    // A record kept from a remembered visit stays up to date, or the next login would turn its progress back.
    if (!kept || !(RememberProfile() || kept->Exists())) return;
    // Without the copy, the file that is about to go is all there is.
    if (!kept->Save(*profile)) storage.SetAside();
}

void ProfileService::EraseProfileFile() {
    KeepRecord();
    storage.Delete();
}

void ProfileService::DropProfile() {
    if (ResetProfileScopedCharacterSelection) ResetProfileScopedCharacterSelection();
    currentProfile.reset();
}

/// Erases all that this device holds of a slot that the server has deleted. `corvethId` is empty when it is unknown.
void ProfileService::ForgetSlot(const std::string& corvethId, int slotIndex) {
    for (const LocalProfileStorage& kept : LocalProfileStorage::AllKept()) {
        const auto record = kept.Load();
        // An empty `corvethId` matches no kept record, since the slot number alone could belong to
        // several accounts.
        if (record && !corvethId.empty() && record->CorvethId == corvethId && record->ProfileSlotIndex == slotIndex)
            kept.Delete();
    }

    if (!currentProfile || currentProfile->ProfileSlotIndex != slotIndex) return;
    // Only two known and different ids spare the current profile; if either is blank, the equal
    // slot number decides.
    if (!IsBlank(corvethId) && !IsBlank(currentProfile->CorvethId) && currentProfile->CorvethId != corvethId) return;
    // These deletions bypass `EraseProfileFile`, whose `KeepRecord` could write the deleted slot's
    // record straight back.
    DeleteKeptRecord(*currentProfile);
    storage.Delete();
    AccountIdentity::ClearSessionToken();
    DropProfile();
    NotifyProfileChanged();
}

void ProfileService::ApplyProfileResetIfNeeded() {
    if (!AccountIdentity::IsProfileResetDue()) return;
    // The traces have to be read before the steps below, which delete some of them and write the
    // mark that is itself one.
    if (AccountIdentity::HasTraceOfAPlayer()) {
        storage.Delete();
        for (const LocalProfileStorage& kept : LocalProfileStorage::AllKept()) kept.Delete();
    } else if (const auto survivor = storage.Exists() ? storage.Load() : nullptr) {
        // The preferences were lost, which is no reason to lose the rest. The choice to be remembered went with them,
        // so the next login may erase the profile file: the record waits for its owner among the kept ones.
        if (const auto kept = LocalProfileStorage::KeptFor(survivor->OnlinePlayerId)) kept->Save(*survivor);
    }
    AccountIdentity::ClearServerIdentityPrefs();
    DropProfile();
    if (AppSettings::I) AppSettings::I->ClearLanguagePreference();
    // Marked last, so that a run cut short before this point finds the reset still due and applies
    // it again.
    AccountIdentity::MarkProfileResetApplied();

    Log::Info("[ProfileService] Applied profile reset: {}", AccountIdentity::ProfileResetId);
    RuntimeFileLogger::Write(fmt::format("[Startup] Applied profile reset: {}", AccountIdentity::ProfileResetId));
}

} // namespace Tavelorin::DadaradAdid
