/*
 * Drives a ConnectionBook through admissions and checks whom it cuts to make room, whom it turns
 * away and what it still counts afterwards. Each connection enters under a number that its
 * callback appends to one list, so that list gives the cuts in their order. Between admissions the
 * tests change how a connection stands, by its bytes, its handshake or its reply, because that
 * standing decides who gives way next.
 */
#include "server/guards/ConnectionBook.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

using testing::ElementsAre;

/// A book whose connections write down their own cuts.
struct Book {
    ConnectionBook Connections;
    std::vector<int> Cut;

    // Gives the new connection's id, or nothing when it is turned away. The default limit is meant
    // to stay out of reach, so a test that wants a full server passes a smaller one.
    std::optional<ConnectionBook::Id> Enter(int name, const std::string& group, size_t limit = 1000,
                                            bool handshakes = false, bool shared = false) {
        // The callback keeps a pointer to this Book, so the Book must stay in place while its
        // connections can be cut.
        return Connections.Admit(
            group, limit, [this, name] { Cut.push_back(name); }, handshakes, shared);
    }
};

TEST(ConnectionBook, TheHouseholdWithTheMostPlacesGivesWayWithItsLongestStalledConnection) {
    Book book;
    // b0 has stalled longest of all, but household a holds the most places.
    const auto b0 = *book.Enter(10, "b");
    const auto a0 = *book.Enter(0, "a"), a1 = *book.Enter(1, "a");
    book.Enter(2, "a");
    // a0 is being answered, and a1 has sent a byte since a2 came.
    book.Connections.MarkWhole(a0);
    book.Connections.Hold(a1, 1);
    // With four connections in the book, each newcomer costs one. Household a holds three, then
    // two, against one for b, so it pays both times: first a2, then a1, whose byte came later.
    EXPECT_TRUE(book.Enter(20, "c", 4));
    EXPECT_TRUE(book.Enter(21, "d", 4));
    EXPECT_THAT(book.Cut, ElementsAre(2, 1));
    book.Connections.Hold(b0, 1);
    // a0 alone keeps household a in the book, beside b, c and d.
    EXPECT_EQ(book.Connections.Households(), 4u);
}

TEST(ConnectionBook, AReplyGivesWayWhenItsClientStopsTakingIt) {
    for (const bool taken : {false, true}) {
        Book book;
        const auto replying = *book.Enter(0, "a"), reading = *book.Enter(1, "a");
        book.Connections.MarkWhole(replying);
        book.Connections.MarkReplying(replying);
        // This byte comes after the reply began, so the reply has now stalled longer and would be
        // cut. Advance makes the reply the more recent of the two, and the cut falls on connection
        // 1 instead.
        book.Connections.Hold(reading, 1);
        if (taken) book.Connections.Advance(replying);
        EXPECT_TRUE(book.Enter(2, "b", 2));
        EXPECT_THAT(book.Cut, ElementsAre(taken ? 1 : 0)) << (taken ? "with" : "without") << " a reply taken";
    }
}

TEST(ConnectionBook, ANewcomerThatFindsNoneToGiveWayIsTurnedAwayAndLeavesNoCountBehind) {
    Book book;
    std::vector<ConnectionBook::Id> full;
    for (int name = 0; name < ConnectionBook::MaxPerGroup; ++name) full.push_back(*book.Enter(name, "a"));
    // Its household is full: its own longest stalled gives way, and no other household's.
    full.push_back(book.Enter(1000, "b").value());
    full.push_back(book.Enter(1001, "a").value());
    EXPECT_THAT(book.Cut, ElementsAre(0));

    // The list still has the id of connection 0, which has been cut, so a late call with such an
    // id must do no harm.
    for (const ConnectionBook::Id id : full) book.Connections.MarkWhole(id);
    const size_t count = book.Connections.Count();
    // Every connection left is whole, so none may be cut for a stranger, though the limit of 1 is
    // long passed.
    for (int stranger = 0; stranger < 100; ++stranger)
        EXPECT_FALSE(book.Enter(2000 + stranger, "s" + std::to_string(stranger), 1));
    EXPECT_EQ(book.Connections.Count(), count);
    EXPECT_EQ(book.Connections.Households(), 2u);
    EXPECT_THAT(book.Cut, ElementsAre(0));
}

