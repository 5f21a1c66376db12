/*
 * Keeps player records as indented JSON, one file for each storage object, under names relative to
 * the data folder. The default object names the current record, while KeptFor and AllKept give
 * objects for records filed by online id. Load reads the file, parses it leniently and logs the
 * fields that were skipped; a file that yields no record is moved away, so that a later Save does
 * not overwrite it. Callers have to run EnsureData on what Load returns.
 */
#include "profile/LocalProfileStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "profile/PlayerProfile.h"

#include <fmt/ranges.h>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view FileName = "profile.json";
constexpr std::string_view KeptFolder = "profiles";

/// One line for the fields that hold something else, which the next save drops, and one for those that are missing.
void LogSkipped(const std::vector<JsonSkip>& skipped) {
    std::vector<std::string_view> mistyped, missing;
    // Each skipped field goes into exactly one list, so a log line appears only if its list has an
    // entry.
    for (const JsonSkip& skip : skipped) (skip.Mistyped ? mistyped : missing).push_back(skip.Member);
    if (!mistyped.empty())
        Log::Warning("[LocalProfileStorage] Read as their defaults, since they hold the wrong type: {}",
                     fmt::join(mistyped, ", "));
    if (!missing.empty())
        Log::Info("[LocalProfileStorage] Missing, and read as their defaults: {}", fmt::join(missing, ", "));
}

std::unique_ptr<PlayerProfile> Read(const Files::Path& name) {
    std::error_code error;
    const std::optional<std::string> text = Files::Read(name, error);
    // An unreadable file ends here with the system's message, and the null result makes Load set
    // it aside just like one that does not parse.
    if (!text) {
        Log::Error("[LocalProfileStorage] Load failed: {}", error.message());
        return nullptr;
    }

    std::vector<JsonSkip> skipped;
    const auto parsed = ParseJsonForgiving<PlayerProfile>(*text, skipped);
    if (parsed) {
        LogSkipped(skipped);
        // The record is copied into a new object, so EnsureData has to run on it: that repairs the
        // values and ties the nested events to the new address.
        return std::make_unique<PlayerProfile>(*parsed);
    }
    // Three causes are told apart for the log: a blank file, text that parsed without an error but
    // gave no record, and text that the parser rejected. Blank text is tested first so that it is
    // not reported as a parser error.
    if (IsBlank(*text))
        Log::Warning("[LocalProfileStorage] Load failed: profile file is empty.");
    else if (parsed.Error.empty())
        Log::Warning("[LocalProfileStorage] Load failed: parsed profile is null.");
    else
        Log::Error("[LocalProfileStorage] Load failed: {}", parsed.Error);
    return nullptr;
}

} // namespace

LocalProfileStorage::LocalProfileStorage() : name(FileName) {}

// The path is built from the parsed number, not from the text received, so no separator or ".."
// can get into it. The id "42" gives "profiles/42.json", and "../x" gives none.
std::optional<LocalProfileStorage> LocalProfileStorage::KeptFor(std::string_view onlinePlayerId) {
    const std::optional<std::int64_t> id = ParseInt64(onlinePlayerId);
    if (!id) return std::nullopt;
    return LocalProfileStorage(fmt::format("{}/{}.json", KeptFolder, *id));
}

std::vector<LocalProfileStorage> LocalProfileStorage::AllKept() {
    std::vector<LocalProfileStorage> kept;
    std::error_code noFolder;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception. KeptFor filters the entries too: one whose stem is not a whole number is passed
    // over.
    for (const auto& file : std::filesystem::directory_iterator(Files::PathOf(KeptFolder), noFolder))
        if (auto storage = KeptFor(file.path().stem().string())) kept.push_back(std::move(*storage));
    return kept;
}

bool LocalProfileStorage::Exists() const { return Files::Exists(name); }

bool LocalProfileStorage::Save(const PlayerProfile& profile) const {
    // Write hands back an error that tests true on failure, so the success path comes after the
    // block.
    if (const auto error = Files::Write(name, ToJson(profile, JsonStyle::Indented))) {
        Log::Error("[LocalProfileStorage] Save failed: {}", error.message());
        return false;
    }
    Log::Info("[LocalProfileStorage] Profile saved: {}", Files::PathOf(name).string());
    return true;
}

std::unique_ptr<PlayerProfile> LocalProfileStorage::Load() const {
    if (!Exists()) {
        Log::Warning("[LocalProfileStorage] Load skipped: profile file does not exist.");
        return nullptr;
    }
    auto profile = Read(name);
    if (!profile) SetAside();
    return profile;
}

void LocalProfileStorage::SetAside() const {
    if (!Exists()) return;
    // Files::SetAside picks the new name and reports it through `copy`, which is needed only for
    // the log.
    if (Files::Path copy; const auto error = Files::SetAside(name, copy))
        Log::Error("[LocalProfileStorage] Setting the file aside failed: {}", error.message());
    else
        Log::Warning("[LocalProfileStorage] The file was set aside as {}", Files::PathOf(copy).string());
}

void LocalProfileStorage::Delete() const {
    if (!Exists()) return;
    if (const auto error = Files::Delete(name))
        Log::Error("[LocalProfileStorage] Delete failed: {}", error.message());
    else
        Log::Info("[LocalProfileStorage] Profile deleted: {}", Files::PathOf(name).string());
}

} // namespace Tavelorin::DadaradAdid
