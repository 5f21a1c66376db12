#include "server/routes/Owners.h"

#include "server/data/Secrets.h"
#include "server/guards/AddressGroup.h"

#include <utility>

namespace Tavelorin::Server {
namespace {

constexpr int KeptOfEachKind = 8;

/// Device ids are whatever a client sends, so only a fixed-size digest of one is kept. A blank one is nobody's.
std::string DeviceKey(const LoginCaller& caller) { return caller.Device.empty() ? "" : HashToken(caller.Device); }

} // namespace

bool IsOwner(Backend& backend, int64_t accountId, const LoginCaller& caller) {
    return backend.Db
        .First("SELECT 1 FROM account_owners WHERE account_id = ? AND "
               "((kind = 'household' AND key = ?) OR (kind = 'device' AND key = ?))",
               {accountId, AddressGroup(caller.Address), DeviceKey(caller)})
        .has_value();
}

void RememberOwner(Backend& backend, int64_t accountId, const LoginCaller& caller) {
    const std::pair<std::string, std::string> owners[] = {{"household", AddressGroup(caller.Address)},
                                                          {"device", DeviceKey(caller)}};
    for (const auto& [kind, key] : owners) {
        if (key.empty()) continue;
        // A player who logs in again from where she did before changes nothing, and costs no write.
        const auto latest = backend.Db.First(
            "SELECT key FROM account_owners WHERE account_id = ? AND kind = ? ORDER BY id DESC LIMIT 1",
            {accountId, kind});
        if (latest && latest->Text("key") == key) continue;
        // Its new id makes it the latest.
        backend.Db.Run("DELETE FROM account_owners WHERE account_id = ? AND kind = ? AND key = ?",
                       {accountId, kind, key});
        backend.Db.Run("INSERT INTO account_owners (account_id, kind, key) VALUES (?, ?, ?)", {accountId, kind, key});
        backend.Db.Run("DELETE FROM account_owners WHERE id IN (SELECT id FROM account_owners WHERE account_id = ? "
                       "AND kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                       {accountId, kind, KeptOfEachKind});
    }
}

} // namespace Tavelorin::Server
