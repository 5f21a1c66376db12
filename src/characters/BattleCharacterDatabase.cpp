/*
 * Keeps the catalogue's rows in a fixed order and answers questions about them by id, server key,
 * position or kind. Queries don't walk the rows themselves: they go through a lookup map and a
 * list of sorted indices, both built by RebuildCache, so a change to the rows shows up after the
 * next rebuild. Enabling the component sanitizes the rows and then rebuilds, in that order,
 * because sanitizing can alter the ids and sort keys that the caches are made of.
 */
#include "characters/BattleCharacterDatabase.h"

#include "characters/BattleStatsHub.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "shell/GameLocalization.h"
#include "shell/PersistentObjectUtility.h"

#include <numeric>

namespace Tavelorin::DadaradAdid {

BattleCharacterDatabase* BattleCharacterDatabase::Find() {
    return Instance ? Instance.Get() : Scenes::Find<BattleCharacterDatabase>(Search::WithInactive);
}

void BattleCharacterDatabase::OnCreate() {
    if (ClaimInstance(Instance, this) && dontDestroyOnLoad) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void BattleCharacterDatabase::OnEnable() {
    SanitizeAll();
    RebuildCache();
}

// Sorts indices instead of the rows, so the rows stay where they are and pointers to them keep
// their meaning. Rows that tie on both sort order and id keep their storage order.
std::vector<size_t> BattleCharacterDatabase::CatalogueOrder() const {
    std::vector<size_t> order(characters.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {},
                             [&](size_t row) { return std::tie(characters[row].SortOrder, characters[row].Id); });
    return order;
}

void BattleCharacterDatabase::SanitizeAll() {
    for (BattleCharacterData& row : characters) row.Sanitize();
    if (!autoMarkFirstCharactersAsStarterFree) return;

    // Counts enabled rows only, so a disabled row neither uses up a free place nor has its price
    // changed. With one free place and the first row disabled, the second row gets place 0 and is
    // free, and the third gets place 1 and costs 10000. A count of zero makes every enabled row
    // paid.
    int place = 0;
    for (const size_t index : CatalogueOrder()) {
        BattleCharacterData& row = characters[index];
        if (!row.IsEnabled) continue;
        const bool free = row.IsStarterFree = place++ < starterFreeCount;
        row.UnlockType = free ? CharacterUnlockType::Default : CharacterUnlockType::SoftCurrency;
        row.PriceCurrency = free ? CharacterPriceCurrencyType::None : CharacterPriceCurrencyType::IxAltin;
        row.PriceAmount = free ? 0 : DefaultFirstPaidCharacterPrice;
    }
}

void BattleCharacterDatabase::RebuildCache() {
    byId.clear();
    for (size_t index = 0; index < characters.size(); ++index) {
        BattleCharacterData& row = characters[index];
        if (IsBlank(row.Id)) row.Id = row.DefaultId();
        // Ids and server keys share one map, and try_emplace keeps the entry that is already
        // there. On a clash the row stored earlier wins, whatever its sort order.
        byId.try_emplace(row.Id, index);
        byId.try_emplace(row.ServerKey(), index);
    }
    // Must come before the log, whose counts are all read from this list.
    sortedCache = CatalogueOrder();
    if (verboseLogs)
        Log::Info("[BattleCharacterDatabase] Cache rebuilt. Total={}, Enabled={}, Starters={}", CharacterCount(),
                  GetEnabledCharacters().size(), GetStarterFreeCharacters().size());
}

BattleCharacterDatabase::Rows BattleCharacterDatabase::GetAllCharacters() const {
    Rows rows;
    for (const size_t index : sortedCache) rows.push_back(&characters[index]);
    return rows;
}

BattleCharacterDatabase::Rows BattleCharacterDatabase::GetEnabledCharacters() const {
    Rows rows = GetAllCharacters();
    std::erase_if(rows, [](const BattleCharacterData* row) { return !row->IsEnabled; });
    return rows;
}

BattleCharacterDatabase::Rows BattleCharacterDatabase::GetStarterFreeCharacters() const {
    Rows rows = GetEnabledCharacters();
    std::erase_if(rows, [](const BattleCharacterData* row) { return !row->IsStarterFree; });
    return rows;
}

bool BattleCharacterDatabase::TryGetCharacter(std::string_view id, const BattleCharacterData*& data) const {
    const auto found = byId.find(id);
    // An unknown id sets the pointer to null, so the caller never keeps a stale one.
    data = found == byId.end() ? nullptr : &characters[found->second];
    return data && data->IsEnabled;
}

const BattleCharacterData* BattleCharacterDatabase::GetCharacterOrNull(std::string_view id) const {
    const BattleCharacterData* row = nullptr;
    return TryGetCharacter(id, row) ? row : nullptr;
}

// The index counts disabled rows as well, so it is not a position in GetEnabledCharacters. If the
// second of three rows is disabled, index 1 gives null and index 2 gives the third row.
const BattleCharacterData* BattleCharacterDatabase::GetCharacterByIndex(int index) const {
    if (index < 0 || index >= CharacterCount()) return nullptr;
    const BattleCharacterData& row = characters[sortedCache[index]];
    return row.IsEnabled ? &row : nullptr;
}

const BattleCharacterData* BattleCharacterDatabase::GetFirstStarterCharacterOrNull() const {
    const Rows starters = GetStarterFreeCharacters();
    return starters.empty() ? nullptr : starters.front();
}

const BattleCharacterData* BattleCharacterDatabase::FindByAnimalAndGender(CharacterAnimalType animalType,
                                                                          CharacterGender gender) const {
    for (const BattleCharacterData* row : GetEnabledCharacters())
        if (row->AnimalType == animalType && row->Gender == gender) return row;
    return nullptr;
}

bool BattleCharacterDatabase::IsStarterFree(std::string_view id) const {
    const BattleCharacterData* row = GetCharacterOrNull(id);
    return row && row->IsStarterFree;
}

// Not the opposite of IsStarterFree: both are false for an unknown or disabled id, and for a row
// that is not free but unlocks by Default.
bool BattleCharacterDatabase::IsPaidCharacter(std::string_view id) const {
    const BattleCharacterData* row = GetCharacterOrNull(id);
    return row && !row->IsStarterFree && row->UnlockType != CharacterUnlockType::Default;
}

std::string BattleCharacterDatabase::GetLocalizedDisplayName(const BattleCharacterData* data) {
    return data ? data->LocalizedDisplayName() : "";
}

std::string BattleCharacterDatabase::GetLocalizedDisplayName(std::string_view id,
                                                             std::string_view fallbackDisplayName) {
    // The id is trimmed before it goes into the key, so " Fox_Male " looks up
    // "battle.character.Fox_Male.name".
    return GameLocalization::TextOr("battle.character." + Trim(id) + ".name", Trim(OrElse(fallbackDisplayName, id)));
}

bool BattleCharacterDatabase::TryApplyCharacterStatsToHub(std::string_view id) const {
    const BattleCharacterData* row = GetCharacterOrNull(id);
    const Ref<BattleStatsHub> hub = BattleStatsHub::Instance;
    // Checked before anything is written, so a false result leaves the hub untouched.
    if (!row || !hub) return false;
    hub->SetAll(row->Stats.Snapshot(), false);
    hub->PushSnapshot();
    return true;
}

} // namespace Tavelorin::DadaradAdid
