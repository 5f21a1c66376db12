/*
 * Keeps one session's friend lists in step with the game server and sends the heartbeat. The calls
 * are coroutines: they read the session token when they start, await the request and hand the
 * outcome to a completion. Refresh fills the lists and ForgetOtherPlayer empties them; listsToken,
 * which both use, says whose lists they are. Actions do not edit the lists themselves but end with
 * a Refresh, so changes reach listeners through FriendsChanged.
 */
#include "social/friends/FriendsService.h"

#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"
#include "social/ReadReply.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float HeartbeatSeconds = 30;
constexpr const char* NoProfileText = "Friends require server profile.";
constexpr const char* FailedText = "Friends request failed.";

// Afterwards message holds the text to show in either case, the server's own words on success and
// the error on failure, so callers pass it on without a choice of their own.
BasicResponse ReadAction(const HttpRequest& request) {
    auto reply = ReadReply<BasicResponse>(request, FailedText, "Request failed.");
    reply.message = reply.success ? OrElse(reply.message, "") : reply.error;
    return reply;
}

} // namespace

FriendsService& FriendsService::EnsureInstance() { return InstanceOrNew(I, "FriendsService"); }

void FriendsService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

// The loop has no end of its own, so the handle is kept for OnDisable to stop it. Otherwise
// enabling the object again would add a second loop.
void FriendsService::OnEnable() { heartbeat = StartRoutine(HeartbeatLoop()); }

Routine FriendsService::HeartbeatLoop() {
    while (true) {
        // The token is read anew in each round. Without one the beat is skipped but the loop goes
        // on, so a later sign-in is picked up within one wait.
        if (const FriendTokenRequest beat{GameServer::GetSessionToken()}; !IsBlank(beat.token)) {
            const HttpRequest request = GameServer::Post("/presence/heartbeat", beat);
            // The reply is not examined; after a failed beat the next round simply tries again.
            co_await request;
        }
        co_await RealSeconds(HeartbeatSeconds);
    }
}

void FriendsService::ForgetOtherPlayer(const std::string& token) {
    if (token == listsToken) return;
    listsToken = token;
    // Read before the lists are cleared, as afterwards it would always be false. Listeners hear of
    // a change of token only if there was something to drop.
    const bool hadAny = !Friends().empty() || !IncomingRequests().empty() || !OutgoingRequests().empty();
    lists = {};
    if (hadAny) FriendsChanged.Raise();
}

Routine FriendsService::Refresh(Completion completed) {
    const std::string token = GameServer::GetSessionToken();
    // Comes before the blank check, so that losing the token also empties the lists.
    ForgetOtherPlayer(token);
    if (IsBlank(token)) co_return Conclude(completed, NoProfileText);

    const HttpRequest request = GameServer::Get("/friends/list?token=" + Http::Escape(token));
    co_await request;
    auto reply = ReadReply<FriendListResponse>(request, FailedText, "Invalid friends response.");
    if (!reply.success) co_return Conclude(completed, reply.error);

    // The player may have changed while the reply was on its way.
    if (token == listsToken) lists = std::move(reply);
    SetError("");
    FriendsChanged.Raise();
    Report(completed, true, "");
}

// One reply object carries the outcome of every branch, so the completion is called in a single
// place at the end.
Routine FriendsService::Search(std::string nickname, SearchCompletion completed) {
    const std::string token = GameServer::GetSessionToken();
    // Trimmed before it is measured: " a " counts as one character and is refused.
    nickname = Trim(nickname);
    FriendSearchResponse reply;
    if (IsBlank(token)) {
        SetError(reply.error = NoProfileText);
    } else if (Length(nickname) < MinSearchLength) {
        reply.error = "Enter at least 2 characters.";
    } else {
        // Both values are escaped because they sit in a query string, where an "&" in a nickname
        // would start another parameter.
        const HttpRequest request =
            GameServer::Get("/friends/search?token=" + Http::Escape(token) + "&nickname=" + Http::Escape(nickname));
        co_await request;
        reply = ReadReply<FriendSearchResponse>(request, FailedText, "Invalid search response.");
        // A failed search hands over an empty list, whatever the reply held.
        if (!reply.success) reply.users.clear();
        SetError(reply.error);
    }
    if (completed) completed(reply.success, reply.error, reply.users);
}

Routine FriendsService::SendRequestByNickname(std::string nickname, Completion completed) {
    const FriendNicknameRequest body{GameServer::GetSessionToken(), Trim(nickname)};
    if (IsBlank(body.token)) co_return Conclude(completed, NoProfileText);
    if (body.nickname.empty()) co_return Report(completed, false, "Enter nickname.");

    const HttpRequest request = GameServer::Post("/friends/request-by-nickname", body);
    co_await request;
    const BasicResponse reply = ReadAction(request);
    SetError(reply.error);
    // The caller hears the answer before the refresh starts, while the routine itself ends only
    // after the refresh. Code that awaits it therefore resumes with the refresh already over.
    Report(completed, reply.success, reply.message);
    co_await Refresh();
}

Routine FriendsService::Accept(int requestId, Completion completed) {
    return AnswerRequest("/friends/accept", requestId, std::move(completed));
}

Routine FriendsService::Decline(int requestId, Completion completed) {
    return AnswerRequest("/friends/decline", requestId, std::move(completed));
}

// The path is all that tells accepting from declining.
Routine FriendsService::AnswerRequest(const char* path, int requestId, Completion completed) {
    const FriendRequestAction body{GameServer::GetSessionToken(), requestId};
    const HttpRequest request = GameServer::Post(path, body);
    co_await request;
    const BasicResponse reply = ReadAction(request);
    Report(completed, reply.success, reply.message);
    // The answered request leaves the lists only when this refresh brings new ones.
    co_await Refresh();
}

} // namespace Tavelorin::DadaradAdid
