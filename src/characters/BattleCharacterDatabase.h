#pragma once

#include "characters/BattleCharacterData.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace Tavelorin::DadaradAdid {

struct RemoteCharacterCatalog;

/// The catalogue of duel characters: the built-in rows, merged with the game server's. No row is ever removed, so a
/// pointer to one is good for as long as the catalogue lives.
class BattleCharacterDatabase : public Component {
public:
    using Rows = std::vector<const BattleCharacterData*>;

    static constexpr int DefaultFirstPaidCharacterPrice = 10000;

    static inline Ref<BattleCharacterDatabase> Instance;
    static bool HasInstance() { return Instance != nullptr; }
    /// The instance, or else any catalogue of the scene.
    static BattleCharacterDatabase* Find();
    /// Raised after a server catalogue was merged.
    static inline Event<> CatalogChanged;

    bool dontDestroyOnLoad = true;
    /// Makes the first `starterFreeCount` enabled rows free and prices all others alike, whatever the server says.
    bool autoMarkFirstCharactersAsStarterFree = true;
    int starterFreeCount = 1;
    bool verboseLogs = true;
    /// Call `RebuildCache` after changing it.
    std::deque<BattleCharacterData> characters;

    // Lists are in catalogue order: by `SortOrder`, then by id.
    Rows GetAllCharacters() const;
    Rows Characters() const { return GetAllCharacters(); }
    Rows GetEnabledCharacters() const;
    Rows GetStarterFreeCharacters() const;
    int CharacterCount() const { return static_cast<int>(sortedCache.size()); }

    /// Looks up an id or a server key exactly. A disabled row is handed out too, with the result false.
    bool TryGetCharacter(std::string_view id, const BattleCharacterData*& data) const;
    bool TryGetCharacterByServerId(std::string_view serverId, const BattleCharacterData*& data) const {
        return TryGetCharacter(serverId, data);
    }

    // These give enabled rows only.
    const BattleCharacterData* GetCharacterOrNull(std::string_view id) const;
    const BattleCharacterData* GetCharacterByIndex(int index) const;
    const BattleCharacterData* GetFirstStarterCharacterOrNull() const;
    const BattleCharacterData* FindByAnimalAndGender(CharacterAnimalType animalType, CharacterGender gender) const;
    bool IsStarterFree(std::string_view id) const;
    bool IsPaidCharacter(std::string_view id) const;

    static std::string GetLocalizedDisplayName(const BattleCharacterData* data);
    static std::string GetLocalizedDisplayName(std::string_view id, std::string_view fallbackDisplayName);

    /// True when at least one entry was applied. A merge never touches a row's built-in art.
    bool ApplyRemoteCatalog(const RemoteCharacterCatalog& catalog);
    /// Replaces the rows with the eight built-in characters, keeping the art of rows that are already there.
    void GenerateDefaultCharacters();
    void RebuildCache();
    bool TryApplyCharacterStatsToHub(std::string_view id) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void SanitizeAll();
    std::vector<size_t> CatalogueOrder() const;
    BattleCharacterData& FindOrCreateRow(const std::string& id);

    // Indices into `characters`, so that a clone's cache points into the clone.
    std::map<std::string, size_t, std::less<>> byId;
    std::vector<size_t> sortedCache;
};

} // namespace Tavelorin::DadaradAdid
