/*
 * Keeps the selected, unlocked and bought character ids in memory, checks them against the
 * catalogue and writes them to the preferences. At start it waits for the catalogue, loads the
 * ids, repairs them and then announces them; a later catalogue change runs the same repair without
 * loading again. Selecting and buying change the ids, may pass the character's statistics to the
 * hub, then raise the events and save. Lookups go through FindEnabled, which may have to fetch the
 * catalogue first, so even queries such as IsUnlocked are not const.
 */
#include "characters/BattleCharacterSelectionService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Services.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

using IdList = std::vector<std::string>;

struct UnlockedCharactersSaveData {
    IdList Ids;

    // The stored JSON uses the name "Ids"; renaming it would lose existing unlocks and purchases.
    void Fields(JsonFields& field) { field("Ids", Ids); }
};

bool Holds(const IdList& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

void AddOnce(IdList& ids, const std::string& id) {
    if (!IsBlank(id) && !Holds(ids, id)) ids.push_back(id);
}

// Text that cannot be parsed gives an empty list, and blank or repeated ids are dropped.
IdList LoadIds(std::string_view key) {
    IdList ids;
    if (const auto stored = ParseJson<UnlockedCharactersSaveData>(Preferences::GetString(key)))
        for (const std::string& id : stored->Ids) AddOnce(ids, id);
    return ids;
}

} // namespace

