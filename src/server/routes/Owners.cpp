/*
 * Keeps, for an account, the address groups and devices it was lately used from, and judges a
 * caller against them. RememberOwner writes the rows that StandingOf looks up, and both form the
 * household key with AddressGroup, so a key formed otherwise in one would no longer match in the
 * other. Row ids stand for age: the highest of a kind is the latest.
 */
#include "server/routes/Owners.h"

#include "server/guards/AddressGroup.h"

#include <utility>

namespace Tavelorin::Server {
namespace {

// Counted for each kind apart: a ninth device pushes out the oldest device and no household.
constexpr int KeptOfEachKind = 8;

} // namespace

Standing StandingOf(Backend& backend, int64_t accountId, const LoginCaller& caller) {
    // Both keys may match; the comparison in ORDER BY is 1 for a device, so descending order puts
    // that row first.
    const auto known = backend.Db.First(
        "SELECT kind FROM account_owners WHERE account_id = ? AND "
        "((kind = 'household' AND key = ?) OR (kind = 'device' AND key = ?)) ORDER BY kind = 'device' DESC LIMIT 1",
        {accountId, AddressGroup(caller.Address), caller.Device});
    if (!known) return Standing::Stranger;
    return known->Text("kind") == "device" ? Standing::KnownDevice : Standing::KnownHousehold;
}

void RememberOwner(Backend& backend, int64_t accountId, const LoginCaller& caller) {
    const std::pair<std::string, std::string> owners[] = {{"household", AddressGroup(caller.Address)},
                                                          {"device", caller.Device}};
    for (const auto& [kind, key] : owners) {
        if (key.empty()) continue;
        // A player who logs in again from where she did before changes nothing, and costs no write.
        const auto latest = backend.Db.First(
            "SELECT key FROM account_owners WHERE account_id = ? AND kind = ? ORDER BY id DESC LIMIT 1",
            {accountId, kind});
        // Only the latest key is compared, so logins from A, B and A again write three times.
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
