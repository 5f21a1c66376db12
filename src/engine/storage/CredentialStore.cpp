/*
 * Serves secrets from a map in memory and, when the keyring is on, keeps that in step with
 * libsecret through background calls. The first `Read` of an entry queues a lookup and waits for
 * it up to `Patience`; `Write` puts a ready answer in the map and queues the store. The map and
 * the queue have no lock, so calls must not overlap.
 */
#include "engine/storage/CredentialStore.h"

#include "engine/core/Version.h"
#include "engine/storage/Files.h"

#include <chrono>
#include <future>
#include <libsecret/secret.h>
#include <map>
#include <utility>

namespace Tavelorin {
namespace {

constexpr auto Patience = std::chrono::seconds(1);

using Answer = std::shared_future<std::string>;

/// The system's keyring. A call can wait for a person to unlock it, so calls run in the background, one after another.
/// Their failures are not reported: most only mean that this system has no keyring.
class Keyring {
public:
    Keyring() = default;
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    ~Keyring() {
        if (last.valid()) {
            // Queued calls get a moment to finish, then are cancelled, since one may be waiting
            // for a person. The last wait has no limit because the calls use `schema` and
            // `cancel`, which are released next.
            last.wait_for(Patience);
            g_cancellable_cancel(cancel);
            last.wait();
        }
        g_object_unref(cancel);
        secret_schema_unref(schema);
    }

    Answer Lookup(const std::string& entry) {
        return Queue([=, this] {
            gchar* found = secret_password_lookup_sync(schema, cancel, nullptr, Attribute, entry.c_str(), nullptr);
            const std::string secret = found ? found : "";
            secret_password_free(found);
            return secret;
        });
    }

    /// An empty secret removes the entry.
    void Store(const std::string& entry, const std::string& secret) {
        // The returned answer can be dropped without blocking, as `last` still shares its state.
        Queue([=, this] {
            if (secret.empty())
                secret_password_clear_sync(schema, cancel, nullptr, Attribute, entry.c_str(), nullptr);
            else
                secret_password_store_sync(schema, SECRET_COLLECTION_DEFAULT, AppName.data(), secret.c_str(), cancel,
                                           nullptr, Attribute, entry.c_str(), nullptr);
            return std::string();
        });
    }

private:
    static constexpr const char* Attribute = "entry";

    template <class Call>
    Answer Queue(Call call) {
        return last = std::async(std::launch::async, [previous = last, call]() mutable {
                   // Each call waits for the one before it, so a lookup queued after a store sees
                   // its result. Letting go of the earlier answer keeps finished calls from piling
                   // up in a chain.
                   if (previous.valid()) std::exchange(previous, {}).wait();
                   return call();
               });
    }

    SecretSchema* schema =
        secret_schema_new(AppIdentifier.data(), SECRET_SCHEMA_NONE, Attribute, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    GCancellable* cancel = g_cancellable_new();
    Answer last;
};

bool useKeyring = false;
std::map<std::string, Answer> secrets;

Keyring& SystemKeyring() {
    static Keyring keyring;
    return keyring;
}

// The full path keeps data folders apart, and normalising it makes "a/../b" and "b" one entry.
std::string EntryOf(std::string_view name) { return Files::PathOf(name).lexically_normal().string(); }

} // namespace

void CredentialStore::UseKeyring(bool use) { useKeyring = use; }

std::string CredentialStore::Read(std::string_view name) {
    const std::string entry = EntryOf(name);
    if (!secrets.contains(entry)) {
        // Leaves no entry behind, so the keyring is still asked if it is turned on later.
        if (!useKeyring) return {};
        (secrets[entry] = SystemKeyring().Lookup(entry)).wait_for(Patience);
    }
    const Answer& answer = secrets[entry];
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? answer.get() : std::string();
}

void CredentialStore::Write(std::string_view name, std::string_view secret) {
    const std::string entry = EntryOf(name);
    if (useKeyring) SystemKeyring().Store(entry, std::string(secret));
    std::promise<std::string> known;
    known.set_value(std::string(secret));
    // Takes the place of a lookup that is still running, so its late answer cannot bring back the
    // old secret.
    secrets[entry] = known.get_future();
}

// The empty secret clears the keyring entry but stays in the map, so later reads give empty
// without another lookup.
void CredentialStore::Delete(std::string_view name) { Write(name, {}); }

} // namespace Tavelorin
