#pragma once

#include "profile/GlobalCurrencyData.h"
#include "profile/MahjongProfileData.h"
#include "profile/PlayerEnergyData.h"
#include "profile/PlayerGender.h"
#include "profile/WeeklyRewardData.h"

namespace Tavelorin::DadaradAdid {

/// Everything that is saved about one player. It repairs bad data instead of rejecting it, and never saves itself:
/// that is `ProfileService`'s job, whose static event is also the one that screens listen to.
class PlayerProfile : public Entity {
public:
    static constexpr int CurrentDataVersion = 8;

    /// This record's identity on this device.
    std::string LocalProfileId;
    std::string PublicPlayerId;
    /// The server's user id in decimal; empty before the first login.
    std::string OnlinePlayerId;
    /// The account family, which holds up to three profiles.
    std::string CorvethName;
    std::string CorvethId;
    int ProfileSlotIndex = 1;
    std::string DisplayName;
    int Age = 0;
    PlayerGender Gender = PlayerGender::NotSpecified;
    std::vector<std::string> FriendPublicIds;
    int AvatarId = 0;
    std::string FrameId;
    std::string GlobalTitleId;
    std::string GlobalRankTier{UnrankedTier};
    int GlobalRankPoints = 0;
    int AccountLevel = 1;
    /// Towards the next level.
    int AccountExp = 0;
    GlobalCurrencyData Currencies;
    PlayerEnergyData Energy;
    MahjongProfileData Mahjong;
    WeeklyRewardData WeeklyReward;
    std::string CreatedAtUtc;
    /// The last login or finished match.
    std::string LastLoginUtc;
    bool IsGuest = true;
    bool IsProfileCompleted = false;
    int DataVersion = CurrentDataVersion;

    /// Also raised for changes of the balances, the energy and the titles.
    Event<> ProfileChanged;
    Event<std::string> DisplayNameChanged;
    Event<int> AvatarChanged;
    Event<int> AccountExpChanged;
    Event<int> AccountLevelChanged;
    Event<std::string> GlobalTitleChanged;
    Event<> LoginTimeUpdated;

    PlayerProfile();

    /// "MB-" and eight hexadecimal digits.
    static std::string GeneratePublicPlayerId();
    /// Upper case, at most 18 of A-Z, 0-9, "_" and "-"; empty when nothing usable is left.
    static std::string NormalizePublicPlayerId(std::string_view value);

    /// Clamps ranges, fills what is missing and raises no event. Call it on every record that was read or copied.
    void EnsureData();

    void TouchLoginTime();
    void CompleteProfile(std::string_view displayName, int avatarId, int age, PlayerGender gender,
                         std::string_view publicPlayerId);
    void SetGlobalTitle(std::string_view titleId);
    void SetOnlinePlayerId(std::string_view onlineId);
    void SetGuest(bool guest);
    /// False for an unusable id, the player's own and one already listed.
    bool TryAddFriend(std::string_view publicPlayerId);
    bool RemoveFriend(std::string_view publicPlayerId);
    void AddAccountExp(int exp);
    void AddAltin(int amount);

    void Fields(JsonFields& field);

private:
    void SanitizeFriends();
    void ForwardNestedEvents();
    void NotifyChanged() { ProfileChanged.Raise(); }
};

} // namespace Tavelorin::DadaradAdid
