#pragma once

#include "duel/board/BattleBoardSide.h"
#include "duel/board/BattleTile.h"
#include "duel/board/BattleTileData.h"
#include "mahjong/LayoutSlot.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

class BattleBoardBuilder;
class BattleBoardRules;
class BattleTileStore;
class BattleTrayUI;
class LayoutBuilder;

struct BattleTileNode {
    Ref<BattleTile> Tile;
    LayoutSlot Slot;
};

/// One side's board of face-down tiles. It takes picks from the pointer, the bot or a peer, turns two tiles at a time
/// and removes equal pairs. It never lays itself again: that is the match's decision.
class BattleBoard : public Component {
public:
    using Tiles = std::vector<BattleTile*>;

    BattleBoardSide side = BattleBoardSide::Player;
    Ref<BattleTileStore> battleStore;
    /// The rectangle to fit into, and the tiles' container, which is moved and scaled to fit it.
    Ref<SceneObject> boardArea;
    Ref<SceneObject> root;
    Ref<LayoutBuilder> layout;
    /// Kept for a scene that has one. The board itself removes its pairs without a tray.
    Ref<BattleTrayUI> tray;

    bool buildOnStart = false;
    /// For the scene's own use: a build deals by its seed whatever this says.
    bool shuffleOnBuild = true;
    bool repeatPairsToFillSlots = true;
    int fallbackRoundIndex = 1;
    int fallbackSeed = 12345;

    float compareDelay = 0.35f;
    float mismatchHideDelay = 0.75f;
    float matchedHideDelay = 0.15f;

    /// The padding is a share of the area, held between its two bounds and then raised to `paddingX` or `paddingY`.
    float paddingX = 20, paddingY = 24;
    float fitPaddingXPercent = 0.045f, fitPaddingYPercent = 0.075f;
    float minBattleFitPaddingX = 18, minBattleFitPaddingY = 24;
    float maxBattleFitPaddingX = 44, maxBattleFitPaddingY = 64;
    float minFitScale = 0.2f, maxFitScale = 1;

    Event<BattleBoard&> BuildStarted, BuildCompleted, Cleared, Failed, BoardStateChanged;
    Event<BattleBoard&, BattleTile&> TileSelected, TileRevealed, TileBlockedClicked;
    /// Takes the place of a reveal while picks need approval.
    Event<BattleBoard&, BattleTile&> TileSelectionRequested;
    /// A mismatch that the next pick turns back before it has been compared is never reported.
    Event<BattleBoard&, BattleTile&, BattleTile&> PairMatched, PairMismatched;

    /// The scene's first active board of that side.
    static BattleBoard* Find(BattleBoardSide side);

    /// Ends every subscription of `listener` to this board.
    void RemoveHandlersOf(const Entity* listener);

    BattleBoardSide Side() const { return side; }
    Ref<BattleTileStore> BattleStore() const { return battleStore; }
    Ref<SceneObject> BoardArea() const { return boardArea; }
    Ref<SceneObject> Root() const { return root; }
    Ref<LayoutBuilder> Layout() const { return layout; }
    Ref<BattleTrayUI> Tray() const { return tray; }
    int FallbackRoundIndex() const { return fallbackRoundIndex; }
    bool ShuffleOnBuild() const { return shuffleOnBuild; }
    bool RepeatPairsToFillSlots() const { return repeatPairsToFillSlots; }
    float PaddingX() const { return paddingX; }
    float PaddingY() const { return paddingY; }
    float MinFitScale() const { return minFitScale; }
    float MaxFitScale() const { return maxFitScale; }

    bool AllowPlayerInput() const { return allowPlayerInput; }
    bool IsInteractionLocked() const { return interactionLocked; }
    bool RequireExternalSelectionApproval() const { return requireExternalSelectionApproval; }
    bool UseOpenRule() const { return useOpenRule; }
    bool IsBuilt() const { return isBuilt; }
    bool IsFinished() const { return clearedTriggered || failedTriggered; }
    bool IsResolvingPair() const { return isResolvingPair; }
    int RoundIndex() const { return roundIndex; }
    int RoundSeed() const { return roundSeed.value_or(fallbackSeed); }
    const BattleTileList& CustomTileSource() const { return customTileSource; }
    const std::vector<LayoutSlot>& CustomSlots() const { return customSlots; }
    Ref<BattleBoardRules> Rules() const { return rules; }
    Ref<BattleBoardBuilder> Builder() const { return builder; }
    Ref<BattleTile> FirstRevealedTile() const { return firstRevealed; }
    Ref<BattleTile> SecondRevealedTile() const { return secondRevealed; }

    // The round. Where the slots or tiles are empty, the tile store's for the round serve.

    void SetRoundData(int newRoundIndex, std::vector<LayoutSlot> slots, int seed, BattleTileList tileSource);
    void SetCustomSlots(std::vector<LayoutSlot> slots);
    void SetCustomTileSource(BattleTileList tileSource);
    void SetRoundIndex(int value);
    void ResetRoundOverrides();
    void SetBattleStore(Ref<BattleTileStore> store);

