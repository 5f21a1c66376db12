#pragma once

#include <string>
#include <string_view>

namespace Tavelorin {

/// Whole numbers and texts by key, kept in "preferences.json" in the data folder.
/// A key that is missing, or holds another kind of value, reads as the fallback; another kind is logged once.
class Preferences {
public:
    /// Reads the file of the current data folder. One that is not a JSON object is set aside and the store starts
    /// empty. A value that is neither a text nor a whole number that fits stays as it is, until it is set or deleted.
    static void Load();
    /// Saves what changed and empties the store.
    static void Unload();
    /// Writes the file when something changed since it was last written.
    static void Save();

    /// Also for a key that holds another kind of value.
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

} // namespace Tavelorin
