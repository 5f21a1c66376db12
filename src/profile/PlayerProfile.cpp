/*
 * Creates, repairs and changes a player's record. Setters normalize their input, assign it and
 * raise events only if the value differs, while TouchLoginTime raises its events on every call.
 * Changes in the currencies, the energy and the titles reach ProfileChanged through handlers tied
 * to this object's address, which is why EnsureData ties them again after a record was read or
 * copied.
 */
#include "profile/PlayerProfile.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <utility>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr size_t GeneratedIdDigits = 8;
constexpr size_t MaxPublicIdLength = 18;

std::string NowText() { return FormatIso8601(Clock::UtcNow()); }

/// True when that changed the field.
template <class T>
bool Assign(T& field, T value) {
    // `value` is passed as an lvalue, so exchange copies it and it is still intact for the
    // comparison with the old content.
    return std::exchange(field, value) != value;
}

// Never gives an empty id: if nothing usable is left of the value, a new one is generated.
std::string UsablePublicId(std::string_view value) {
    const std::string id = PlayerProfile::NormalizePublicPlayerId(value);
    return id.empty() ? PlayerProfile::GeneratePublicPlayerId() : id;
}

} // namespace

// LastLoginUtc copies CreatedAtUtc, which works because CreatedAtUtc is declared earlier in the
// class and is therefore initialized first. A new record thus has the same time in both.
PlayerProfile::PlayerProfile()
    : LocalProfileId(NewGuid()), PublicPlayerId(GeneratePublicPlayerId()), CreatedAtUtc(NowText()),
      LastLoginUtc(CreatedAtUtc) {
    ForwardNestedEvents();
}

std::string PlayerProfile::GeneratePublicPlayerId() { return "MB-" + ToUpper(NewGuid().substr(0, GeneratedIdDigits)); }

