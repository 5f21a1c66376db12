/*
 * Converts duel messages between typed values and single lines of text, and does the same for the
 * discovery datagram, keeping no state between calls. To send, `FormatLine` visits the variant and
 * the matching `Format` joins a name with the values. To receive, `Fields` splits the text and
 * `ParseLine` picks the message by its first field. The two directions share nothing but field
 * positions, so a `Format` overload and its branch in `ParseLine` must change together.
 */
#include "duel/wifi/WifiProtocol.h"

#include "engine/core/Strings.h"
#include "engine/net/Base64.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using enum BattleBoardSide;

constexpr std::string_view DiscoveryPrefix = "TAVELORIN_WIFI_BATTLE";
constexpr std::string_view MessageHello = "HELLO";
constexpr std::string_view MessageStart = "START";
constexpr std::string_view MessageTilePick = "PICK";
constexpr std::string_view MessageDamage = "DAMAGE";
constexpr std::string_view MessageRoundEnd = "ROUND_END";
constexpr std::string_view MessageDisconnect = "BYE";

template <class... Values>
std::string JoinFields(const Values&... values) {
    // Nothing is escaped here, so free text must be encoded by the caller. Round 3 with dead side
    // 0 gives ROUND_END|3|0.
    return Join({fmt::format("{}", values)...}, "|");
}

std::string Format(const WifiPlayerInfo& card) {
    return JoinFields(MessageHello, ToBase64(card.DisplayName), ToBase64(card.RankTier), card.RankPoints,
                      ToBase64(card.CharacterId));
}
std::string Format(const StartMessage& start) {
    return start.Seed ? JoinFields(MessageStart, *start.Seed) : JoinFields(MessageStart);
}
std::string Format(const RemoteTilePickMessage& pick) {
    return JoinFields(MessageTilePick, pick.TileIndex, ToBase64(pick.TileId));
}
std::string Format(const RemoteDamageMessage& strike) {
    // The side travels as its enum value, which `ParseLine` compares with 1, so renumbering the
    // enum would change the protocol.
    return JoinFields(MessageDamage, static_cast<int>(strike.TargetSide), strike.Amount);
}
std::string Format(const RoundEndMessage& end) {
    return JoinFields(MessageRoundEnd, end.RoundNumber, static_cast<int>(end.DeadSide));
}
std::string Format(const DisconnectMessage&) { return JoinFields(MessageDisconnect); }

/// A received line or datagram. A field beyond its end reads as a malformed one.
class Fields {
public:
    explicit Fields(std::string_view text) : parts(Split(text, '|')) {}

    std::size_t Count() const { return parts.size(); }
    const std::string& Name() const { return parts[0]; }
    std::optional<int> Number(std::size_t index) const {
        return index < Count() ? ParseInt(parts[index]) : std::nullopt;
    }
    /// Always valid UTF-8.
    std::string Text(std::size_t index) const {
        // Bad Base64 ends up as empty text, just like a missing field, so callers need only one
        // default for both.
        return index < Count() ? Encode(Decode(FromBase64(parts[index]).value_or(""))) : "";
    }

private:
    std::vector<std::string> parts;
};

RemotePlayerInfo FromParts(const Fields& hello) {
    // A bare HELLO is still accepted: it gives "Opponent", "Unranked", 0 points and an empty
    // character id.
    return {OrElse(hello.Text(1), "Opponent"), OrElse(hello.Text(2), "Unranked"),
            std::max(0, hello.Number(3).value_or(0)), hello.Text(4)};
}

} // namespace

std::string CreateDiscoveryPayload(int port, int matchSeed, std::string_view hostName) {
    return JoinFields(DiscoveryPrefix, port, matchSeed, ToBase64(hostName));
}

std::optional<DiscoveredGame> ParseDiscovery(std::string_view datagram, std::string senderAddress) {
    const Fields fields(datagram);
    if (fields.Count() < 4 || fields.Name() != DiscoveryPrefix) return std::nullopt;
    // An unreadable port becomes the default before clamping, while 70000 becomes 65535.
    // `LastSeen` stays 0 for the caller to fill in.
    return DiscoveredGame{.Address = std::move(senderAddress),
                          .Port = std::clamp(fields.Number(1).value_or(DefaultTcpPort), 1, 65535),
                          .MatchSeed = fields.Number(2).value_or(0),
                          .HostName = OrElse(fields.Text(3), "Wi-Fi Host")};
}

std::string FormatLine(const WifiMessage& message) {
    return std::visit([](const auto& kind) { return Format(kind); }, message);
}

std::optional<WifiMessage> ParseLine(std::string_view line) {
    const Fields fields(Trim(line));
    const std::string& name = fields.Name();
    const std::optional<int> first = fields.Number(1), second = fields.Number(2);

    if (name == MessageHello) return FromParts(fields);
    if (name == MessageStart) return StartMessage{first};
    // This form must be tested first, because its three fields would also satisfy the two-field
    // check below.
    if (name == MessageTilePick && fields.Count() >= 3 && first) return RemoteTilePickMessage{*first, fields.Text(2)};
    if (name == MessageTilePick && fields.Count() >= 2) return RemoteTilePickMessage{-1, fields.Text(1)};
    // A number that is no side makes the sender the target of a strike, but the winner of a round.
    if (name == MessageDamage && first && second)
        return RemoteDamageMessage{*first == 1 ? Opponent : Player, std::max(0, *second)};
    // Rounds count from 1, so a received 0 or negative number becomes 1.
    if (name == MessageRoundEnd && first && second)
        return RoundEndMessage{std::max(1, *first), *second == 0 ? Player : Opponent};
    if (name == MessageDisconnect) return DisconnectMessage{};
    return std::nullopt;
}

} // namespace Tavelorin::DadaradAdid::Multiplayer
