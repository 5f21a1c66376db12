/*
 * Finds files by key in a versioned table and gets their bytes from the shipped folder, the
 * download folder or the content server, in that order. The calls share one state: Configure
 * resets it, Table fills it at first use, CheckForUpdates puts a newer table in Offered, and
 * Update moves that one into InUse. Work that waits on the network is handed back as a step,
 * polled until it gives an outcome. A file's bytes are accepted only if their size and SHA-256
 * match its entry.
 */
#include "engine/resources/AssetCatalogue.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/resources/AssetTable.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <memory>

namespace Tavelorin {
namespace {

constexpr const char* TableName = "catalogue.json";
constexpr const char* DownloadFolder = "content";
constexpr float TableTimeoutSeconds = 10;
constexpr float FileTimeoutSeconds = 120;

template <class T>
using Outcome = typename AssetOperation<T>::Outcome;
template <class T>
using Progress = std::optional<Outcome<T>>;

struct State {
    Files::Path ShippedFolder;
    std::string ContentUrl;
    std::optional<AssetTable> Shipped;
    std::optional<AssetTable> InUse;
    /// Found by the last check, and not installed yet.
    std::optional<AssetTable> Offered;
} state;

Files::Path Downloaded(const std::string& name) { return Files::Path(DownloadFolder) / name; }

std::optional<AssetTable> ReadTable(const Files::Path& path) {
    return AssetTable::Parse(Files::Read(path).value_or(""));
}

/// Empty, with version 0, while the shipped table cannot be read.
const AssetTable& Table() {
    static const AssetTable none;
    // Tried again on each call until the shipped table can be read; after that neither file is
    // read here again until Configure. A downloaded table wins only with a higher version: over a
    // shipped 5 an installed 7 is used, but once 8 ships the installed 7 is passed over.
    if (!state.Shipped && (state.Shipped = ReadTable(state.ShippedFolder / TableName))) {
        const auto installed = ReadTable(Downloaded(TableName));
        state.InUse = installed && installed->Version > state.Shipped->Version ? installed : state.Shipped;
    }
    return state.InUse ? *state.InUse : none;
}

// Looks up the shipped file by hash, not by key, so an entry of a newer table whose contents did
// ship needs no download. Downloads are stored under their hash.
std::optional<std::string> ReadLocal(const AssetEntry& entry) {
    // Only the shipped table's own file names ever become paths.
    const AssetEntry* shipped = state.Shipped ? state.Shipped->Find(&AssetEntry::Sha256, entry.Sha256) : nullptr;
    auto bytes = shipped ? Files::Read(state.ShippedFolder / shipped->File) : std::nullopt;
    if (bytes && entry.Matches(*bytes)) return bytes;
    bytes = Files::Read(Downloaded(entry.Sha256));
    return bytes && entry.Matches(*bytes) ? bytes : std::nullopt;
}

std::shared_ptr<HttpRequest> Fetch(const std::string& file, float timeoutSeconds, size_t maxBytes) {
    // Escaped slashes are put back so that the path keeps its folders, and a plus becomes %20
    // because in a path it does not mean a space.
    const std::string path = Replace(Replace(Http::Escape(file), "%2F", "/"), "+", "%20");
    return std::make_shared<HttpRequest>(Http::Get(state.ContentUrl + "/" + path, timeoutSeconds, maxBytes));
}

template <class T>
AssetOperation<T> Finished(Outcome<T> outcome) {
    return AssetOperation<T>([outcome] { return outcome; });
}

/// The step that ends with an entry's bytes, from this machine or else from the content server.
struct Obtain {
    // A copy, because Update can replace the table, and with it the entry, while the download is
    // still under way.
    AssetEntry Entry;
    std::shared_ptr<HttpRequest> Request;

    Progress<std::string> operator()() {
        if (!Request) {
            if (auto bytes = ReadLocal(Entry)) return {{.Result = std::move(*bytes)}};
            if (state.ContentUrl.empty()) return {{.Error = "The file is missing or damaged."}};
            Request = Fetch(Entry.File, FileTimeoutSeconds, static_cast<size_t>(Entry.Size));
        }
        if (!Request->IsDone()) return std::nullopt;
        if (Request->Failed()) return {{.Error = Request->Error()}};
        // Checked before writing, so a wrong reply is never stored under this hash.
        if (!Entry.Matches(Request->Body())) return {{.Error = "The download does not match the catalogue."}};
        if (const auto error = Files::Write(Downloaded(Entry.Sha256), Request->Body()))
            return {{.Error = error.message()}};
        return {{.Result = Request->Body()}};
    }
};

/// The files of a label that are not here yet, each once.
struct Missing {
    std::vector<Obtain> Steps;
    Outcome<std::int64_t> Size;

