/*
 * Clones the tile templates into a set, orders them as a deck and fixes the round's okey from the
 * indicator. The back of the deck list is the top of the pile, for drawing and for returning
 * alike. The set keeps its reference to a tile after it has been drawn, which is how the next
 * build can destroy tiles that lie in hands or piles.
 */
#include "okey/table/OkeyTableModule.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tavelorin::DuveZuva {

void OkeyTableModule::BuildDeck(bool shuffle) {
    // Tiles that have left the table are no longer among its children, so they are destroyed
    // through the set before the remaining children go. Emptying the set also restarts the ids at
    // 0.
    for (OkeyTileInstance* tile : std::exchange(set, {}))
        if (tile) tile->Object().Destroy();
    Object().DestroyChildren();
    deck.clear();
    indicatorTile = nullptr;
    okey = {};

    if (uniqueTilePrefabs.empty())
        return Log::Error("[OkeyTable] uniqueTilePrefabs is empty. Add the tile templates to the scene.");

    TileList jokerPrefabs;
    for (OkeyTileInstance* prefab : uniqueTilePrefabs) {
        if (!prefab) continue;
        if (prefab->Value().IsFalseJoker())
            jokerPrefabs.push_back(prefab);
        else
            for (int copy = 1; copy <= copiesPerNormalTile; ++copy)
                AddCopy(*prefab, fmt::format("{}-{}-copy{}", ColorName(prefab->Color), prefab->Number, copy));
    }
    // The templates are used in turn: with two jokers, a single template serves both and two
    // templates serve one each. An empty list has to be caught first, because the remainder below
    // would divide by zero.
    if (jokerCount > 0 && jokerPrefabs.empty())
        Log::Warning("[OkeyTable] jokerCount > 0, but no Joker prefabs provided.");
    else
        for (int joker = 0; joker < jokerCount; ++joker)
            AddCopy(*jokerPrefabs[joker % jokerPrefabs.size()], fmt::format("Joker-{}", joker + 1));

    deck = set;
    if (shuffle) ShuffleDeck();
    DetermineIndicatorAndOkey();
    SyncHierarchyToDeckOrder();
    Log::Info("[OkeyTable] Deck built. Total={}", deck.size());
}

void OkeyTableModule::AddCopy(const OkeyTileInstance& prefab, std::string name) {
    SceneObject& object = prefab.Object().Clone(&Object());
    object.Name = std::move(name);
    object.SetActive(false);
    OkeyTileInstance& tile = *object.Get<OkeyTileInstance>();
    // The id is the size of the set before the tile joins it, so ids follow the build order and
    // the shuffle does not affect them.
    tile.SetRuntimeId(static_cast<int>(set.size()));
    tile.ShowBack();
    set.push_back(tile);
}

void OkeyTableModule::ShuffleDeck() {
    Random::Shuffle(deck);
    Log::Info("[OkeyTable] Deck shuffled.");
}

void OkeyTableModule::DetermineIndicatorAndOkey() {
    indicatorTile = nullptr;
    okey = {};
    if (deck.empty()) return Log::Error("[OkeyTable] Cannot determine indicator. Deck is empty.");

    // The search runs from the top of the pile down. If the top tile is a false joker and the next
    // is not, the next becomes the indicator and the joker stays on top, to be drawn first.
    const auto topmost =
        std::find_if(deck.rbegin(), deck.rend(), [](OkeyTileInstance* tile) { return !tile->Value().IsFalseJoker(); });
    if (topmost == deck.rend()) return Log::Error("[OkeyTable] Failed to find a valid indicator tile.");

    indicatorTile = *topmost;
    std::erase(deck, indicatorTile.Get());
    indicatorTile->Object().SetActive(true);
    indicatorTile->ShowFront();
    okey = RoundOkey::Following(indicatorTile->Value());
    Log::Info("[OkeyTable] Indicator = {}", DescribeTile(indicatorTile->Value()));
    Log::Info("[OkeyTable] Real Okey = {}-{}", ColorName(OkeyColor()), OkeyNumber());
}

OkeyTileInstance* OkeyTableModule::DrawFromTop() {
    if (deck.empty()) return nullptr;
    OkeyTileInstance* top = deck.back();
    deck.pop_back();
    return top;
}

void OkeyTableModule::ReturnToBottom(OkeyTileInstance& tile) {
    if (&tile == indicatorTile)
        return Log::Warning("[OkeyTable] Tried to return indicator tile back to deck. Ignored.");
    tile.ShowBack();
    // A tile that is already in the deck keeps its place, so returning it twice does not add it
    // twice.
    if (!Holds(deck, &tile)) deck.push_back(tile);
    SyncHierarchyToDeckOrder();
}

void OkeyTableModule::SyncHierarchyToDeckOrder() {
    // Deck tiles get only a new sibling index and keep their parent, whereas the indicator is also
    // moved under the table.
    for (int index = 0; index < DeckCount(); ++index) deck[index]->Object().SetSiblingIndex(index);
    if (!indicatorTile) return;
    indicatorTile->Object().SetParent(&Object());
    indicatorTile->Object().BringToFront();
}

} // namespace Tavelorin::DuveZuva
