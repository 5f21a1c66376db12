#pragma once

#include "engine/ui/Control.h"
#include "hub/cards/ProfileView.h"

namespace Tavelorin::DadaradAdid {

/// The hub's profile card: the avatar over a "Profile" button in the left column, which opens a window with all that
/// is known of the player. It moves the parts that the scene supplies into its layout, and builds the rest.
class ProfileMainView final : public ProfileView {
public:
    Ref<Label> corvethText, slotText;

private:
    void EnsureUi() override;
    void ShowDetails(PlayerProfile* profile) override;
    void OnResize() override { Layout(); }

    void BuildWindow(SceneObject& parent);
    void EnsureTexts(SceneObject& window);
    void SetExpanded(bool value);
    void Layout();
    void LayoutWindow();

    Ref<Label> openProfileText;
    Ref<Button> compactButton, closeButton;
    Ref<SceneObject> compactAvatarFrameRect, modalOverlayRect, modalWindowRect, modalAvatarFrameRect, vistaRect;
    bool expanded = false;
};

} // namespace Tavelorin::DadaradAdid
