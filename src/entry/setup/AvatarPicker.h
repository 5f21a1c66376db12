#pragma once

#include "engine/ui/Image.h"
#include "profile/PlayerGender.h"

namespace Tavelorin::DadaradAdid {

struct BattleCharacterData;

/// The avatars on offer for one gender, and the one that is picked. They are the game's avatar pictures or, where
/// there are none, the duel characters or the pictures that the scene gives.
class AvatarPicker {
public:
    /// The first half, rounded up, is male and the rest female.
    std::vector<Sprite> avatarSprites;

    /// Offers that gender's avatars, from the first.
    void Reset(PlayerGender newGender);
    /// Moves by `direction` places, around the ends. False when there is nothing to pick.
    bool Step(int direction);

    int GetAvatarCount() const;
    int Index() const { return currentAvatarIndex; }
    /// What a profile stores for the picked avatar.
    int GetSelectedAvatarId() const;
    /// Shows the picked avatar on `preview`; false when there is none.
    bool ApplyAvatarVisual(Image& preview);

private:
    bool TryApplyResourceAvatarVisual(Image& preview) const;
    std::vector<Sprite> GetCurrentResourceAvatarSprites() const;
    std::vector<const BattleCharacterData*> GetFilteredAvatarCharacters() const;
    const BattleCharacterData* GetAvatarCharacterData() const;
    int GetFilteredSpriteAvatarCount() const;
    int GetFilteredSpriteAvatarGlobalIndex() const;
    int MaleSpriteCount() const { return static_cast<int>(avatarSprites.size() + 1) / 2; }

    PlayerGender gender = PlayerGender::NotSpecified;
    int currentAvatarIndex = 0;
};

} // namespace Tavelorin::DadaradAdid
