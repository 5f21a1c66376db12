/*
 * Checks the list of rooms heard on the local network: how an entry is recognised, renewed and
 * replaced. Each room goes in through Upsert together with the time it was heard, and those times
 * decide which entry gives way when a limit is reached. The tests pass the times themselves, so no
 * real clock is involved.
 */
#include "duel/wifi/DiscoveredGames.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

DiscoveredGame Room(std::string address, int port, std::string name = "Host") {
    return {.Address = std::move(address), .Port = port, .HostName = std::move(name)};
}

/// Heard in this order, one second apart.
DiscoveredGames Hear(const std::vector<DiscoveredGame>& rooms) {
    // The position in the list doubles as the time in seconds, so an expected LastSeen can be read
    // straight from the order of the rooms.
    DiscoveredGames games;
    for (std::size_t second = 0; second < rooms.size(); ++second)
        games.Upsert(rooms[second], static_cast<float>(second));
    return games;
}

TEST(WifiRooms, ARoomHeardAgainKeepsItsPlaceWithItsNewerCard) {
    const DiscoveredGames games = Hear({Room("10.0.0.5", 47770, "Ana"), Room("10.0.0.6", 47770, "Bo"),
                                        Room("10.0.0.5", 47771), Room("10.0.0.5", 47770, "Ana again")});
    // Address and port together identify a room. The fourth message renews the first entry in
    // place, name and time included, while the same address on another port remains a room of its
    // own.
    EXPECT_EQ(games.All(),
              (std::vector{Room("10.0.0.5", 47770, "Ana again").WithLastSeen(3),
                           Room("10.0.0.6", 47770, "Bo").WithLastSeen(1), Room("10.0.0.5", 47771).WithLastSeen(2)}));
}

TEST(WifiRooms, OneAddressHoldsAFewRoomsAndRenewsOnlyItsOwn) {
    std::vector<DiscoveredGame> rooms{Room("10.0.0.9", 47770, "Real")};
    // Twenty ports from one address exceed its share. They may push out only each other, so the
    // other host survives although it was heard first and is the oldest entry.
    for (int port = 1; port <= 20; ++port) rooms.push_back(Room("10.0.0.66", port, "Fake"));
    rooms.push_back(Room("10.0.0.66", 20, "Fake again"));
    const DiscoveredGames games = Hear(rooms);

    const auto& all = games.All();
    // ASSERT stops the test here, since front() on an empty list would be undefined.
    ASSERT_EQ(all.size(), 1 + DiscoveredGames::MaxGamesPerAddress);
    EXPECT_EQ(all.front(), rooms.front().WithLastSeen(0));
    // The newest eight ports remain; 20 was heard again rather than taking another place.
    for (int port = 13; port <= 20; ++port)
        EXPECT_THAT(all, Contains(Field(&DiscoveredGame::Port, port))) << "port " << port;
    EXPECT_THAT(all, Contains(Field(&DiscoveredGame::HostName, "Fake again")));
}

TEST(WifiRooms, AFullListGivesTheRoomHeardLongestAgoToANewOne) {
    DiscoveredGames games;
    float now = 0;
    // Filling each address exactly to its own limit reaches the overall limit without that smaller
    // one throwing anything out.
    for (std::size_t address = 0; address < DiscoveredGames::MaxGames / DiscoveredGames::MaxGamesPerAddress; ++address)
        for (std::size_t port = 1; port <= DiscoveredGames::MaxGamesPerAddress; ++port)
            games.Upsert(Room(fmt::format("10.0.1.{}", address), static_cast<int>(port)), now++);
    ASSERT_EQ(games.All().size(), DiscoveredGames::MaxGames);
    // The first room is heard again, so the second is now the one heard longest ago.
    games.Upsert(Room("10.0.1.0", 1), now++);
    games.Upsert(Room("10.0.2.1", 47770, "Late"), now++);

    const auto& all = games.All();
    EXPECT_EQ(all.size(), DiscoveredGames::MaxGames);
    // The 64 rooms took the times 0 to 63, so the renewal falls on 64 and the late room on 65.
    EXPECT_EQ(all[0], Room("10.0.1.0", 1).WithLastSeen(64));
    // The newcomer takes over the slot of the room it replaces instead of going to the end, so the
    // other rows keep their places.
    EXPECT_EQ(all[1], Room("10.0.2.1", 47770, "Late").WithLastSeen(65));
    EXPECT_THAT(all, Not(Contains(Room("10.0.1.0", 2).WithLastSeen(1))));

    games.Clear();
    EXPECT_TRUE(games.All().empty());
}

TEST(WifiRooms, AnAddressIsTheSameWhateverItsCase) {
    // Hexadecimal digits in an IPv6 address may come in either case; compared letter by letter,
    // one host would fill two places.
    const DiscoveredGames games = Hear({Room("FE80::1", 47770, "Old"), Room("fe80::1", 47770, "New")});
    ASSERT_EQ(games.All().size(), 1u);
    EXPECT_EQ(games.All()[0].HostName, "New");
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
