#pragma once

#include "engine/ui/Control.h"
#include "hub/cards/ProfileView.h"

namespace Tavelorin::DadaradAdid {

/// The hub's profile card: the avatar over a "Profile" button in the left column, which opens a window with all that
/// is known of the player. It builds every part itself.
class ProfileMainView final : public ProfileView {
private:
    void EnsureUi() override;
    void ShowDetails(PlayerProfile* profile) override;
    void OnResize() override { Layout(); }

    void BuildWindow(SceneObject& parent);
    void SetExpanded(bool value);
    void Layout();
    void LayoutWindow();

    Ref<Label> corvethText, slotText;
    Ref<Button> compactButton, closeButton;
    Ref<SceneObject> compactAvatarFrameRect, modalOverlayRect, modalWindowRect, modalAvatarFrameRect;
    bool expanded = false;
};

} // namespace Tavelorin::DadaradAdid