TEST(ConnectionBook, OnlyRequestsStillArrivingCountAgainstTheirBytesAndTheHeaviestIsCut) {
    Book book;
    const auto light = *book.Enter(0, "a"), heavy = *book.Enter(1, "b"), whole = *book.Enter(2, "c");
    book.Connections.Hold(whole, ConnectionBook::MaxHeldBytes / 2);
    book.Connections.MarkWhole(whole);
    book.Connections.Hold(heavy, ConnectionBook::MaxHeldBytes / 2);
    // Only heavy's half and light's third count here. Were the whole request's half still counted,
    // this would already pass the limit.
    book.Connections.Hold(light, ConnectionBook::MaxHeldBytes / 3);
    EXPECT_TRUE(book.Cut.empty());
    book.Connections.Hold(light, ConnectionBook::MaxHeldBytes / 3 + 1);
    // Light now holds more than heavy's half, and the two together pass MaxHeldBytes, so light is
    // the one cut.
    book.Connections.Hold(light, ConnectionBook::MaxHeldBytes / 2 + 1);
    EXPECT_THAT(book.Cut, ElementsAre(0));
    // What a connection held leaves with it.
    book.Connections.Remove(heavy);
    book.Connections.Remove(heavy);
    EXPECT_EQ(book.Connections.Count(), 1u);
    // Exactly MaxHeldBytes is still allowed, so a single byte left behind by heavy or light would
    // bring another cut.
    book.Connections.Hold(*book.Enter(3, "a"), ConnectionBook::MaxHeldBytes);
    EXPECT_THAT(book.Cut, ElementsAre(0));
}

TEST(ConnectionBook, HandshakesInProgressAreBoundedForEachHousehold) {
    Book book;
    std::vector<ConnectionBook::Id> shaking;
    for (int name = 0; name < ConnectionBook::MaxHandshakesPerGroup; ++name)
        shaking.push_back(*book.Enter(name, "a", 1000, true));
    EXPECT_FALSE(book.Enter(100, "a", 1000, true));
    EXPECT_TRUE(book.Enter(101, "b", 1000, true));
    book.Connections.EndHandshake(shaking[0]);
    // Ending a handshake twice frees one place, not two. With the one that Remove frees, exactly
    // two more get in, and the third is refused.
    book.Connections.EndHandshake(shaking[0]);
    book.Connections.Remove(shaking[1]);
    EXPECT_TRUE(book.Enter(102, "a", 1000, true));
    EXPECT_TRUE(book.Enter(103, "a", 1000, true));
    EXPECT_FALSE(book.Enter(104, "a", 1000, true));
    // A refused handshake makes nobody give way.
    EXPECT_TRUE(book.Cut.empty());
}

TEST(ConnectionBook, ATrustedProxyHoldsAsManyConnectionsAndHandshakesAsItsPlayersNeedUntilTheServerIsFull) {
    Book book;
    // More than either limit for a household alone, so if one still applied to the proxy, somebody
    // would be turned away or cut.
    constexpr int Players = ConnectionBook::MaxPerGroup + ConnectionBook::MaxHandshakesPerGroup;
    int admitted = 0;
    for (int name = 0; name < Players; ++name) admitted += book.Enter(name, "proxy", Players + 1, true, true) ? 1 : 0;
    EXPECT_EQ(admitted, Players) << "players behind the proxy were turned away";
    EXPECT_THAT(book.Cut, ElementsAre()) << "players behind the proxy were cut";
    // A household beside it, when the server is full, makes the proxy's longest stalled give way.
    EXPECT_TRUE(book.Enter(1000, "b", Players));
    EXPECT_THAT(book.Cut, ElementsAre(0));
}

} // namespace
} // namespace Tavelorin::Server
