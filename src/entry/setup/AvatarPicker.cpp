#include "entry/setup/AvatarPicker.h"

#include "profile/ProfileAvatarResources.h"

namespace Tavelorin::DadaradAdid {

void AvatarPicker::Reset(PlayerGender newGender) {
    gender = newGender;
    currentAvatarIndex = 0;
}

bool AvatarPicker::Step(int direction) {
    const int count = GetAvatarCount();
    if (count <= 0) return false;
    currentAvatarIndex = (currentAvatarIndex + direction + count) % count;
    return true;
}

int AvatarPicker::GetAvatarCount() const {
    const int pictures = static_cast<int>(GetCurrentResourceAvatarSprites().size());
    return pictures > 0 ? pictures : GetFilteredSpriteAvatarCount();
}

int AvatarPicker::GetSelectedAvatarId() const {
    return GetCurrentResourceAvatarSprites().empty() ? GetFilteredSpriteAvatarGlobalIndex() : currentAvatarIndex;
}

bool AvatarPicker::ApplyAvatarVisual(Image& preview) {
    currentAvatarIndex = Clamp(currentAvatarIndex, 0, std::max(GetAvatarCount() - 1, 0));
    if (const std::vector<Sprite> pictures = GetCurrentResourceAvatarSprites(); !pictures.empty())
        preview.Picture = pictures[currentAvatarIndex];
    else
        preview.Picture =
            GetFilteredSpriteAvatarCount() > 0 ? avatarSprites[GetFilteredSpriteAvatarGlobalIndex()] : Sprite();
    preview.SetEnabled(static_cast<bool>(preview.Picture));
    return preview.IsEnabled();
}

std::vector<Sprite> AvatarPicker::GetCurrentResourceAvatarSprites() const {
    if (gender != PlayerGender::Male && gender != PlayerGender::Female) return {};
    return ProfileAvatarResources::GetSprites(gender);
}

int AvatarPicker::GetFilteredSpriteAvatarCount() const {
    const int all = static_cast<int>(avatarSprites.size());
    if (gender == PlayerGender::Male) return MaleSpriteCount();
    return gender == PlayerGender::Female ? all - MaleSpriteCount() : all;
}

int AvatarPicker::GetFilteredSpriteAvatarGlobalIndex() const {
    const int first = gender == PlayerGender::Female ? MaleSpriteCount() : 0;
    return first + Clamp(currentAvatarIndex, 0, std::max(GetFilteredSpriteAvatarCount() - 1, 0));
}

} // namespace Tavelorin::DadaradAdid
