#include "server/guards/ConnectionBook.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

using testing::ElementsAre;

/// A book whose connections write down their own cuts.
struct Book {
    ConnectionBook Connections;
    std::vector<int> Cut;

    std::optional<ConnectionBook::Id> Enter(int name, const std::string& group, size_t limit = 1000) {
        return Connections.Admit(group, limit, [this, name] { Cut.push_back(name); });
    }
};

TEST(ConnectionBook, TheLeastAdvancedOfTheGroupOrOfAllGivesWayButNeverOneBeingAnswered) {
    Book book;
    std::vector<ConnectionBook::Id> ids;
    for (int name = 0; name < ConnectionBook::MaxPerGroup; ++name) ids.push_back(*book.Enter(name, "a"));
    // The oldest has come whole, the next has sent most; the third has sent least and is older than the rest.
    book.Connections.MarkWhole(ids[0]);
    for (size_t other = 1; other < ids.size(); ++other) book.Connections.Hold(ids[other], other == 1 ? 500 : 10);
    book.Connections.Hold(ids[2], 5);
    EXPECT_TRUE(book.Enter(1000, "a"));
    EXPECT_TRUE(book.Enter(1001, "b"));
    EXPECT_THAT(book.Cut, ElementsAre(2));

    // Another household is not made to give way for this one, until the server itself is full.
    EXPECT_TRUE(book.Enter(1002, "a"));
    EXPECT_THAT(book.Cut, ElementsAre(2, 1000));
    EXPECT_TRUE(book.Enter(1003, "c", book.Connections.Count()));
    EXPECT_THAT(book.Cut, ElementsAre(2, 1000, 1001));

    Book answered;
    const auto only = answered.Enter(0, "a", 1);
    answered.Connections.MarkWhole(*only);
    EXPECT_FALSE(answered.Enter(1, "b", 1));
    EXPECT_TRUE(answered.Cut.empty());
}

TEST(ConnectionBook, RequestsThatHoldTooMuchBetweenThemLoseTheHeaviest) {
    Book book;
    const auto light = *book.Enter(0, "a"), heavy = *book.Enter(1, "b"), whole = *book.Enter(2, "c");
    book.Connections.MarkWhole(whole);
    book.Connections.Hold(whole, ConnectionBook::MaxHeldBytes / 2);
    book.Connections.Hold(heavy, ConnectionBook::MaxHeldBytes / 4);
    book.Connections.Hold(light, ConnectionBook::MaxHeldBytes / 8);
    EXPECT_TRUE(book.Cut.empty());
    book.Connections.Hold(light, ConnectionBook::MaxHeldBytes / 3);
    EXPECT_THAT(book.Cut, ElementsAre(0));
    // What a connection held leaves with it.
    book.Connections.Remove(heavy);
    book.Connections.Remove(heavy);
    EXPECT_EQ(book.Connections.Count(), 1u);
    book.Connections.Hold(*book.Enter(3, "a"), ConnectionBook::MaxHeldBytes / 2);
    EXPECT_THAT(book.Cut, ElementsAre(0));
}

} // namespace
} // namespace Tavelorin::Server
