#include "server/ServerFixture.h"
#include "server/data/Database.h"

namespace Tavelorin::Server {
namespace {

/// The bounds that docs/server.md gives.
constexpr int MaxIncomingRequests = 100;
constexpr size_t ListedOutgoingRequests = 100, ListedFriends = 200;

/// Friends lists that strangers fill: the requests that wait for one player are capped, and every list is a page.
class FriendListBounds : public ServerFixture {
protected:
    Json List(const std::string& token) { return Get("/friends/list?token=" + token); }

    Json Ask(const std::string& token, const std::string& nickname) {
        return Post("/friends/request-by-nickname", {{"token", token}, {"nickname", nickname}});
    }

    /// Works on the server's database while the server is down, as a long run of many players would have.
    void WhileStopped(const std::function<void(Database&)>& work) {
        server.reset();
        {
            Database db(folder.Path() / "server.db", "", [](const std::string&) {});
            db.Transact([&] { work(db); });
        }
        Restart();
    }

    /// Links Mei to each seeded player Pi by one of five friendships (`i % 11` below 5), an incoming request (5 to 7)
    /// or an outgoing one (8 to 10).
    void SeedMeiWithOthers(int count) {
        WhileStopped([&](Database& db) {
            db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                   "INSERT INTO profiles (account_id, slot, nickname, nickname_key, public_id, age, gender, "
                   "avatar_id, created_at) SELECT account_id, 100 + i, 'P' || i, 'p' || i, 'seeded-' || i, age, "
                   "gender, avatar_id, created_at FROM n JOIN profiles WHERE nickname_key = 'mei' ORDER BY i",
                   {count});
            db.Run("INSERT INTO friend_links (sender_id, receiver_id, accepted, created_at) "
                   "SELECT iif(meiSends, mei.id, p.id), iif(meiSends, p.id, mei.id), (p.slot - 100) % 11 < 5, 1 "
                   "FROM (SELECT *, (slot - 100) % 11 IN (0, 2, 4, 8, 9, 10) AS meiSends FROM profiles) p "
                   "JOIN profiles mei ON mei.nickname_key = 'mei' AND p.account_id = mei.account_id "
                   "WHERE p.slot > 100 ORDER BY p.slot");
        });
    }

    int64_t RequestsWaitingForMei() {
        int64_t count = 0;
        WhileStopped([&](Database& db) {
            count = db.First("SELECT count(*) AS n FROM friend_links JOIN profiles p ON p.id = receiver_id "
                             "WHERE p.nickname_key = 'mei' AND NOT accepted")
                        ->Number("n");
        });
        return count;
    }

    /// The seeded players of one kind, in the order in which they were linked.
    static Json Seeded(int count, int fromKind, int toKind) {
        Json nicknames = Json::array();
        for (int i = 1; i <= count; ++i)
            if (i % 11 >= fromKind && i % 11 <= toKind) nicknames.push_back("P" + std::to_string(i));
        return nicknames;
    }

    static Json Latest(const Json& list, size_t count) {
        return Json(list.end() - static_cast<std::ptrdiff_t>(std::min(count, list.size())), list.end());
    }
};

TEST_F(FriendListBounds, TheOldestRequestsToAPlayerGiveWayToNewOnes) {
    const std::string mei = Register("Mei"), lin = Register("Lin");
    Register("Bao");
    Ask(lin, "Mei");
    Post("/friends/accept", {{"token", mei}, {"requestId", List(mei)["incomingRequests"][0]["id"]}});
    Ask(mei, "Bao");

    Json senders = Json::array();
    std::string first;
    for (int i = 0; i <= MaxIncomingRequests; ++i) {
        const std::string nickname = "Stranger" + std::to_string(i);
        const std::string token = Register(nickname);
        if (i == 0) first = token;
        EXPECT_EQ(Ask(token, "Mei")["success"], true);
        senders.push_back(nickname);
    }
    senders.erase(senders.begin());
    const Json list = List(mei);
    EXPECT_EQ(Column(list["incomingRequests"], "senderNickname"), senders);
    EXPECT_EQ(Column(list["friends"], "nickname"), Json::array({"Lin"}));
    EXPECT_EQ(Column(list["outgoingRequests"], "receiverNickname"), Json::array({"Bao"}));

    // The request that gave way is gone for its sender too, who may ask again.
    EXPECT_EQ(List(first)["outgoingRequests"], Json::array());
    EXPECT_EQ(Ask(first, "Mei")["success"], true);
    senders.erase(senders.begin());
    senders.push_back("Stranger0");
    EXPECT_EQ(Column(List(mei)["incomingRequests"], "senderNickname"), senders);
}

TEST_F(FriendListBounds, TheListShowsTheLatestOfEachKindOldestFirst) {
    const std::string mei = Register("Mei"), lin = Register("Lin");
    constexpr int Count = 550;
    SeedMeiWithOthers(Count);

    const Json list = List(mei);
    EXPECT_EQ(Column(list["friends"], "nickname"), Latest(Seeded(Count, 0, 4), ListedFriends));
    EXPECT_EQ(Column(list["incomingRequests"], "senderNickname"), Latest(Seeded(Count, 5, 7), MaxIncomingRequests));
    EXPECT_EQ(Column(list["outgoingRequests"], "receiverNickname"),
              Latest(Seeded(Count, 8, 10), ListedOutgoingRequests));

    // A backlog from before the cap goes at the next request, down to the latest that the list showed.
    Ask(lin, "Mei");
    Json incoming = Latest(Seeded(Count, 5, 7), MaxIncomingRequests - 1);
    incoming.push_back("Lin");
    EXPECT_EQ(Column(List(mei)["incomingRequests"], "senderNickname"), incoming);
    EXPECT_EQ(RequestsWaitingForMei(), MaxIncomingRequests);
}

} // namespace
} // namespace Tavelorin::Server