    /// Only the pointer asks this; the bot and peers pick regardless.
    void SetAllowPlayerInput(bool value) { SetSwitch(allowPlayerInput, value); }
    /// Refuses every pick. A pair that is already up still resolves.
    void SetInteractionLocked(bool value) { SetSwitch(interactionLocked, value); }
    void SetRequireExternalSelectionApproval(bool value) { SetSwitch(requireExternalSelectionApproval, value); }
    void SetUseOpenRule(bool value);
    void ResetBuildFlags();

    // Laying the tiles.

    /// A build that fails logs why and leaves the board empty.
    void Build();
    /// Keeps the switches and the round.
    void Clear();
    void RefitIntoBoardArea();
    /// A refit that also notices an emptied board.
    void RefreshBoard();
    void BindSpawnedTilePublic(BattleTile& tile, LayoutSlot slot);

    // The tiles. Every list is in spawn order, and the spawn index is a tile's identity between peers: matched tiles
    // keep theirs until the board is cleared.

    const std::vector<Ref<BattleTile>>& SpawnedTiles() const { return spawned; }
    int TotalSpawnedCount() const { return static_cast<int>(spawned.size()); }
    int ActiveTileCount() const { return static_cast<int>(GetActiveTiles().size()); }
    /// -1 for a tile of another board.
    int GetSpawnedTileIndex(const BattleTile* tile) const;
    bool ContainsTile(const BattleTile* tile) const { return GetSpawnedTileIndex(tile) >= 0; }
    /// The one list that is in drawing order.
    const std::vector<BattleTileNode>& Nodes() const { return nodes; }
    const BattleTileNode* GetNodePublic(const BattleTile* tile) const;
    bool IsTileFreePublic(const BattleTile* tile) const;
    Tiles GetActiveTiles() const;
    Tiles GetFreeTiles() const;
    Tiles GetClickableClosedTiles() const;
    std::optional<BattleTilePair> TryGetFirstKnownPair() const;

    // Picking.

    /// The gate that every pick passes. A pick while a mismatch is up turns that pair back first.
    bool TrySelectTile(BattleTile* tile);
    void Select(BattleTile* tile);
    bool CanHandleTilePointerClick(const BattleTile* tile) const;
    void TrySelectTileProxy(BattleTile* tile);

    // Picks and tiles from the network. A reveal gives the tile that it took, or null.

    /// Falls back to the id when the index names no tile that can be picked.
    BattleTile* TryRevealTileBySpawnedIndex(int tileIndex, std::string_view fallbackTileId);
    BattleTile* TryRevealServerApprovedTileBySpawnedIndex(int tileIndex, std::string_view fallbackTileId);
    BattleTile* TryRevealTileById(std::string_view tileId);
    /// Gives the tiles these kinds in spawn order, as far as both lists go.
    bool ApplyServerTileIds(std::span<const std::string> tileIds);
    /// Gives the closed tile at this spawn index the kind that the server has revealed there, which its board need not
    /// have told. Any other index changes nothing.
    void ApplyServerTileId(int tileIndex, const std::string& tileId);

    void ForceClear() { Finish(clearedTriggered, Cleared); }
    void ForceFail() { Finish(failedTriggered, Failed); }

private:
    void OnCreate() override { ResolveLinks(); }
    void OnStart() override;

    void ResolveLinks();
    /// Null for an index out of the list.
    BattleTile* SpawnedAt(int tileIndex) const;
    void GiveKind(BattleTile& tile, const std::string& tileId);
    /// The reason why the tiles could not be laid, if any.
    std::optional<std::string_view> LayTiles();
    void ApplySorting();
    void FitAndCenterIntoBoardArea();
    void RefreshBlockedView();

    void HandleTileBlockedClicked(BattleTile& tile) { TileBlockedClicked.Raise(*this, tile); }
    bool TryDismissPendingMismatchForNextSelection(const BattleTile& next);
    void RevealTile(BattleTile& tile);
    Routine ResolveRevealedPairRoutine();
    void HidePairToBack();
    void ForgetPair();
    void CheckClear();

    void Finish(bool& flag, const Event<BattleBoard&>& event);
    void SetSwitch(bool& flag, bool value);
    void NotifyStateChanged() { BoardStateChanged.Raise(*this); }

    bool allowPlayerInput = true;
    bool interactionLocked = false;
    bool requireExternalSelectionApproval = false;
    bool useOpenRule = true;
    Ref<BattleBoardRules> rules;
    Ref<BattleBoardBuilder> builder;

    int roundIndex = 1;
    std::optional<int> roundSeed;
    BattleTileList customTileSource;
    std::vector<LayoutSlot> customSlots;

    std::vector<Ref<BattleTile>> spawned;
    std::vector<BattleTileNode> nodes;
    bool isBuilt = false;
    bool clearedTriggered = false;
    bool failedTriggered = false;

    bool isResolvingPair = false;
    Ref<BattleTile> firstRevealed;
    Ref<BattleTile> secondRevealed;
    RoutineHandle resolveRoutine;
};

} // namespace Tavelorin::DadaradAdid
