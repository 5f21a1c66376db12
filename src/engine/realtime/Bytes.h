#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Writes values for the wire. Whole numbers take seven bits a byte, the lowest first, and signed ones are zig-zagged
/// beforehand. A float is four bytes, little-endian. A text follows its length in bytes.
class ByteWriter {
public:
    Bytes Written;

    void Byte(std::uint8_t value) { Written.push_back(value); }
    void Unsigned(std::uint32_t value);
    void Signed(std::int32_t value);
    void Float(float value);
    void Text(std::string_view text);
    void Raw(ByteView bytes) { Written.insert(Written.end(), bytes.begin(), bytes.end()); }
};

/// Reads what `ByteWriter` wrote, and is safe on any input: read every value, then ask `IsComplete` whether they count.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : unread(bytes) {}

    std::uint8_t Byte();
    std::uint32_t Unsigned();
    std::int32_t Signed();
    /// Infinity and NaN are malformed: no clamp would hold them.
    float Float();
    std::string Text(std::size_t maxBytes);
    ByteView Rest() { return Take(unread.size()); }

    /// Every value was well-formed, and nothing is left over.
    bool IsComplete() const { return !failed && unread.empty(); }

private:
    ByteView Take(std::size_t count);

    ByteView unread;
    bool failed = false;
};

} // namespace Tavelorin
