/*
 * Turns numbers and texts into bytes and back. The reader draws all its bytes through one function
 * that hands out nothing after a failure, so later reads give zeros or empty texts and one check
 * at the end is enough.
 */
#include "engine/realtime/Bytes.h"

#include <bit>
#include <cmath>

namespace Tavelorin {
namespace {

constexpr std::uint8_t MoreFollows = 0x80;

} // namespace

void ByteWriter::Unsigned(std::uint32_t value) {
    // 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7 = 2.
    for (; value >= MoreFollows; value >>= 7) Byte(static_cast<std::uint8_t>(value | MoreFollows));
    Byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::Signed(std::int32_t value) {
    // The right shift spreads the sign over all bits, so 0, -1, 1, -2 become 0, 1, 2, 3 and small
    // negatives stay short.
    Unsigned(static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31));
}

void ByteWriter::Float(float value) {
    for (int shift = 0; shift < 32; shift += 8)
        Byte(static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(value) >> shift));
}

void ByteWriter::Text(std::string_view text) {
    Unsigned(static_cast<std::uint32_t>(text.size()));
    Written.insert(Written.end(), text.begin(), text.end());
}

ByteView ByteReader::Take(std::size_t count) {
    // Asking for more than is left consumes nothing.
    failed |= count > unread.size();
    if (failed) return {};
    const ByteView taken = unread.first(count);
    unread = unread.subspan(count);
    return taken;
}

std::uint8_t ByteReader::Byte() {
    const ByteView taken = Take(1);
    return taken.empty() ? 0 : taken[0];
}

std::uint32_t ByteReader::Unsigned() {
    // Up to five bytes carry 35 bits, so the sum needs more than 32 before its range can be
    // checked.
    std::uint64_t value = 0;
    std::uint8_t byte = MoreFollows;
    for (int shift = 0; shift < 32 && byte >= MoreFollows; shift += 7) {
        byte = Byte();
        value |= static_cast<std::uint64_t>(byte & ~MoreFollows) << shift;
    }
    failed |= byte >= MoreFollows || value > UINT32_MAX;
    return static_cast<std::uint32_t>(value);
}

std::int32_t ByteReader::Signed() {
    const std::uint32_t zigzag = Unsigned();
    return static_cast<std::int32_t>(zigzag >> 1 ^ -(zigzag & 1));
}

float ByteReader::Float() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    const float value = std::bit_cast<float>(bits);
    failed |= !std::isfinite(value);
    return value;
}

std::string ByteReader::Text(std::size_t maxBytes) {
    const std::uint32_t length = Unsigned();
    failed |= length > maxBytes;
    // A length over the limit has already failed, so nothing is copied.
    const ByteView taken = Take(length);
    return {taken.begin(), taken.end()};
}

} // namespace Tavelorin
