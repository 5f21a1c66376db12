#pragma once

#include "engine/render/Sprite.h"
#include "profile/PlayerGender.h"

#include <vector>

/// The avatar pictures. A profile's avatar id is a position in the list of its gender.
namespace Tavelorin::DadaradAdid::ProfileAvatarResources {

std::vector<Sprite> GetMaleSprites();
std::vector<Sprite> GetFemaleSprites();
/// The male list for every gender but female.
std::vector<Sprite> GetSprites(PlayerGender gender);
/// An id out of range gives the nearest picture; only an empty list gives none.
Sprite GetSprite(PlayerGender gender, int avatarId);

/// By the number that the digits of each name spell, then by name; names without digits come last.
void SortByNumber(std::vector<Sprite>& sprites);

} // namespace Tavelorin::DadaradAdid::ProfileAvatarResources
