#pragma once

#include "characters/BattleCharacterStats.h"
#include "engine/model/AnimatorController.h"
#include "engine/render/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tavelorin::DadaradAdid {

enum class CharacterAnimalType { Tiger, Fox, Wolf, Bear };
enum class CharacterGender { Male, Female };
enum class CharacterUnlockType { Default, SoftCurrency, PremiumCurrency, Event, Reward };
enum class CharacterPriceCurrencyType { None, IxAltin, IxAmetist };

// The members' names in order of value, as ids and the game server spell them.
inline constexpr std::string_view AnimalTypeNames[] = {"Tiger", "Fox", "Wolf", "Bear"};
inline constexpr std::string_view GenderNames[] = {"Male", "Female"};
inline constexpr std::string_view UnlockTypeNames[] = {"Default", "SoftCurrency", "PremiumCurrency", "Event", "Reward"};
inline constexpr std::string_view PriceCurrencyNames[] = {"None", "IxAltin", "IxAmetist"};

/// A link into the asset catalogue that ships with a row and that the server cannot change.
struct AssetReference {
    std::string RuntimeKey;
};

/// One row of the character catalogue. Model templates are resource paths and animations are names of the model's
/// clips; both are empty when the row has none.
struct BattleCharacterData {
    std::string Id;
    /// Blank means the same as `Id`.
    std::string ServerId;
    std::string DisplayName;
    CharacterAnimalType AnimalType = CharacterAnimalType::Tiger;
    CharacterGender Gender = CharacterGender::Male;

    Sprite ProfileSprite, LobbySprite, BattleSprite;
    std::string ProfileModelTemplate, LobbyModelTemplate, BattleModelTemplate;
    TexturePtr ModelTexture;
    Vec2 ModelTextureScale{1, 1};
    Vec2 ModelTextureOffset;
    bool UseSolidModelColor = false;
    Color SolidModelColor{0.45f, 0.34f, 0.23f};
    AssetReference ProfileModelAddress, LobbyModelAddress, BattleModelAddress;
    std::string ProfileModelAddressKey, LobbyModelAddressKey, BattleModelAddressKey;
    std::optional<AnimatorController> ProfileAnimatorController, LobbyAnimatorController, BattleAnimatorController;
    std::string ProfileIdleAnimation, LobbyIdleAnimation, BattleIdleAnimation;
    std::string AttackAnimation, HitAnimation, VictoryAnimation, DefeatAnimation;

    BattleCharacterStats Stats;
    bool IsStarterFree = false;
    CharacterUnlockType UnlockType = CharacterUnlockType::Default;
    CharacterPriceCurrencyType PriceCurrency = CharacterPriceCurrencyType::None;
    int PriceAmount = 0;
    int SortOrder = 0;
    /// A disabled row stays in the catalogue, but lookups pass it over.
    bool IsEnabled = true;

    // "Select" is the profile context, "Display" the lobby and "Combat" the duel. Each falls back to the one before.
    const Sprite& SelectSprite() const { return ProfileSprite; }
    const Sprite& DisplaySprite() const { return LobbySprite ? LobbySprite : ProfileSprite; }
    const Sprite& CombatSprite() const { return BattleSprite ? BattleSprite : DisplaySprite(); }
    std::string SelectModelTemplate() const { return ProfileModelTemplate; }
    std::string DisplayModelTemplate() const;
    std::string CombatModelTemplate() const;
    const AssetReference& SelectModelAddress() const { return ProfileModelAddress; }
    const AssetReference& DisplayModelAddress() const;
    const AssetReference& CombatModelAddress() const;
    std::string SelectModelKey() const { return ProfileModelAddressKey; }
    std::string DisplayModelKey() const;
    std::string CombatModelKey() const;

    static bool IsValidAddress(const AssetReference& reference);
    bool HasAnyModelReference() const;

    std::string ServerKey() const;
    /// "Wolf_Female": the id of a row that has none.
    std::string DefaultId() const;
    /// May come from the server: show it literally.
    std::string LocalizedDisplayName() const;

    /// Fills in blank names, clamps the statistics and makes the price agree with the way of unlocking.
    void Sanitize();
};

} // namespace Tavelorin::DadaradAdid
