/*
 * Keeps a table of preferences in memory between a load and a save of one JSON file. Reads and
 * sets work on the table alone, and a shared flag tells whether it differs from what was last
 * loaded or written, so that a needless save is skipped. Load() has to come first, since it
 * replaces the table and drops unsaved changes.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

namespace Tavelorin {
namespace {

constexpr const char* FileName = "preferences.json";

/// A value of neither kind. It is kept as it stands, so that saving the rest does not lose it.
struct Unknown {
    nlohmann::json Json;
    bool operator==(const Unknown&) const = default;
};

using Value = std::variant<int, std::string, Unknown>;
using Table = std::map<std::string, Value, std::less<>>;

Table values;
bool changed = false;

/// None when the text is not an object.
std::optional<Table> ParseTable(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Table table;
    for (const auto& [key, value] : json.items()) {
        using Limits = std::numeric_limits<int>;
        // HUGE_VAL lies outside the range and so keeps anything but an integer out of the int
        // branch: 7 becomes an int, while 7.0 and 3000000000 are kept as Unknown. A double holds
        // both limits of int exactly.
        const double number = value.is_number_integer() ? value.get<double>() : HUGE_VAL;
        if (value.is_string())
            table[key] = value.get<std::string>();
        else if (number >= Limits::min() && number <= Limits::max())
            table[key] = value.get<int>();
        else
            table[key] = Unknown{value};
    }
    return table;
}

/// Keys already warned of since the file was read, so that a value read every frame is not logged every frame.
std::set<std::string, std::less<>> mistyped;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    // emplace() reports true only the first time for a key, so the warning comes once until the
    // next Load(), even if the key is set in between.
    if (!value && mistyped.emplace(key).second) {
        // Indexed by the kind that is held, so the order has to follow the alternatives of Value.
        constexpr std::string_view held[] = {"a number, not a text", "a text, not a number",
                                             "neither a text nor a whole number"};
        Log::Warning("[Preferences] \"{}\" holds {} and reads as its default.", key, held[entry->second.index()]);
    }
    return value;
}

nlohmann::json ToJson(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return std::get<Unknown>(value).Json;
}

void Set(std::string_view key, const Value& value) {
    // try_emplace() leaves an existing entry alone, so the old value can still be compared;
    // setting an equal value causes no save.
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    changed |= added || entry->second != value;
    entry->second = value;
}

} // namespace

void Preferences::Load() {
    values.clear();
    mistyped.clear();
    changed = false;
    if (!Files::Exists(FileName)) return;

    // A failed read counts as an empty text, which is no JSON object either, so that file is set
    // aside too.
    if (auto table = ParseTable(Files::Read(FileName).value_or(""))) {
        values = std::move(*table);
    } else if (Files::Path copy; const auto error = Files::SetAside(FileName, copy)) {
        Log::Error("[Preferences] The file is unreadable and could not be set aside: {}", error.message());
    } else {
        Log::Warning("[Preferences] The file is unreadable and was set aside as {}.", Files::PathOf(copy).string());
    }
}

void Preferences::Unload() {
    Save();
    values.clear();
    changed = false;
}

void Preferences::Save() {
    if (!changed) return;
    // Made an object explicitly, so that an empty table is saved as {} and not as null, which the
    // next Load() would set aside.
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) json[key] = ToJson(value);

    // On failure `changed` stays true, and the next Save() tries again.
    if (const auto error = Files::Write(FileName, json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace)))
        Log::Error("[Preferences] Save failed: {}", error.message());
    else
        changed = false;
}

bool Preferences::Has(std::string_view key) { return values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

} // namespace Tavelorin
