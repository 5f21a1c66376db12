#include "entry/setup/AvatarPicker.h"

#include "characters/BattleCharacterDatabase.h"
#include "characters/BattleCharacterModelView.h"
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
    if (pictures > 0) return pictures;
    return std::max(static_cast<int>(GetFilteredAvatarCharacters().size()), GetFilteredSpriteAvatarCount());
}

int AvatarPicker::GetSelectedAvatarId() const {
    if (!GetCurrentResourceAvatarSprites().empty()) return currentAvatarIndex;
    const BattleCharacterData* character = GetAvatarCharacterData();
    if (!character) return GetFilteredSpriteAvatarGlobalIndex();
    const auto all = BattleCharacterDatabase::Find()->GetEnabledCharacters();
    return static_cast<int>(std::ranges::find(all, character) - all.begin());
}

bool AvatarPicker::ApplyAvatarVisual(Image& preview) {
    currentAvatarIndex = Clamp(currentAvatarIndex, 0, std::max(GetAvatarCount() - 1, 0));
    auto& modelView = preview.Object().GetOrAdd<BattleCharacterModelView>();
    if (const std::vector<Sprite> pictures = GetCurrentResourceAvatarSprites(); !pictures.empty()) {
        modelView.Hide();
        preview.Picture = pictures[currentAvatarIndex];
    } else if (modelView.Show(GetAvatarCharacterData(), ModelContext::Profile)) {
        return true;
    } else {
        preview.Picture =
            GetFilteredSpriteAvatarCount() > 0 ? avatarSprites[GetFilteredSpriteAvatarGlobalIndex()] : Sprite();
    }
    preview.SetEnabled(static_cast<bool>(preview.Picture));
    return preview.IsEnabled();
}

std::vector<const BattleCharacterData*> AvatarPicker::GetFilteredAvatarCharacters() const {
    const BattleCharacterDatabase* database = BattleCharacterDatabase::Find();
    if (!database) return {};
    auto characters = database->GetEnabledCharacters();
    std::erase_if(characters, [&](const BattleCharacterData* row) {
        return gender == (row->Gender == CharacterGender::Male ? PlayerGender::Female : PlayerGender::Male);
    });
    return characters;
}

const BattleCharacterData* AvatarPicker::GetAvatarCharacterData() const {
    const auto characters = GetFilteredAvatarCharacters();
    return characters.empty() ? nullptr : characters[std::min<size_t>(currentAvatarIndex, characters.size() - 1)];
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