    explicit Missing(std::string_view label) {
        // An unknown label is an error, but a label whose files are all here succeeds with size 0.
        if (!Table().Find(&AssetEntry::Label, label)) Size.Error = "The catalogue has no such label.";
        for (const AssetEntry& entry : Table().Assets) {
            const auto isSameFile = [&](const Obtain& step) { return step.Entry.Sha256 == entry.Sha256; };
            if (entry.Label != label || std::ranges::any_of(Steps, isSameFile) || ReadLocal(entry)) continue;
            Steps.push_back({entry});
            Size.Result += entry.Size;
        }
    }
};

} // namespace

void AssetCatalogue::Configure(std::filesystem::path shippedFolder, std::string contentUrl) {
    while (contentUrl.ends_with('/')) contentUrl.pop_back();
    // Assigning a new state also drops the tables, so the next call to Table reads them from the
    // new folder.
    state = {std::move(shippedFolder), std::move(contentUrl)};
}

AssetOperation<int> AssetCatalogue::Initialize() {
    const int version = Table().Version;
    // Parse refuses versions below 1, so 0 can only come from the empty table.
    return Finished<int>({version, version > 0 ? "" : "The shipped table cannot be read."});
}

bool AssetCatalogue::Contains(std::string_view key) { return Table().Find(&AssetEntry::Key, key); }

AssetOperation<std::string> AssetCatalogue::Load(std::string_view key) {
    const AssetEntry* entry = Table().Find(&AssetEntry::Key, key);
    if (!entry) return Finished<std::string>({.Error = "The catalogue has no such key."});
    return AssetOperation<std::string>(Obtain{*entry});
}

AssetOperation<AssetCatalogue::Names> AssetCatalogue::CheckForUpdates() {
    if (state.ContentUrl.empty()) return Finished<Names>({});
    const auto request = Fetch(TableName, TableTimeoutSeconds, Http::MaxReplyBytes);
    return AssetOperation<Names>([request]() -> Progress<Names> {
        if (!request->IsDone()) return std::nullopt;
        if (request->Failed()) return {{.Error = request->Error()}};
        auto table = AssetTable::Parse(request->Body());
        if (!table) return {{.Error = "The content server's table is not valid."}};
        if (table->Version <= Table().Version) return Outcome<Names>();
        state.Offered = std::move(table);
        return {{.Result = {TableName}}};
    });
}

AssetOperation<AssetCatalogue::Names> AssetCatalogue::Update(Names tables) {
    if (!state.Offered || tables != Names{TableName}) return Finished<Names>({.Error = "No such update was found."});
    // Written before the switch: if this fails, the table in use and the offer both stay, and
    // Update can be called again.
    if (const auto error = Files::Write(Downloaded(TableName), ToJson(*state.Offered, JsonStyle::Indented)))
        return Finished<Names>({.Error = error.message()});
    state.InUse = std::exchange(state.Offered, std::nullopt);
    return Finished<Names>({.Result = std::move(tables)});
}

AssetOperation<std::int64_t> AssetCatalogue::GetDownloadSize(std::string_view label) {
    return Finished<std::int64_t>(Missing(label).Size);
}

AssetOperation<std::int64_t> AssetCatalogue::Download(std::string_view label) {
    return AssetOperation<std::int64_t>([missing = Missing(label)]() mutable -> Progress<std::int64_t> {
        // The last step is polled in place and removed only when its file has arrived, so its
        // request survives from one poll to the next. Files come one at a time, and those stored
        // before a failure stay.
        for (; !missing.Steps.empty(); missing.Steps.pop_back()) {
            const auto file = missing.Steps.back()();
            if (!file) return std::nullopt;
            if (!file->Error.empty()) return {{.Error = file->Error}};
        }
        return missing.Size;
    });
}

} // namespace Tavelorin
