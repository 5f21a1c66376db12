/*
 * Draws random values and hashes tokens and passwords with libsodium, giving raw bytes back as
 * hexadecimal text.
 */
#include "server/data/Secrets.h"

#include <array>
#include <fmt/format.h>
#include <sodium.h>
#include <stdexcept>
#include <vector>

namespace Tavelorin::Server {
namespace {

// Repeated calls are harmless: sodium_init returns 1 once the library is ready, and only a
// negative result is a failure.
void EnsureSodium() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start the cryptography library");
}

// Zero-padded to two digits a byte, so 0x0a and 0xff give "0aff", and 16 bytes give 32 characters.
std::string Hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

} // namespace

std::string RandomHex(size_t bytes) {
    EnsureSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

int RandomBetween(int low, int high) {
    EnsureSodium();
    // The bound is exclusive: 2 and 5 draw 0 to 2 and return 2 to 4. A high below low would wrap
    // to a huge bound.
    return low + static_cast<int>(randombytes_uniform(static_cast<uint32_t>(high - low)));
}

std::string HashToken(std::string_view token) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return Hex(hash);
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    EnsureSodium();
    const bool minimal = cost == PasswordCost::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    // The text ends in a null and carries its own salt and cost, so PasswordMatches can verify
    // hashes of either cost.
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    EnsureSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Tavelorin::Server
