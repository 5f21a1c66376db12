#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// What the hub's profile card and a lobby's panel share: they show the current player's avatar, name and public id,
/// and follow the profile, the balances and the language while enabled.
class ProfileView : public Component {
public:
    Ref<Image> avatarImage;
    Ref<Label> nameText, publicIdText, ageGenderText, titleText, rankText;
    /// By avatar id, for when the avatar resources have no picture.
    std::vector<Sprite> avatarSprites;
    Sprite fallbackAvatar;
    std::string fallbackName = "Player";

    void Refresh();

protected:
    static constexpr Color InfoColor{0.88f, 0.94f, 1};

    /// "-" when the age is not known.
    static std::string AgeText(const PlayerProfile* profile);

private:
    /// Builds whatever the scene has not supplied.
    virtual void EnsureUi() = 0;
    /// Fills in the rest of the texts. `profile` may be null.
    virtual void ShowDetails(PlayerProfile* profile) = 0;

    void OnEnable() override;
    void OnDisable() override;

    Sprite AvatarOf(const PlayerProfile* profile) const;
};

} // namespace Tavelorin::DadaradAdid
