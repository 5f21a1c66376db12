#pragma once

#include <string>
#include <string_view>

namespace Tavelorin {

/// Named secrets, each data folder with its own. They live in the system's keyring when it is in use and there is one,
/// otherwise in memory until the process ends; never in a file of ours.
class CredentialStore {
public:
    /// Off until the game turns it on, so that no test or tool touches a person's keyring.
    static void UseKeyring(bool use);

    /// Empty when there is no such entry. The first read of an entry waits briefly for the keyring; an answer that
    /// comes later (the keyring had to be unlocked) serves the reads after it.
    static std::string Read(std::string_view name);
    /// These two return at once; the keyring follows in the background.
    static void Write(std::string_view name, std::string_view secret);
    static void Delete(std::string_view name);
};

} // namespace Tavelorin
