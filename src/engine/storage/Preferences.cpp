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

using Value = std::variant<int, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

Table values;
bool changed = false;

/// None when the text is not an object. A value that is neither a text nor a whole number that fits is left out.
std::optional<Table> ParseTable(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Table table;
    for (const auto& [key, value] : json.items()) {
        using Limits = std::numeric_limits<int>;
        const double number = value.is_number_integer() ? value.get<double>() : HUGE_VAL;
        if (value.is_string())
            table[key] = value.get<std::string>();
        else if (number >= Limits::min() && number <= Limits::max())
            table[key] = value.get<int>();
        else
            Log::Warning("[Preferences] \"{}\" holds neither a text nor a whole number and reads as its default.", key);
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
    if (!value && mistyped.emplace(key).second)
        Log::Warning("[Preferences] \"{}\" holds {} and reads as its default.", key,
                     std::holds_alternative<int>(entry->second) ? "a number, not a text" : "a text, not a number");
    return value;
}

void Set(std::string_view key, const Value& value) {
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
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);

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
