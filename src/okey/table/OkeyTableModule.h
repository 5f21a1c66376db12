#pragma once

#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

/// Owns a round's tiles: builds and shuffles them into the deck, turns up the indicator, and knows the okey.
/// Every build destroys the children of its object.
class OkeyTableModule : public Component {
public:
    /// One template for each kind of tile. Their order fixes the tiles' ids.
    TileList uniqueTilePrefabs;
    int copiesPerNormalTile = 2;
    int jokerCount = 2;

    void BuildDeck(bool shuffle);
    void GenerateFullDeck(bool shuffle) { BuildDeck(shuffle); }
    void ShuffleDeck();
    void DetermineIndicatorAndOkey();

    int DeckCount() const { return static_cast<int>(deck.size()); }
    OkeyTileInstance* IndicatorTile() const { return indicatorTile; }

    const RoundOkey& Okey() const { return okey; }
    bool HasIndicator() const { return okey.HasIndicator; }
    TileColor OkeyColor() const { return okey.Color; }
    int OkeyNumber() const { return okey.Number; }
    static int GetNextNumber(int number) { return NextNumber(number); }
    bool IsCurrentRoundOkey(const OkeyTileInstance& tile) const { return okey.IsReal(tile.Value()); }
    bool IsFakeOkey(const OkeyTileInstance& tile) const { return okey.IsFake(tile.Value()); }

    /// In a hand the real okey lies face down and every other tile face up.
    bool ShouldRenderFaceDown(const OkeyTileInstance& tile) const { return IsCurrentRoundOkey(tile); }
    void ApplyHandOrBoardVisual(OkeyTileInstance& tile) const { tile.SetFaceDown(ShouldRenderFaceDown(tile)); }
    void ApplySpecialVisualState(OkeyTileInstance& tile) const { ApplyHandOrBoardVisual(tile); }

    /// None when the deck is empty. The tile keeps its parent.
    OkeyTileInstance* DrawFromTop();
    /// Undoes a draw: the tile goes to the end of the list, which is the top of the pile. This also takes the
    /// indicator back under the table, so whoever shows it elsewhere must show it again.
    void ReturnToBottom(OkeyTileInstance& tile);

private:
    void AddCopy(const OkeyTileInstance& prefab, std::string name);
    void SyncHierarchyToDeckOrder();

    /// Every tile of the set, wherever it lies.
    TileList set;
    TileList deck;
    Ref<OkeyTileInstance> indicatorTile;
    RoundOkey okey;
};

} // namespace Tavelorin::DuveZuva
