/*
 * Looks up interface texts by key and picks the one for the current language. The lookups and the
 * shorter Pick ask for the language on each call, so a change shows the next time a text is
 * fetched.
 */
#include "shell/GameLocalization.h"

#include "shell/AppSettings.h"
#include "shell/TextTable.h"

#include <unordered_map>

namespace Tavelorin::DadaradAdid::GameLocalization {
namespace {

const Translation* Find(std::string_view key) {
    // Built once, at the first lookup. The map holds views and pointers into the table, so the
    // rows must stay where they are for the rest of the run. Of two rows with the same key,
    // emplace keeps the first.
    static const auto rows = [] {
        std::unordered_map<std::string_view, const Translation*> byKey;
        for (const Translation& row : Translations()) byKey.emplace(row.key, &row);
        return byKey;
    }();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
}

} // namespace

GameLanguage CurrentLanguage() { return AppSettings::LanguageOr(GameLanguage::Russian); }

std::string Text(std::string_view key) { return IsBlank(key) ? std::string() : TextOr(key, key); }

std::string TextOr(std::string_view key, std::string_view fallback) {
    const Translation* row = Find(key);
    return row ? row->text.Current() : std::string(fallback);
}

std::string Pick(GameLanguage language, std::string_view russian, std::string_view english, std::string_view turkish) {
    // Russian is also the result for a value outside the enum.
    return std::string(language == GameLanguage::English   ? english
                       : language == GameLanguage::Turkish ? turkish
                                                           : russian);
}

std::string Pick(std::string_view russian, std::string_view english, std::string_view turkish) {
    return Pick(CurrentLanguage(), russian, english, turkish);
}

} // namespace Tavelorin::DadaradAdid::GameLocalization
