#pragma once

#include "characters/BattleCharacterDatabase.h"

namespace Tavelorin::DadaradAdid {

/// Remembers, for this device, which duel character is selected and which are unlocked or bought.
class BattleCharacterSelectionService : public Component {
public:
    static constexpr std::string_view SelectedCharacterKey = "DadaradAdid.Battle.SelectedCharacterId";
    static constexpr std::string_view UnlockedCharactersKey = "DadaradAdid.Battle.UnlockedCharacterIds";
    static constexpr std::string_view PurchasedCharactersKey = "DadaradAdid.Battle.PurchasedCharacterIds";
    static constexpr std::string_view EconomyMigrationKey = "DadaradAdid.Battle.CharacterEconomyV1";
    static constexpr bool ForceUnlockAllCharactersForLocalTesting = true;

    static inline Ref<BattleCharacterSelectionService> Instance;
    static bool HasInstance() { return Instance != nullptr; }

    Ref<BattleCharacterDatabase> database;
    bool dontDestroyOnLoad = true;
    /// Every enabled character counts as unlocked, so nothing has a price.
    bool unlockAll = ForceUnlockAllCharactersForLocalTesting;
    bool autoApplyStatsOnLoad = true;
    bool autoUnlockStarterCharacters = true;
    bool autoSelectFallbackStarter = true;
    bool saveImmediatelyOnChange = true;
    int firstPaidCharacterPrice = 10000;
    int paidCharacterPriceStep = 20000;
    bool migrateLegacyFullUnlocks = true;
    bool autoFindDatabase = true;
    bool waitForDatabaseIfMissing = true;
    float databaseWaitTimeout = 5;
    bool verboseLogs = true;

    /// Raised with the selected id, which may be empty; `SelectionStateChanged` always follows.
    Event<std::string> SelectedCharacterChanged;
    Event<> SelectionStateChanged;

    /// Has a view redrawn after every change, if the service exists.
    template <class View>
    static void Follow(View* view, void (View::*redraw)()) {
        if (Instance) Instance->SelectionStateChanged.Add(view, redraw);
    }
    static void Unfollow(const Component* view);

    const std::string& SelectedCharacterId() const { return selectedCharacterId; }
    const std::vector<std::string>& UnlockedCharacterIds() const { return unlockedCharacterIds; }
    const std::vector<std::string>& PurchasedCharacterIds() const { return purchasedCharacterIds; }
    bool HasAnyUnlockedCharacter() const { return !unlockedCharacterIds.empty(); }
    bool HasSelectedCharacter() const { return GetSelectedCharacter() != nullptr; }
    const BattleCharacterData* GetSelectedCharacter() const;
    /// The live service's selected character; none without a service.
    static const BattleCharacterData* Selected() { return Instance ? Instance->GetSelectedCharacter() : nullptr; }

    bool IsUnlocked(std::string_view characterId);
    bool CanSelect(std::string_view characterId);
    bool SelectCharacter(std::string characterId, bool applyStatsToHub = true, bool save = true);
    bool ApplySelectedCharacterStatsToHub() const;

    /// Always in gold. The first character of all is free.
    int GetUnlockPrice(std::string_view characterId);
    bool CanAffordCharacter(std::string_view characterId);
    bool TryPurchaseCharacter(std::string characterId, bool selectAfterPurchase = true, bool applyStatsToHub = true);
    bool SelectOrPurchaseCharacter(std::string characterId, bool applyStatsToHub = true);

    void RefreshAfterCatalogChanged();
    void Save() const;
    void ClearAllProgress(bool save = true);
    /// Leaves nothing selected, so that the duel lobby offers the choice.
    void ResetForNewProfile();
    static void ClearPrefs();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Initialize();
    bool PrepareDatabase();
    bool IsDatabaseReady() const { return database && database->CharacterCount() > 0; }
    const BattleCharacterData* FindEnabled(std::string_view characterId);
    bool IsUnknown(std::string_view characterId) const;
    void RaiseChanged() const;

    void Load();
    void EnsureValidState();
    void ReduceLegacyFullUnlock();
    void ValidateSelection();

    std::string selectedCharacterId;
    /// A stored selection that only the server's catalogue can name. It stays stored, with another character standing
    /// in, until its row arrives or the player chooses anew.
    std::string awaitedCharacterId;
    std::vector<std::string> unlockedCharacterIds;
    std::vector<std::string> purchasedCharacterIds;
};

} // namespace Tavelorin::DadaradAdid
