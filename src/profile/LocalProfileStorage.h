#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// One file that holds a player's record. The server keeps identities only, so these files are the one copy of
/// balances and progress. Failures are logged, never thrown.
class LocalProfileStorage {
public:
    /// "profile.json": the record of whoever plays now.
    LocalProfileStorage();

    /// Where a player's record waits while somebody else plays. None unless the id is a whole number, since it comes
    /// from the server and goes into a path.
    static std::optional<LocalProfileStorage> KeptFor(std::string_view onlinePlayerId);
    static std::vector<LocalProfileStorage> AllKept();

    bool Exists() const;
    /// False when the file could not be written; it is then as it was.
    bool Save(const PlayerProfile& profile) const;
    /// The record as it was written, unrepaired. A field that is missing or holds the wrong type keeps the record's
    /// default and is logged; a file that is not a JSON object is set aside, safe from the next save.
    std::unique_ptr<PlayerProfile> Load() const;
    void Delete() const;
    /// Moves the file to a name that nothing writes to or deletes.
    void SetAside() const;

private:
    explicit LocalProfileStorage(std::filesystem::path name) : name(std::move(name)) {}

    /// Relative to the data folder.
    std::filesystem::path name;
};

} // namespace Tavelorin::DadaradAdid
