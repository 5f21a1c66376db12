#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Tavelorin::DuveZuva {

class OkeyActionButtonsUI;
class OkeyDiscardPile;

/// The viewer of "atılan taşlar", every tile discarded so far. Only a player who has declared çifte may open it.
/// Its object is the overlay that dims the table; a click there closes it.
class OkeyAtilan : public Component, public ClickHandler {
public:
    // What is not set here is looked for in the scene, or built.
    Ref<Button> AtilanButton;
    Ref<OkeyActionButtonsUI> ActionButtonsUI;
    Ref<SceneObject> WindowRoot;
    Ref<SceneObject> ContentRoot;
    std::vector<Ref<OkeyDiscardPile>> DiscardPiles;

    Vec2 WindowSize{1000, 450};
    Vec2 ContentPadding{20, 20};
    float OverlayAlpha = 0.45f;
    int Columns = 10;
    Vec2 CellSize{70, 100};
    Vec2 Spacing{8, 8};
    bool HideButtonWhenUnavailable = false;

    void Open();
    void Close();
    void Toggle();

    void OnPointerClick(PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void BuildWindow();
    bool IsUsable() const;
    void Show(bool visible);

    bool overlayVisible = false;
};

} // namespace Tavelorin::DuveZuva