void BattleCharacterSelectionService::OnCreate() {
    if (ClaimInstance(Instance, this) && dontDestroyOnLoad) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void BattleCharacterSelectionService::Unfollow(const Component* view) {
    if (!Instance) return;
    Instance->SelectedCharacterChanged.RemoveAll(view);
    Instance->SelectionStateChanged.RemoveAll(view);
}

void BattleCharacterSelectionService::OnStart() { StartRoutine(Initialize()); }

Routine BattleCharacterSelectionService::Initialize() {
    // The catalogue is tried before each wait, so one that is ready costs no frame. Unscaled time
    // lets the timeout run out even while game time is stopped; after it, the service goes on
    // without a catalogue.
    for (float waited = 0; !PrepareDatabase() && waitForDatabaseIfMissing && waited < databaseWaitTimeout;) {
        waited += Time::UnscaledDelta();
        co_await NextFrame();
    }
    Load();
    // Subscribed after Load, because a refresh on lists not yet loaded could save them over the
    // stored ones.
    BattleCharacterDatabase::CatalogChanged.Add(this, &BattleCharacterSelectionService::RefreshAfterCatalogChanged);
    EnsureValidState();
    RaiseChanged();
    if (autoApplyStatsOnLoad) ApplySelectedCharacterStatsToHub();
    if (verboseLogs)
        Log::Info("[BattleCharacterSelectionService] Init done. DB={}, Characters={}, Unlocked={}, Selected='{}'",
                  database ? database->Name() : "NULL", database ? database->CharacterCount() : 0,
                  unlockedCharacterIds.size(), selectedCharacterId);
}

// Rebuilds the cache even for a database already known, and returns false while the catalogue has
// no characters.
bool BattleCharacterSelectionService::PrepareDatabase() {
    if (!database)
        database = autoFindDatabase ? BattleCharacterDatabase::Find() : BattleCharacterDatabase::Instance.Get();
    if (database) database->RebuildCache();
    return IsDatabaseReady();
}

const BattleCharacterData* BattleCharacterSelectionService::FindEnabled(std::string_view characterId) {
    return IsDatabaseReady() || PrepareDatabase() ? database->GetCharacterOrNull(characterId) : nullptr;
}

// Tells an id that has no row from one whose row is disabled. A blank id does not count as
// unknown. The database must be set.
bool BattleCharacterSelectionService::IsUnknown(std::string_view characterId) const {
    const BattleCharacterData* row = nullptr;
    database->TryGetCharacter(characterId, row);
    return !row && !IsBlank(characterId);
}

void BattleCharacterSelectionService::RaiseChanged() const {
    // A copy, since a handler may select again.
    SelectedCharacterChanged.Raise(std::string(selectedCharacterId));
    SelectionStateChanged.Raise();
}

const BattleCharacterData* BattleCharacterSelectionService::GetSelectedCharacter() const {
    return database ? database->GetCharacterOrNull(selectedCharacterId) : nullptr;
}

// unlockAll covers only enabled rows, but a listed id counts as unlocked even without a row. That
// is why CanSelect asks for both.
bool BattleCharacterSelectionService::IsUnlocked(std::string_view characterId) {
    return (FindEnabled(characterId) && unlockAll) || Holds(unlockedCharacterIds, characterId);
}

bool BattleCharacterSelectionService::CanSelect(std::string_view characterId) {
    return FindEnabled(characterId) && IsUnlocked(characterId);
}

// The statistics are applied before the events, so a handler that reads the hub finds them already
// passed on. A new choice also ends the wait for a stored one.
bool BattleCharacterSelectionService::SelectCharacter(std::string characterId, bool applyStatsToHub, bool save) {
    if (!CanSelect(characterId)) return false;
    selectedCharacterId = std::move(characterId);
    awaitedCharacterId.clear();
    if (applyStatsToHub) ApplySelectedCharacterStatsToHub();
    RaiseChanged();
    if (save && saveImmediatelyOnChange) Save();
    return true;
}

bool BattleCharacterSelectionService::ApplySelectedCharacterStatsToHub() const {
    return database && database->TryApplyCharacterStatsToHub(selectedCharacterId);
}

// A row's own positive price wins. Otherwise the price grows with each purchase that is still
// unlocked: with the default fields it is 10000 after none, 30000 after one and 50000 after two.
// The free first character is not listed as purchased and so does not raise it.
int BattleCharacterSelectionService::GetUnlockPrice(std::string_view characterId) {
    if (IsBlank(characterId) || IsUnlocked(characterId) || !HasAnyUnlockedCharacter()) return 0;
    if (const BattleCharacterData* row = FindEnabled(characterId); row && row->PriceAmount > 0) return row->PriceAmount;
    const auto bought = std::ranges::count_if(purchasedCharacterIds, [&](const auto& id) { return IsUnlocked(id); });
    return std::max(0, Saturate(firstPaidCharacterPrice + bought * paidCharacterPriceStep));
}

bool BattleCharacterSelectionService::CanAffordCharacter(std::string_view characterId) {
    const int price = GetUnlockPrice(characterId);
    return price == 0 || (CurrencyService::I && CurrencyService::I->CanSpendIxAltin(price));
}

bool BattleCharacterSelectionService::TryPurchaseCharacter(std::string characterId, bool selectAfterPurchase,
                                                           bool applyStatsToHub) {
    if (!FindEnabled(characterId)) return false;
    if (IsUnlocked(characterId)) return !selectAfterPurchase || SelectCharacter(characterId, applyStatsToHub);

    if (const int price = GetUnlockPrice(characterId); price > 0) {
        // Nothing is recorded until the payment succeeds, so a refused one leaves both lists as
        // they were.
        if (!CurrencyService::I || !CurrencyService::I->SpendIxAltin(price)) {
            Log::Info("[BattleCharacterSelectionService] Not enough Ix Altin to unlock '{}'. Price={}", characterId,
                      price);
            return false;
        }
        AddOnce(purchasedCharacterIds, characterId);
    }
    AddOnce(unlockedCharacterIds, characterId);
    // SelectCharacter raises the events and saves the new unlock along with the selection.
    if (selectAfterPurchase) return SelectCharacter(characterId, applyStatsToHub);

    RaiseChanged();
    if (saveImmediatelyOnChange) Save();
    return true;
}

bool BattleCharacterSelectionService::SelectOrPurchaseCharacter(std::string characterId, bool applyStatsToHub) {
    return TryPurchaseCharacter(std::move(characterId), true, applyStatsToHub);
}

void BattleCharacterSelectionService::RefreshAfterCatalogChanged() {
    if (!PrepareDatabase()) return;
    EnsureValidState();
    if (autoApplyStatsOnLoad) ApplySelectedCharacterStatsToHub();
    RaiseChanged();
}

// The order matters: disabled ids go first, bought ones are unlocked again, then come the
// migration, the starter and unlockAll, and the selection is checked last against the finished
// list. No events are raised here; the callers do that.
void BattleCharacterSelectionService::EnsureValidState() {
    if (!IsDatabaseReady()) return;

    // An id without any row is kept: the server's catalogue may still bring it.
    const auto isDisabled = [&](const std::string& id) { return !FindEnabled(id) && !IsUnknown(id); };
    std::erase_if(unlockedCharacterIds, isDisabled);
    std::erase_if(purchasedCharacterIds, isDisabled);
    for (const std::string& id : purchasedCharacterIds) AddOnce(unlockedCharacterIds, id);

    if (migrateLegacyFullUnlocks) ReduceLegacyFullUnlock();
    // Unless unlockAll is set, a stored selection with an empty unlock list would fail CanSelect
    // below and be cleared.
    if (autoUnlockStarterCharacters && !HasAnyUnlockedCharacter() && HasSelectedCharacter())
        unlockedCharacterIds.push_back(selectedCharacterId);
    if (unlockAll)
        for (const BattleCharacterData* row : database->GetEnabledCharacters()) AddOnce(unlockedCharacterIds, row->Id);

    ValidateSelection();
    if (saveImmediatelyOnChange) Save();
}

/// Before characters had prices, all were unlocked. A store from that time keeps one of them.
void BattleCharacterSelectionService::ReduceLegacyFullUnlock() {
    // Save sets the key to 1, so a saved store is not reduced again. A store with a purchase, or
    // with fewer than two unlocks, is left as it is.
    if (Preferences::GetInt(EconomyMigrationKey) == 1 || !purchasedCharacterIds.empty() ||
        unlockedCharacterIds.size() < 2)
        return;
    unlockedCharacterIds.clear();
    if (HasSelectedCharacter())
        unlockedCharacterIds = {selectedCharacterId};
    else if (const auto* starter = database->GetFirstStarterCharacterOrNull())
        unlockedCharacterIds = {starter->Id};
    else if (const auto rows = database->GetEnabledCharacters(); !rows.empty())
        unlockedCharacterIds = {rows.front()->Id};
}

// Suppose "x" was stored but has no row yet. It moves to awaitedCharacterId, a fallback may be
// selected, and Save goes on storing "x". Once its row arrives and "x" is unlocked, the first line
// selects it and the second ends the wait.
void BattleCharacterSelectionService::ValidateSelection() {
    if (CanSelect(awaitedCharacterId)) selectedCharacterId = awaitedCharacterId;
    if (!IsUnknown(awaitedCharacterId)) awaitedCharacterId = IsUnknown(selectedCharacterId) ? selectedCharacterId : "";
    if (CanSelect(selectedCharacterId)) return;

    selectedCharacterId.clear();
    if (!autoSelectFallbackStarter || !HasAnyUnlockedCharacter()) return;
    const auto first = std::ranges::find_if(unlockedCharacterIds, [&](const auto& id) { return CanSelect(id); });
    if (first != unlockedCharacterIds.end()) {
        selectedCharacterId = *first;
    } else if (const auto rows = database->GetEnabledCharacters(); !rows.empty()) {
        // Reached when no listed id can be selected, for instance when all of them still lack a
        // row.
        selectedCharacterId = rows.front()->Id;
        AddOnce(unlockedCharacterIds, selectedCharacterId);
    }
}

void BattleCharacterSelectionService::Load() {
    selectedCharacterId = Preferences::GetString(SelectedCharacterKey);
    unlockedCharacterIds = LoadIds(UnlockedCharactersKey);
    purchasedCharacterIds = LoadIds(PurchasedCharactersKey);
}

void BattleCharacterSelectionService::Save() const {
    Preferences::SetString(SelectedCharacterKey, OrElse(awaitedCharacterId, selectedCharacterId));
    Preferences::SetString(UnlockedCharactersKey, ToJson(UnlockedCharactersSaveData{unlockedCharacterIds}));
    Preferences::SetString(PurchasedCharactersKey, ToJson(UnlockedCharactersSaveData{purchasedCharacterIds}));
    Preferences::SetInt(EconomyMigrationKey, 1);
    Preferences::Save();
}

// Does not call EnsureValidState, which could pick a fallback and so undo the empty selection.
void BattleCharacterSelectionService::ClearAllProgress(bool save) {
    selectedCharacterId.clear();
    awaitedCharacterId.clear();
    unlockedCharacterIds.clear();
    purchasedCharacterIds.clear();
    if (save) Save();
    RaiseChanged();
}

void BattleCharacterSelectionService::ResetForNewProfile() {
    ClearPrefs();
    PrepareDatabase();
    // With saving on, the keys just deleted are written again with empty values and the migration
    // marked as done.
    ClearAllProgress(saveImmediatelyOnChange);
}

// Touches only the stored keys; the ids held by a live service stay until ClearAllProgress.
void BattleCharacterSelectionService::ClearPrefs() {
    for (const auto key : {SelectedCharacterKey, UnlockedCharactersKey, PurchasedCharactersKey, EconomyMigrationKey})
        Preferences::Delete(key);
    Preferences::Save();
}

} // namespace Tavelorin::DadaradAdid
