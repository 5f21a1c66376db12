#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {

/// A call on the asset catalogue. A routine names it and awaits it; it moves on only while it is asked whether it is
/// done, and destroying it releases it, finished or not.
template <class T>
class AssetOperation {
public:
    struct Outcome {
        T Result{};
        /// Empty on success.
        std::string Error;
    };
    /// Does what can be done without waiting; gives none while there is more to do.
    using Step = std::function<std::optional<Outcome>()>;

    explicit AssetOperation(Step advance) : step(std::move(advance)) {}
    AssetOperation(AssetOperation&&) = default;
    AssetOperation& operator=(AssetOperation&&) = default;

    bool IsDone() const {
        if (!outcome) outcome = step();
        return outcome.has_value();
    }
    bool Succeeded() const { return outcome && outcome->Error.empty(); }
    /// These two are for an operation that is done.
    const T& Result() const { return outcome.value().Result; }
    const std::string& Error() const { return outcome.value().Error; }

private:
    Step step;
    mutable std::optional<Outcome> outcome;
};

/// Content that can be replaced after release, by key. A table, "catalogue.json", gives each key's file, label, size
/// and SHA-256. One ships with the resources; a content server may offer one with a higher version, laid out the same
/// way. What is not shipped is downloaded into the data folder. Every file is checked whenever it is taken in or read.
class AssetCatalogue {
public:
    using Names = std::vector<std::string>;

    /// Starts afresh and reads nothing yet. Without a content address there is never anything newer.
    static void Configure(std::filesystem::path shippedFolder, std::string contentUrl);

    /// Reads the tables, as any other call would first; gives the version in use.
    static AssetOperation<int> Initialize();
    static bool Contains(std::string_view key);
    /// Gives the bytes of the key's file, downloading it when it is not here yet.
    static AssetOperation<std::string> Load(std::string_view key);

    /// Gives the names of the tables that the content server has a newer version of.
    static AssetOperation<Names> CheckForUpdates();
    /// Installs what the last check found under these names, and gives them back. A failure changes nothing.
    static AssetOperation<Names> Update(Names tables);

    /// Gives the number of bytes that `Download` would fetch. Fails for a label that no key has.
    static AssetOperation<std::int64_t> GetDownloadSize(std::string_view label);
    /// Fetches the files of a label that are not here yet; gives the number of bytes fetched.
    static AssetOperation<std::int64_t> Download(std::string_view label);
};

} // namespace Tavelorin
