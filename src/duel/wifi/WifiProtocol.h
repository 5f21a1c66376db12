#pragma once

#include "duel/board/BattleBoardSide.h"

#include <optional>
#include <string>
#include <variant>

/// What two devices say to each other in a Wi-Fi duel: a host's announcement by UDP, and lines over TCP. Both are
/// fields between "|", with free text in Base64. A side is always named as its sender sees it.
namespace Tavelorin::DadaradAdid::Multiplayer {

inline constexpr int DefaultTcpPort = 47770;
inline constexpr int DefaultDiscoveryPort = 47771;

/// A room, as its announcement describes it.
struct DiscoveredGame {
    std::string Address;
    int Port = DefaultTcpPort;
    int MatchSeed = 0;
    std::string HostName;
    /// Unscaled time. No room expires by it.
    float LastSeen = 0;

    DiscoveredGame WithLastSeen(float value) const { return {Address, Port, MatchSeed, HostName, value}; }
    bool operator==(const DiscoveredGame&) const = default;
};

/// A player's card, which HELLO carries.
struct WifiPlayerInfo {
    std::string DisplayName = "Player";
    std::string RankTier = "Unranked";
    int RankPoints = 0;
    std::string CharacterId;

    /// The card of a device without a profile.
    static WifiPlayerInfo CreateFallback() { return {}; }
    bool operator==(const WifiPlayerInfo&) const = default;
};
using LocalPlayerInfo = WifiPlayerInfo;
using RemotePlayerInfo = WifiPlayerInfo;

struct StartMessage {
    std::optional<int> Seed;

    bool operator==(const StartMessage&) const = default;
};

struct RemoteTilePickMessage {
    /// The spawn index; -1 in the older form, which carries only the id.
    int TileIndex = -1;
    std::string TileId;

    bool operator==(const RemoteTilePickMessage&) const = default;
};

struct RemoteDamageMessage {
    BattleBoardSide TargetSide = BattleBoardSide::Opponent;
    int Amount = 0;

    bool operator==(const RemoteDamageMessage&) const = default;
};

struct RoundEndMessage {
    int RoundNumber = 1;
    BattleBoardSide DeadSide = BattleBoardSide::Opponent;

    bool operator==(const RoundEndMessage&) const = default;
};

struct DisconnectMessage {
    bool operator==(const DisconnectMessage&) const = default;
};

using WifiMessage = std::variant<WifiPlayerInfo, StartMessage, RemoteTilePickMessage, RemoteDamageMessage,
                                 RoundEndMessage, DisconnectMessage>;

std::string CreateDiscoveryPayload(int port, int matchSeed, std::string_view hostName);
/// None for a datagram that is no announcement.
std::optional<DiscoveredGame> ParseDiscovery(std::string_view datagram, std::string senderAddress);

/// Without the line feed.
std::string FormatLine(const WifiMessage& message);
/// None for a line to ignore. Where a message can do without a field, a missing or malformed one takes its default.
std::optional<WifiMessage> ParseLine(std::string_view line);

} // namespace Tavelorin::DadaradAdid::Multiplayer
