/*
 * Exercises the friends panel and the service behind it against a test server. The constructor
 * serves a first list and starts the feature, so each test begins with two friends and two
 * requests already loaded. Tests then replace replies, tap buttons and compare the texts, the
 * requests sent and the service's own lists. The token decides whose data is held and whether
 * anything is sent at all.
 */
#include "engine/ui/InputField.h"
#include "social/SocialBootstrap.h"
#include "social/friends/FriendsService.h"
#include "social/friends/FriendsUI.h"
#include "support/OnlineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

class Friends : public OnlineTest {
protected:
    Friends() {
        // Registered before Initialize, so that the first refresh already finds it. The null entry
        // and the blank nickname test how incomplete data is handled.
        server.Answer("/friends/list", R"({"success": true,
            "friends": [{"nickname": "<b>Bo&", "publicPlayerId": "MB-1"}, null, {"nickname": " ", "online": true}],
            "incomingRequests": [{"id": 41, "senderId": 7, "senderNickname": "Lin"}, {"id": 42, "senderNickname": "Mei"}]})");
        // The space makes the encoding visible: a query has to carry "a+b", a JSON body "a b".
        SetToken("a b");
        FriendsBootstrap::Initialize();
        Step(2);
    }
};

TEST_F(Friends, ThePanelListsNamesLiterallyAndAnswersTheFirstRequest) {
    EXPECT_TRUE(Scenes::FindObject("NotificationBadge"));
    Tap("FriendsButton");
    // The online friend comes first although served last, the blank name becomes "Player", and the
    // null entry is dropped.
    EXPECT_EQ(TextOf("FriendsText"), "[ON] Player\n\n[OFF] <b>Bo&  MB-1");
    EXPECT_EQ(TextOf("RequestsText"), "Requests\nIncoming: Lin\nIncoming: Mei");

    server.Answer("/friends/decline", R"({"success": true, "message": "Done."})");
    // Replaces the list before the tap, as it is fetched again after the answer. Its missing
    // arrays count as empty.
    server.Answer("/friends/list", R"({"success": true})");
    Tap("DeclineButton");
    Step(3);
    // The request's own id, 41, is sent and not the sender's, 7.
    EXPECT_EQ(server.Requests("/friends/decline").at(0).Body, R"({"token":"a b","requestId":41})");
    EXPECT_EQ(TextOf("StatusText"), "Done.");
    EXPECT_EQ(TextOf("FriendsText"), "No active friends.");
    EXPECT_FALSE(Scenes::FindObject("NotificationBadge") || Scenes::FindObject("AcceptButton"));
}

TEST_F(Friends, TypingSearchesAndARefusedRequestKeepsItsReasonAndTheName) {
    server.Answer("/friends/search", R"({"success": true, "users": [{"nickname": "Li", "isFriend": true},
        {"nickname": "Lin", "hasPendingIncoming": true}, {"nickname": "Lina"}, {"nickname": "Linus"}]})");
    server.Answer("/friends/request-by-nickname", R"({"error": "You are <b>already friends."})", 409);
    Tap("FriendsButton");
    Tap("NicknameInput");
    GetPlayer().Type(" L");
    GetPlayer().Type("i");
    Step(2);
    // Two bursts of typing lead to a single search, for the text without its leading space.
    ASSERT_EQ(server.Requests("/friends/search").size(), 1u);
    EXPECT_EQ(server.Requests("/friends/search")[0].Target, "/friends/search?token=a+b&nickname=Li");
    // Of the four users found only three are shown.
    EXPECT_EQ(TextOf("SearchText"), "Li - friend   Lin - wants to add you   Lina");

    Tap("AddButton");
    Step(3);
    EXPECT_EQ(TextOf("StatusText"), "You are <b>already friends.");
    // The field keeps exactly what was typed, including the space that the search left out.
    EXPECT_EQ(Scenes::Find<InputField>()->Text(), " Li");
}

TEST_F(Friends, AFailedRefreshSaysWhyAndKeepsTheLists) {
    // An error text in the body wins over the status code, which is named only when the body is
    // empty. Without a success flag even a well-formed list is refused.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"error": "Closed."})", 503, "Closed."},
        {"", 500, "HTTP error 500"},
        {"<html>", 200, "Invalid friends response."},
        {R"({"error": "No."})", 200, "No."},
        {R"({"friends": []})", 200, "Invalid friends response."}};
    Tap("FriendsButton");
    for (const auto& [body, status, text] : cases) {
        server.Answer("/friends/list", body, status);
        Tap("RefreshButton");
        Step(2);
        EXPECT_EQ(TextOf("StatusText"), text);
        // The two friends from the constructor's reply outlast every kind of failure.
        EXPECT_EQ(FriendsService::I->Friends().size(), 2u);
    }
}

TEST_F(Friends, TheNextPlayerNeverSeesTheLastOnesFriends) {
    GoTo("Codex");
    EXPECT_FALSE(Scenes::Find<FriendsUI>(Search::WithInactive));
    SetToken("other");
    // The refresh for the new token fails, so any friends on show could only be the previous
    // player's.
    server.Answer("/friends/list", "", 500);
    GoTo("Main");
    // Asking again in a scene that already has the panel must not add a second one.
    FriendsBootstrap::EnsureForCurrentScene();
    EXPECT_EQ(Scenes::FindAll<FriendsUI>().size(), 1u);
    Tap("FriendsButton");
    EXPECT_EQ(TextOf("FriendsText"), "No active friends.");
}

TEST_F(Friends, NothingIsSentWithoutATokenAndTheHeartbeatResumesWithOne) {
    SetToken("");
    RunFor(45);
    EXPECT_EQ(FriendsService::I->LastError(), "Friends require server profile.");
    EXPECT_THAT(FriendsService::I->IncomingRequests(), IsEmpty());
    // Both counts are those from the start of the test; 45 seconds without a token add nothing.
    EXPECT_EQ(server.Requests("/friends/list").size(), 1u);
    EXPECT_EQ(server.Requests("/presence/heartbeat").size(), 1u);

    SetToken("back");
    RunFor(16);
    // The second heartbeat is sent with the new token, without starting the feature again.
    EXPECT_EQ(server.Requests("/presence/heartbeat").at(1).Body, R"({"token":"back"})");
}

} // namespace
} // namespace Tavelorin::DadaradAdid