std::string PlayerProfile::NormalizePublicPlayerId(std::string_view value) {
    // Upper case comes before the filter, which would otherwise drop small letters: " mb-12 ab"
    // becomes "MB-12AB". The cut comes last, so dropped characters do not count towards the
    // length.
    std::string id = ToUpper(value);
    std::erase_if(id,
                  [](char c) { return !((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'); });
    return id.substr(0, MaxPublicIdLength);
}

void PlayerProfile::EnsureData() {
    if (IsBlank(LocalProfileId)) LocalProfileId = NewGuid();
    PublicPlayerId = UsablePublicId(PublicPlayerId);
    if (IsBlank(CreatedAtUtc)) CreatedAtUtc = NowText();
    if (IsBlank(LastLoginUtc)) LastLoginUtc = NowText();
    ProfileSlotIndex = ClampSlotIndex(ProfileSlotIndex);
    GlobalRankTier = OrElse(Trim(GlobalRankTier), UnrankedTier);
    Age = ClampAge(Age);
    Gender = OrNotSpecified(Gender);
    RaiseTo(0, AccountExp, AvatarId, GlobalRankPoints);
    RaiseTo(1, AccountLevel);
    // Only raises the version: 7 becomes 8, while a record with version 9 keeps its 9.
    RaiseTo(CurrentDataVersion, DataVersion);

    Currencies.EnsureValid();
    Energy.EnsureValid();
    Mahjong.EnsureData();
    WeeklyReward.EnsureValid();
    // Needs the repaired PublicPlayerId from above, since the player's own id is taken out of the
    // list.
    SanitizeFriends();
    ForwardNestedEvents();
}

void PlayerProfile::SanitizeFriends() {
    // Empties the list and builds it again from the old entries, so the loop never changes what it
    // walks over. The entries A, B, A come out as B, A.
    for (const std::string& entry : std::exchange(FriendPublicIds, {})) {
        const std::string id = NormalizePublicPlayerId(entry);
        // Of an id listed twice, the later entry stays.
        std::erase(FriendPublicIds, id);
        if (!id.empty() && id != PublicPlayerId) FriendPublicIds.push_back(id);
    }
}

void PlayerProfile::ForwardNestedEvents() {
    // Battle.StatsChanged is not among these, so a duel result alone does not raise
    // ProfileChanged.
    Currencies.CurrencyChanged.Add(this, &PlayerProfile::NotifyChanged);
    Energy.EnergyChanged.Add(this, &PlayerProfile::NotifyChanged);
    Mahjong.SelectedTitleChanged.Add(this, &PlayerProfile::NotifyChanged);
    Mahjong.TitleUnlocked.Add(this, &PlayerProfile::NotifyChanged);
}

void PlayerProfile::TouchLoginTime() {
    LastLoginUtc = NowText();
    LoginTimeUpdated.Raise();
    NotifyChanged();
}

void PlayerProfile::CompleteProfile(std::string_view displayName, int avatarId, int age, PlayerGender gender,
                                    std::string_view publicPlayerId) {
    // An unusable id is replaced by a newly generated one, not by the id the record had.
    bool changed = Assign(PublicPlayerId, UsablePublicId(publicPlayerId));
    if (Assign(DisplayName, OrElse(Trim(displayName), DefaultPlayerName))) {
        changed = true;
        DisplayNameChanged.Raise(DisplayName);
    }
    if (Assign(AvatarId, std::max(avatarId, 0))) {
        changed = true;
        AvatarChanged.Raise(AvatarId);
    }
    // `|=` always runs the assignment; with `||` a field would stay unset once an earlier one had
    // changed.
    changed |= Assign(Age, ClampAge(age));
    changed |= Assign(Gender, OrNotSpecified(gender));
    changed |= Assign(IsProfileCompleted, true);

    TouchLoginTime();
    if (changed) NotifyChanged();
}

void PlayerProfile::SetGlobalTitle(std::string_view titleId) {
    if (!Assign(GlobalTitleId, Trim(titleId))) return;
    GlobalTitleChanged.Raise(GlobalTitleId);
    NotifyChanged();
}

void PlayerProfile::SetOnlinePlayerId(std::string_view onlineId) {
    if (Assign(OnlinePlayerId, Trim(onlineId))) NotifyChanged();
}

void PlayerProfile::SetGuest(bool guest) {
    if (Assign(IsGuest, guest)) NotifyChanged();
}

bool PlayerProfile::TryAddFriend(std::string_view publicPlayerId) {
    const std::string id = NormalizePublicPlayerId(publicPlayerId);
    if (id.empty()) return false;
    // Repairs the record first, so the stored ids are in the same normalized form as `id` and the
    // search for a duplicate can compare them directly.
    EnsureData();
    if (id == PublicPlayerId || std::ranges::count(FriendPublicIds, id) > 0) return false;
    FriendPublicIds.push_back(id);
    NotifyChanged();
    return true;
}

bool PlayerProfile::RemoveFriend(std::string_view publicPlayerId) {
    const std::string id = NormalizePublicPlayerId(publicPlayerId);
    const auto entry = std::ranges::find(FriendPublicIds, id);
    // Nothing is erased unless the id was found, since erasing at the end iterator is undefined.
    if (id.empty() || entry == FriendPublicIds.end()) return false;
    FriendPublicIds.erase(entry);
    NotifyChanged();
    return true;
}

void PlayerProfile::AddAccountExp(int exp) {
    if (exp <= 0) return;
    const int levelBefore = AccountLevel;
    GainExperience(AccountLevel, AccountExp, exp);
    // Both events follow the whole calculation, so a handler sees the final level and experience
    // even when one gain crosses several levels. The level event comes only if the level rose.
    if (AccountLevel > levelBefore) AccountLevelChanged.Raise(AccountLevel);
    AccountExpChanged.Raise(AccountExp);
    NotifyChanged();
}

void PlayerProfile::AddAltin(int amount) {
    // A negative balance from a bad record is lifted to 0 first, so -50 plus 100 gives 100, not
    // 50.
    EnsureData();
    Currencies.AddAltin(amount);
    if (amount > 0) NotifyChanged();
}

} // namespace Tavelorin::DadaradAdid
