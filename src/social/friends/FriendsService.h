#pragma once

#include "social/SocialService.h"
#include "social/friends/FriendRecords.h"

namespace Tavelorin::DadaradAdid {

/// The player's friends and open friend requests, as the game server last told them, and the heartbeat that shows the
/// player as online.
class FriendsService final : public SocialService {
public:
    using SearchCompletion = std::function<void(bool ok, const std::string& message, const std::vector<FriendUser>&)>;

    static constexpr int MinSearchLength = 2;

    static inline Ref<FriendsService> I;
    static FriendsService& EnsureInstance();

    /// Raised after every successful refresh, and when the lists of a player who has left are dropped.
    Event<> FriendsChanged;

    const std::vector<FriendUser>& Friends() const { return lists.friends; }
    const std::vector<IncomingFriendRequest>& IncomingRequests() const { return lists.incomingRequests; }
    const std::vector<OutgoingFriendRequest>& OutgoingRequests() const { return lists.outgoingRequests; }

    /// A failure leaves the lists as they were.
    Routine Refresh(Completion completed = nullptr);
    Routine Search(std::string nickname, SearchCompletion completed);

    /// These three report the server's answer, and then end with a refresh.
    Routine SendRequestByNickname(std::string nickname, Completion completed);
    Routine Accept(int requestId, Completion completed);
    Routine Decline(int requestId, Completion completed);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { heartbeat.Stop(); }

    Routine HeartbeatLoop();
    Routine AnswerRequest(const char* path, int requestId, Completion completed);
    void ForgetOtherPlayer(const std::string& token);

    FriendListResponse lists;
    /// The token that the lists belong to.
    std::string listsToken;
    RoutineHandle heartbeat;
};

} // namespace Tavelorin::DadaradAdid
