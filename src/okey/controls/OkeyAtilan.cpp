/*
 * Shows copies of the discarded tiles in a window over the table. Creation finds or builds the
 * parts and leaves the viewer closed. Open and Close both go through Show, which empties the
 * content and switches window and overlay together. Each update asks the action buttons whether
 * çifte is still declared, and closes the viewer once it is not.
 */
#include "okey/controls/OkeyAtilan.h"

#include "engine/scene/EnsureChild.h"
#include "engine/scene/Scenes.h"
#include "okey/controls/OkeyActionButtonsUI.h"
#include "okey/table/OkeyDiscardPile.h"

namespace Tavelorin::DuveZuva {
namespace {

constexpr Color PlainWindowColor{0.08f, 0.18f, 0.12f, 0.92f};

} // namespace

void OkeyAtilan::OnCreate() {
    if (SceneObject* button = Scenes::FindObject("AtilanTaslarBtn"); button && !AtilanButton)
        AtilanButton = button->Get<Button>();
    if (!ActionButtonsUI) ActionButtonsUI = Scenes::Find<OkeyActionButtonsUI>();
    if (DiscardPiles.empty()) std::ranges::copy(Scenes::FindAll<OkeyDiscardPile>(), std::back_inserter(DiscardPiles));

    Object().Stretch();
    // Must come before Close, because Show uses WindowRoot and ContentRoot without checking them.
    BuildWindow();
    Close();
}

void OkeyAtilan::BuildWindow() {
    if (!WindowRoot) WindowRoot = EnsureChild(Object(), "Window");
    WindowRoot->Centre({}, WindowSize);
    Image& window = WindowRoot->GetOrAdd<Image>();
    // Only an image that looks unstyled, fully transparent or plain white without a picture, gets
    // the default colour. Any other tint set in the scene is kept.
    if (window.Tint.A == 0 || (window.Tint == Color::White && !window.Picture)) window.Tint = PlainWindowColor;

    if (!ContentRoot) ContentRoot = EnsureChild(*WindowRoot, "ContentRoot");
    ContentRoot->Stretch(Edges::Symmetric(ContentPadding.X, ContentPadding.Y));
    GridLayout& grid = ContentRoot->GetOrAdd<GridLayout>();
    // A column count of 0 or less becomes 1.
    grid.Columns = std::max(Columns, 1);
    grid.CellSize = CellSize;
    grid.Spacing = Spacing;
}

bool OkeyAtilan::IsUsable() const { return ActionButtonsUI && ActionButtonsUI->IsCifteGitActive(); }

void OkeyAtilan::OnUpdate() {
    const bool usable = IsUsable();
    if (overlayVisible && !usable) Close();
    if (!AtilanButton) return;
    if (HideButtonWhenUnavailable)
        AtilanButton->Object().SetActive(usable);
    else
        AtilanButton->Interactable = usable;
}

void OkeyAtilan::Open() {
    if (!IsUsable()) return;
    // Has to precede the copying, since Show destroys all children of ContentRoot. That also keeps
    // a second Open from listing the tiles twice.
    Show(true);
    for (const auto& pile : DiscardPiles) {
        for (const auto& tile : pile->GetDiscardedTilesSnapshot()) {
            // The viewer gets clones, so emptying the window never touches the tiles in the piles.
            SceneObject& copy = tile->Object().Clone(ContentRoot);
            copy.Name += "_AtilanView";
            copy.SetActive(true);
        }
    }
}

void OkeyAtilan::Close() { Show(false); }

void OkeyAtilan::Toggle() {
    if (overlayVisible)
        Close();
    else
        Open();
}

void OkeyAtilan::Show(bool visible) {
    overlayVisible = visible;
    ContentRoot->DestroyChildren();
    WindowRoot->SetActive(visible);
    Image& overlay = Object().GetOrAdd<Image>();
    overlay.Tint = Color::Black.WithAlpha(visible ? OverlayAlpha : 0);
    // While closed, the overlay still stretches over its parent, and would catch clicks meant for
    // the table if it took hits.
    overlay.TakesHits = visible;
}

void OkeyAtilan::OnPointerClick(PointerEvent& pointer) {
    if (!WindowRoot->ContainsWorldPoint(pointer.Position)) Close();
}

} // namespace Tavelorin::DuveZuva
