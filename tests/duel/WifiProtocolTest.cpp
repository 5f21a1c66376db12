/*
 * Pins the exact text of the Wi-Fi battle protocol and what its parsers make of damaged input.
 * Messages go through FormatLine and back through ParseLine, odd lines go through ParseLine alone,
 * and room announcements are built and then read. The cases are rows of tables, and the parsing
 * loops print the line that failed.
 */
#include "duel/wifi/WifiProtocol.h"

#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using enum BattleBoardSide;

TEST(WifiLine, EveryMessageHasItsBytes) {
    // Text travels as Base64 of its UTF-8 bytes, so a name may hold the separator or a line break:
    // "Я|\n" is D0 AF 7C 0A, which becomes 0K98Cg==.
    const std::pair<WifiMessage, std::string_view> cases[] = {
        {WifiPlayerInfo{"Ana", "Gold", 250, "fox"}, "HELLO|QW5h|R29sZA==|250|Zm94"},
        {WifiPlayerInfo{"Я|\n", "Gold", 0, ""}, "HELLO|0K98Cg==|R29sZA==|0|"},
        {StartMessage{123456}, "START|123456"},
        {RemoteTilePickMessage{7, "fox"}, "PICK|7|Zm94"},
        {RemoteDamageMessage{Opponent, 12}, "DAMAGE|1|12"},
        {RoundEndMessage{2, Player}, "ROUND_END|2|0"},
        {DisconnectMessage{}, "BYE"},
    };
    for (const auto& [message, line] : cases) {
        EXPECT_EQ(FormatLine(message), line);
        EXPECT_TRUE(ParseLine(line) == message) << line;
    }
}

TEST(WifiLine, OddFieldsTakeTheirDefaults) {
    // Numbers are pulled into range: damage of -3 becomes 0 and round 0 becomes 1. An unknown side
    // becomes Player for damage but Opponent for the end of a round. A lone text field after PICK
    // is taken as the name, with tile -1.
    const std::pair<std::string_view, WifiMessage> cases[] = {
        {"HELLO", WifiPlayerInfo{"Opponent"}},
        {"HELLO|||-5|", WifiPlayerInfo{"Opponent"}},
        {"HELLO|/w==|éAA|x|Zm9|more", WifiPlayerInfo{"\uFFFD"}},
        {"  START|99 \r", StartMessage{99}},
        {"START|soon", StartMessage{}},
        {"PICK|7|", RemoteTilePickMessage{7, ""}},
        {"PICK|Zm94", RemoteTilePickMessage{-1, "fox"}},
        {"PICK|abc|def", RemoteTilePickMessage{-1, ""}},
        {"DAMAGE|1|-3", RemoteDamageMessage{Opponent, 0}},
        {"DAMAGE|5|3", RemoteDamageMessage{Player, 3}},
        {"ROUND_END|0|5", RoundEndMessage{1, Opponent}},
    };
    for (const auto& [line, message] : cases) EXPECT_TRUE(ParseLine(line) == message) << line;
    // Without a readable damage number there is no message at all, and 99999999999 does not fit an
    // int. Tags must match in case and as a whole.
    for (std::string_view line :
         {"", "|", "PICK", "DAMAGE|1", "DAMAGE|x|7", "DAMAGE|1|99999999999", "ROUND_END|1", "start|99", "BYE BYE"})
        EXPECT_FALSE(ParseLine(line)) << line;
}

TEST(WifiLine, OnlyAWholeAnnouncementListsARoom) {
    EXPECT_EQ(CreateDiscoveryPayload(DefaultTcpPort, 5, "Ana"), "TAVELORIN_WIFI_BATTLE|47770|5|QW5h");
    // The address comes from the second argument, not from the datagram. Port 70000 is held at
    // 65535, while an unreadable port falls back to 47770.
    const std::pair<std::string_view, std::optional<DiscoveredGame>> cases[] = {
        {"TAVELORIN_WIFI_BATTLE|70000|5|QW5h", DiscoveredGame{"10.0.0.2", 65535, 5, "Ana"}},
        {"TAVELORIN_WIFI_BATTLE|x|y|", DiscoveredGame{"10.0.0.2", 47770, 0, "Wi-Fi Host"}},
        {"TAVELORIN_WIFI_BATTLE|47770|5", {}},
        {"tavelorin_wifi_battle|47770|5|QW5h", {}},
    };
    for (const auto& [datagram, game] : cases) EXPECT_EQ(ParseDiscovery(datagram, "10.0.0.2"), game) << datagram;
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
