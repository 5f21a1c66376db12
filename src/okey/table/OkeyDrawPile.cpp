/*
 * Draws the deck's stack from the tiles it finds under the root, keeping no list of its own. A
 * late update compares the root's child count with the one last shown and refreshes on a
 * difference, while PutOnTop refreshes at once.
 */
#include "okey/table/OkeyDrawPile.h"

#include "engine/scene/EnsureChild.h"
#include "engine/ui/Widgets.h"
#include "okey/HitArea.h"

namespace Tavelorin::DuveZuva {

SceneObject& OkeyDrawPile::Root() {
    if (!DrawPileRoot) DrawPileRoot = Object().Find("DrawPileRoot");
    return DrawPileRoot ? *DrawPileRoot : Object();
}

void OkeyDrawPile::OnEnable() {
    if (!HitAreaImage) {
        SceneObject* child = Object().Find("Image");
        HitAreaImage = (child ? *child : Object()).GetOrAdd<Image>();
    }
    MakeHitArea(*HitAreaImage);
    RefreshView();
}

void OkeyDrawPile::OnLateUpdate() {
    // Whoever draws a tile simply takes it out from under the root.
    if (Root().ChildCount() != shownChildCount) RefreshView();
}

void OkeyDrawPile::PutOnTop(OkeyTileInstance& tile) {
    tile.LayIn(Root());
    RefreshView();
}

void OkeyDrawPile::RefreshView() {
    SceneObject& root = Root();
    Object().Size = root.Size;

    const std::vector<OkeyTileInstance*> stack = root.GetAllInChildren<OkeyTileInstance>();
    const int count = static_cast<int>(stack.size());
    // This is the lowest tile of the fan. With 10 tiles and VisibleTopCount 3 it is 7, so tiles 0
    // to 7 lie at no offset, tile 8 at one StackOffset and tile 9 at two.
    const int firstFanned = count - Clamp(VisibleTopCount, 1, count);
    for (int index = 0; index < count; ++index) {
        OkeyTileInstance& tile = *stack[index];
        tile.LayIn(root);
        tile.Object().Position = StackOffset * std::max(index - firstFanned, 0);
        tile.ShowBack();
        tile.SetInteractive(false);
    }
    DrawBackground(stack);
    // Counted after the background is drawn, because backgroundRoot is itself a child of the root
    // when the root is this object.
    shownChildCount = root.ChildCount();
}

void OkeyDrawPile::DrawBackground(const std::vector<OkeyTileInstance*>& stack) {
    if (!backgroundRoot) {
        backgroundRoot = EnsureChild(Object(), "PileBackgroundRoot");
        backgroundRoot->SendToBack();
    }
    backgroundRoot->DestroyChildren();
    // There is at most one back fewer than there are tiles: one tile gets none and two get one. An
    // empty stack gives a limit of -1, so stack.back() is not reached.
    for (int index = 0; index < std::min(BackgroundBackCount, static_cast<int>(stack.size()) - 1); ++index) {
        Image& back = AddIcon(*backgroundRoot, fmt::format("PileBgBack_{}", index), stack.back()->BackSprite);
        back.Object().Centre(BackgroundBackOffset * (index + 1), stack.back()->Object().Size);
    }
}

} // namespace Tavelorin::DuveZuva
