/*
 * Answers which model, key and name to use for a character whose data may be incomplete, and
 * repairs that data. Model lookups form a chain: combat falls back to the battle-independent
 * display model, and display falls back from lobby to profile. Templates, addresses and address
 * keys each follow this chain separately, so they may come from different levels.
 */
#include "characters/BattleCharacterData.h"

#include "characters/BattleCharacterDatabase.h"
#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {

std::string BattleCharacterData::DisplayModelTemplate() const {
    return OrElse(LobbyModelTemplate, ProfileModelTemplate);
}
std::string BattleCharacterData::CombatModelTemplate() const {
    return OrElse(BattleModelTemplate, DisplayModelTemplate());
}

const AssetReference& BattleCharacterData::DisplayModelAddress() const {
    // Returns a reference to a member, so it lasts no longer than this object. The profile address
    // is returned without a check, so it may itself be blank.
    return IsValidAddress(LobbyModelAddress) ? LobbyModelAddress : ProfileModelAddress;
}

const AssetReference& BattleCharacterData::CombatModelAddress() const {
    return IsValidAddress(BattleModelAddress) ? BattleModelAddress : DisplayModelAddress();
}

std::string BattleCharacterData::DisplayModelKey() const {
    return OrElse(LobbyModelAddressKey, ProfileModelAddressKey);
}
std::string BattleCharacterData::CombatModelKey() const { return OrElse(BattleModelAddressKey, DisplayModelKey()); }

bool BattleCharacterData::IsValidAddress(const AssetReference& reference) { return !IsBlank(reference.RuntimeKey); }

bool BattleCharacterData::HasAnyModelReference() const {
    // Asking for the combat variants is enough, since their fallbacks already cover the lobby and
    // profile entries.
    return !IsBlank(CombatModelTemplate()) || !IsBlank(CombatModelKey()) || IsValidAddress(CombatModelAddress());
}

std::string BattleCharacterData::ServerKey() const { return OrElse(ServerId, Id); }

std::string BattleCharacterData::DefaultId() const {
    return fmt::format("{}_{}", AnimalTypeNames[static_cast<int>(AnimalType)], GenderNames[static_cast<int>(Gender)]);
}

std::string BattleCharacterData::LocalizedDisplayName() const {
    return BattleCharacterDatabase::GetLocalizedDisplayName(Id, DisplayName);
}

void BattleCharacterData::Sanitize() {
    // The order matters: the server key below falls back to Id, which must be filled in by then.
    Id = Trim(OrElse(Id, DefaultId()));
    ServerId = Trim(ServerKey());
    DisplayName = OrElse(DisplayName, Replace(DefaultId(), "_", " "));
    Stats.Sanitize();

    // Must precede the price rules. A free starter priced at 500 becomes Default here, then gets
    // price 0 and finally no currency.
    if (IsStarterFree) UnlockType = CharacterUnlockType::Default;
    PriceAmount = UnlockType == CharacterUnlockType::Default ? 0 : std::max(0, PriceAmount);
    // Also catches negative prices, which the line above has raised to 0, so a price of 0 never
    // keeps a currency.
    if (PriceAmount == 0) PriceCurrency = CharacterPriceCurrencyType::None;
}

} // namespace Tavelorin::DadaradAdid
