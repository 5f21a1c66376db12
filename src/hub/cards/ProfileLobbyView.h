#pragma once

#include "engine/ui/Control.h"
#include "hub/cards/ProfileView.h"

namespace Tavelorin::DadaradAdid {

/// A lobby's profile panel, with the puzzle title and the duel rank. The scene supplies its parts, all optional.
class ProfileLobbyView final : public ProfileView {
public:
    Ref<Button> backButton;
    std::string mainSceneName = "Main";

private:
    void OnCreate() override;
    void EnsureUi() override;
    void ShowDetails(PlayerProfile* profile) override;
};

} // namespace Tavelorin::DadaradAdid
