/*
 * Reads the table from JSON and refuses it whole if its version or a single entry is unsound, so
 * code that gets a table from Parse can rely on well-formed sizes and hashes.
 */
#include "engine/resources/AssetTable.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <sodium.h>

namespace Tavelorin {
namespace {

constexpr std::int64_t MaxAssetBytes = 64 << 20;

// A hash must be 64 lower-case hex digits, as Sha256Of writes them, since Matches compares the
// text.
bool IsSound(const AssetEntry& entry) {
    return entry.Size >= 0 && entry.Size <= MaxAssetBytes && entry.Sha256.size() == 2 * crypto_hash_sha256_BYTES &&
           entry.Sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

void AssetEntry::Fields(JsonFields& field) {
    field("key", Key);
    field("file", File);
    field("label", Label);
    field("size", Size);
    field("sha256", Sha256);
}

bool AssetEntry::Matches(std::string_view bytes) const {
    // The size is compared first, which spares hashing bytes of the wrong length.
    return std::ssize(bytes) == Size && Sha256Of(bytes) == Sha256;
}

std::optional<AssetTable> AssetTable::Parse(std::string_view json) {
    auto table = ParseJson<AssetTable>(json);
    if (!table || table->Version < 1 || !std::ranges::all_of(table->Assets, IsSound)) return std::nullopt;
    return std::move(table.Record);
}

void AssetTable::Fields(JsonFields& field) {
    field("version", Version);
    field("assets", Assets);
}

// The first match wins when a value is repeated. The pointer leads into Assets, so it lasts only
// while that stays unchanged.
const AssetEntry* AssetTable::Find(std::string AssetEntry::*field, std::string_view value) const {
    const auto entry = std::ranges::find(Assets, value, field);
    return entry == Assets.end() ? nullptr : &*entry;
}

std::string Sha256Of(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

} // namespace Tavelorin
