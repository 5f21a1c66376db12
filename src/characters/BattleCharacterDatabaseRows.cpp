// Where the catalogue's rows come from: the built-in table and the game server.

#include "characters/BattleCharacterDatabase.h"
#include "characters/RemoteCharacterCatalog.h"
#include "engine/core/Strings.h"

#include <span>

namespace Tavelorin::DadaradAdid {
namespace {

// Far above anything playable, and low enough that no sum or product of the combat can overflow.
constexpr int MaxRemoteHp = 1'000'000;
constexpr int MaxRemoteAttack = 100'000;
constexpr float MaxRemoteCritMultiplier = 100;

// Current id first, former id second. The match works one way: asking for Fox_Male also finds a
// row called Monkey_Male, but asking for Monkey_Male does not find one called Fox_Male.
constexpr std::pair<std::string_view, std::string_view> FormerIds[] = {
    {"Fox_Male", "Monkey_Male"},      {"Fox_Female", "Monkey_Female"}, {"Wolf_Male", "Turtle_Male"},
    {"Wolf_Female", "Turtle_Female"}, {"Bear_Male", "Panda_Male"},     {"Bear_Female", "Panda_Female"},
};

// One animal, from which GenerateDefaultCharacters makes two rows that share the same statistics.
struct DefaultKind {
    CharacterAnimalType Animal;
    std::string_view MaleName, FemaleName;
    BattleCharacterStats Stats;
};

// The order here decides the sort order of the built-in rows: Tiger takes 0 and 1, Fox 2 and 3,
// Wolf 4 and 5, Bear 6 and 7. Statistics are listed as health, attack, armor, parry chance,
// critical chance and critical multiplier.
const DefaultKind DefaultKinds[] = {
    {CharacterAnimalType::Tiger, "Kaplan", "Dişi Kaplan", {100, 16, 0.05f, 0.05f, 0.12f, 1.7f}},
    {CharacterAnimalType::Fox, "Tilki", "Dişi Tilki", {90, 14, 0.03f, 0.12f, 0.18f, 1.8f}},
    {CharacterAnimalType::Wolf, "Kurt", "Dişi Kurt", {110, 15, 0.08f, 0.10f, 0.10f, 1.65f}},
    {CharacterAnimalType::Bear, "Ayı", "Dişi Ayı", {130, 12, 0.15f, 0.08f, 0.06f, 1.5f}},
};

bool Answers(const BattleCharacterData& row, std::string_view id) {
    const auto isCalled = [&](std::string_view name) { return row.Id == name || row.ServerId == name; };
    return isCalled(id) ||
           std::ranges::any_of(FormerIds, [&](auto ids) { return ids.first == id && isCalled(ids.second); });
}

/// Takes a member's name or number. Anything else leaves the value as it is.
template <class Enum>
void ParseInto(Enum& value, std::string_view text, std::span<const std::string_view> names) {
    // Tries only values that have a name, so a number past the end, such as 9 for the four
    // animals, matches nothing and cannot become an invalid member. Both "wolf" and "2" give Wolf.
    for (int member = 0; member < std::ssize(names); ++member)
        if (EqualsIgnoringCase(Trim(text), names[member]) || ParseInt(text) == member)
            value = static_cast<Enum>(member);
}

void CopyEntry(const RemoteCharacterData& entry, BattleCharacterData& row) {
    // A row found by its former id or its server id is renamed here to the id the server uses now.
    row.Id = Trim(entry.id);
    row.ServerId = Trim(OrElse(entry.serverId, entry.id));
    // A blank name keeps the one the row had, as unreadable enum texts do below. The flags, sort
    // order and price are overwritten in any case.
    row.DisplayName = OrElse(Trim(entry.displayName), row.DisplayName);
    ParseInto(row.AnimalType, entry.animalType, AnimalTypeNames);
    ParseInto(row.Gender, entry.gender, GenderNames);
    ParseInto(row.UnlockType, entry.unlockType, UnlockTypeNames);
    ParseInto(row.PriceCurrency, entry.priceCurrency, PriceCurrencyNames);
    row.IsEnabled = entry.isEnabled;
    row.IsStarterFree = entry.isStarterFree;
    row.SortOrder = entry.sortOrder;
    row.PriceAmount = std::max(0, entry.priceAmount);
    // An entry without statistics leaves the row's own in place. Only upper limits are applied
    // here; SanitizeAll runs after the merge.
    if (const auto& stats = entry.stats)
        row.Stats = {std::min(stats->maxHp, MaxRemoteHp),
                     std::min(stats->attack, MaxRemoteAttack),
                     stats->armor,
                     stats->parryChance,
                     stats->critChance,
                     std::min(stats->critDamageMultiplier, MaxRemoteCritMultiplier)};
    // Blank keys are copied too, so an entry without them clears those the row had.
    row.ProfileModelAddressKey = Trim(entry.profileModelAddressKey);
    row.LobbyModelAddressKey = Trim(entry.lobbyModelAddressKey);
    row.BattleModelAddressKey = Trim(entry.battleModelAddressKey);
}

} // namespace

// Searches the rows themselves because byId is out of date during a merge. A second entry with the
// same id therefore finds the row that the first one added.
BattleCharacterData& BattleCharacterDatabase::FindOrCreateRow(const std::string& id) {
    for (BattleCharacterData& row : characters)
        if (Answers(row, id)) return row;
    // Appending to a deque leaves references to its other elements valid, which a vector would
    // not.
    BattleCharacterData& row = characters.emplace_back();
    row.Id = row.ServerId = row.DisplayName = id;
    return row;
}

bool BattleCharacterDatabase::ApplyRemoteCatalog(const RemoteCharacterCatalog& catalog) {
    if (!catalog.success || !catalog.characters) return false;
    bool applied = false;
    for (const RemoteCharacterData& entry : *catalog.characters) {
        if (IsBlank(entry.id)) continue;
        CopyEntry(entry, FindOrCreateRow(Trim(entry.id)));
        applied = true;
    }
    // When every entry had a blank id nothing has changed, so the caches stay and no event is
    // raised.
    if (!applied) return false;

    SanitizeAll();
    RebuildCache();
    // Raised last, so that listeners already see the new prices, order and lookups.
    CatalogChanged.Raise();
    return true;
}

void BattleCharacterDatabase::GenerateDefaultCharacters() {
    // Collected apart from the current rows, because FindOrCreateRow still has to search those for
    // art to carry over.
    std::deque<BattleCharacterData> rows;
    for (const DefaultKind& kind : DefaultKinds) {
        for (const CharacterGender gender : {CharacterGender::Male, CharacterGender::Female}) {
            const std::string id = BattleCharacterData{.AnimalType = kind.Animal, .Gender = gender}.DefaultId();
            // A copy, so the fields not set below, such as sprites and model templates, come along
            // from the existing row.
            BattleCharacterData row = FindOrCreateRow(id);
            row.Id = id;
            row.DisplayName = gender == CharacterGender::Male ? kind.MaleName : kind.FemaleName;
            row.AnimalType = kind.Animal;
            row.Gender = gender;
            row.Stats = kind.Stats;
            row.SortOrder = static_cast<int>(rows.size());
            row.IsEnabled = true;
            rows.push_back(std::move(row));
        }
    }
    characters = std::move(rows);
    autoMarkFirstCharactersAsStarterFree = true;
    // With these settings SanitizeAll makes the male tiger free and gives the other seven the
    // default price.
    starterFreeCount = 1;
    SanitizeAll();
    RebuildCache();
}

} // namespace Tavelorin::DadaradAdid
