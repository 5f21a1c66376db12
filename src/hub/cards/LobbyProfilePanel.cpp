/*
 * Builds a lobby's profile panel in code: a framed avatar above five lines of text, on a
 * background stretched over the slot. Each part is handed to a ProfileLobbyView on the same panel,
 * which later fills it from the profile; the builder itself reads no player data.
 */
#include "hub/cards/LobbyProfilePanel.h"

#include "hub/HubWidgets.h"
#include "hub/cards/ProfileLobbyView.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid {

void BuildLobbyProfilePanel(SceneObject& slot) {
    constexpr Color Quiet = Palette::Ivory.WithAlpha(0.7f);

    SceneObject& panel = AddImage(slot, "ProfilePanel", Resources::LoadSprite("Hub/LobbyPanel")).Object();
    panel.Stretch();
    ProfileLobbyView& view = panel.Add<ProfileLobbyView>();

    view.avatarImage = AddIcon(panel, "Avatar", {});
    view.avatarImage->Object().Centre({0, 112}, {194, 194});
    // The frame is added after the avatar so that it lies over it. Both share a centre, and 248
    // against 194 leaves a border of 27 on each side.
    Image& card = AddIcon(panel, "AvatarFrame", {});
    MainLobbyButtonStyle::ApplyAvatarCard(card);
    card.Object().Centre({0, 112}, {248, 248});

    // A line's box is 1.4 times its font size high, so the name at 40 gets a box of 56.
    const auto addLine = [&](std::string name, float y, float fontSize, Color color) -> Label& {
        Label& label = AddHubCaption(panel, std::move(name), {0, y}, {350, fontSize * 1.4f}, fontSize, 16);
        label.Tint = color;
        return label;
    };
    view.nameText = addLine("NameText", -48, 40, Palette::GoldLight);
    view.titleText = addLine("TitleText", -100, 24, Palette::Ivory);
    view.rankText = addLine("RankText", -136, 24, Palette::Ivory);
    view.publicIdText = addLine("PublicIdText", -182, 21, Quiet);
    view.ageGenderText = addLine("AgeGenderText", -212, 21, Quiet);
}

} // namespace Tavelorin::DadaradAdid
