/*
 * Loads the avatar pictures of a gender and puts them in a fixed order, because a profile stores
 * only a position in that list. Each call loads and sorts again. Adding a picture whose number
 * falls in the middle shifts the ids behind it.
 */
#include "profile/ProfileAvatarResources.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid::ProfileAvatarResources {
namespace {

std::pair<int, std::string> SortKey(const Sprite& sprite) {
    // All digits of the name join into one number, so "a2" comes before "a10", and "b1_2" counts
    // as 12. The upper-case name settles ties regardless of case.
    std::string digits = sprite.Name;
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return {ParseInt(digits).value_or(std::numeric_limits<int>::max()), ToUpper(sprite.Name)};
}

std::vector<Sprite> LoadSorted(std::string_view folder) {
    std::vector<Sprite> sprites = Resources::LoadSprites(folder);
    SortByNumber(sprites);
    return sprites;
}

} // namespace

std::vector<Sprite> GetMaleSprites() { return LoadSorted("ProfileAvatars/AvatarsMale"); }

std::vector<Sprite> GetFemaleSprites() { return LoadSorted("ProfileAvatars/AvatarsFemale"); }

std::vector<Sprite> GetSprites(PlayerGender gender) {
    return gender == PlayerGender::Female ? GetFemaleSprites() : GetMaleSprites();
}

Sprite GetSprite(PlayerGender gender, int avatarId) {
    const std::vector<Sprite> sprites = GetSprites(gender);
    // The empty list has to be caught first, because its upper limit would be -1. With 10
    // pictures, id 12 gives the one at position 9.
    return sprites.empty() ? Sprite() : sprites[Clamp(avatarId, 0, static_cast<int>(sprites.size()) - 1)];
}

void SortByNumber(std::vector<Sprite>& sprites) { std::ranges::sort(sprites, {}, SortKey); }

} // namespace Tavelorin::DadaradAdid::ProfileAvatarResources
