/*
 * Steps through the avatars on offer for a gender and shows the chosen one in an `Image`. Three
 * sources are tried in order: the resource pictures, the figures of the character database, and
 * the sprites in `avatarSprites`. `currentAvatarIndex` counts within the filtered list, and
 * `GetSelectedAvatarId` turns it into the id for whichever source applies. The lists are fetched
 * anew on each call, so `ApplyAvatarVisual` clamps the index before anything is read with it.
 */
#include "entry/setup/AvatarPicker.h"

#include "characters/BattleCharacterDatabase.h"
#include "characters/BattleCharacterModelView.h"
#include "characters/BattleCharacterRuntimeBootstrap.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "profile/ProfileAvatarResources.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The card's frame covers the edge of the picture, so a figure keeps well inside it.
constexpr float FigurePadding = 1.36f;
constexpr Color FigureGround = Palette::Jade;

// Makes a copy of the template when no database is found. The result may be null, which
// `GetFilteredAvatarCharacters` turns into an empty list.
const BattleCharacterDatabase* ResolveCharacterDatabase() {
    if (const auto* database = BattleCharacterDatabase::Find()) return database;
    const SceneObject* original = Resources::LoadTemplate(BattleCharacterRuntimeBootstrap::DatabaseTemplatePath);
    if (!original) return nullptr;
    SceneObject& copy = original->Clone(nullptr);
    copy.Name = "BattleCharasterDatabase";
    return copy.Get<BattleCharacterDatabase>();
}

// No value means no filter, so characters of either gender are offered.
std::optional<CharacterGender> ToBattleCharacterGender(PlayerGender gender) {
    switch (gender) {
        case PlayerGender::Male: return CharacterGender::Male;
        case PlayerGender::Female: return CharacterGender::Female;
        default: return std::nullopt;
    }
}

// False tells `ApplyAvatarVisual` to fall back on the scene's sprites.
bool TryShowFigure(Image& preview, const BattleCharacterData* character) {
    if (!character) return false;
    auto& avatarModelView = preview.Object().GetOrAdd<BattleCharacterModelView>();
    avatarModelView.profileRenderFitPadding = FigurePadding;
    avatarModelView.renderBackgroundColor = FigureGround;
    return avatarModelView.Show(character, ModelContext::Profile);
}

/// In place of any figure. False when there is no picture.
bool ShowPicture(Image& preview, Sprite picture) {
    if (auto* avatarModelView = preview.Object().Get<BattleCharacterModelView>()) avatarModelView->Hide();
    preview.Picture = std::move(picture);
    // Without a picture the image is switched off, and that state is also the result.
    preview.SetEnabled(static_cast<bool>(preview.Picture));
    return preview.IsEnabled();
}

} // namespace

void AvatarPicker::Reset(PlayerGender newGender) {
    gender = newGender;
    currentAvatarIndex = 0;
}

bool AvatarPicker::Step(int direction) {
    const int count = GetAvatarCount();
    if (count <= 0) return false;
    // Adding `count` keeps the remainder from going negative: with 5 avatars, one step back from 0
    // gives 4. This holds as long as `direction` is not below `-count`.
    currentAvatarIndex = (currentAvatarIndex + direction + count) % count;
    return true;
}

int AvatarPicker::GetAvatarCount() const {
    const int pictures = static_cast<int>(GetCurrentResourceAvatarSprites().size());
    if (pictures > 0) return pictures;
    // Figures and scene sprites share one index, so the longer list sets the count and the shorter
    // is held at its last entry. With 3 figures and 5 sprites, indices 3 and 4 both mean the third
    // figure.
    return std::max(static_cast<int>(GetFilteredAvatarCharacters().size()), GetFilteredSpriteAvatarCount());
}

int AvatarPicker::GetSelectedAvatarId() const {
    if (!GetCurrentResourceAvatarSprites().empty()) return currentAvatarIndex;
    const BattleCharacterData* character = GetAvatarCharacterData();
    if (!character) return GetFilteredSpriteAvatarGlobalIndex();
    // The id is the place among all enabled characters, not the filtered ones: with rows male,
    // female, male, the second male has id 2.
    const auto all = ResolveCharacterDatabase()->GetEnabledCharacters();
    return static_cast<int>(std::ranges::find(all, character) - all.begin());
}

bool AvatarPicker::ApplyAvatarVisual(Image& preview) {
    currentAvatarIndex = Clamp(currentAvatarIndex, 0, std::max(GetAvatarCount() - 1, 0));
    // The order sets the precedence, and the first source that succeeds ends the search.
    if (TryApplyResourceAvatarVisual(preview) || TryShowFigure(preview, GetAvatarCharacterData())) return true;
    const bool sceneHasOne = GetFilteredSpriteAvatarCount() > 0;
    return ShowPicture(preview, sceneHasOne ? avatarSprites[GetFilteredSpriteAvatarGlobalIndex()] : Sprite());
}

bool AvatarPicker::TryApplyResourceAvatarVisual(Image& preview) const {
    const std::vector<Sprite> pictures = GetCurrentResourceAvatarSprites();
    // Relies on the caller having clamped `currentAvatarIndex`, as nothing checks it here.
    return !pictures.empty() && ShowPicture(preview, pictures[currentAvatarIndex]);
}

std::vector<const BattleCharacterData*> AvatarPicker::GetFilteredAvatarCharacters() const {
    const BattleCharacterDatabase* database = ResolveCharacterDatabase();
    if (!database) return {};
    auto characters = database->GetEnabledCharacters();
    if (const auto wanted = ToBattleCharacterGender(gender))
        std::erase_if(characters, [&](const BattleCharacterData* row) { return row->Gender != *wanted; });
    return characters;
}

const BattleCharacterData* AvatarPicker::GetAvatarCharacterData() const {
    const auto characters = GetFilteredAvatarCharacters();
    return characters.empty() ? nullptr : characters[std::min<size_t>(currentAvatarIndex, characters.size() - 1)];
}

std::vector<Sprite> AvatarPicker::GetCurrentResourceAvatarSprites() const {
    // Without one of these two genders there are no resource pictures, and the choice passes to
    // the figures and scene sprites.
    if (gender != PlayerGender::Male && gender != PlayerGender::Female) return {};
    return ProfileAvatarResources::GetSprites(gender);
}

int AvatarPicker::GetFilteredSpriteAvatarCount() const {
    const int all = static_cast<int>(avatarSprites.size());
    if (gender == PlayerGender::Male) return MaleSpriteCount();
    return gender == PlayerGender::Female ? all - MaleSpriteCount() : all;
}

// Counts on the male sprites coming first in `avatarSprites`. With 6 male sprites out of 10, index
// 2 is sprite 2 for a male player and sprite 8 for a female one. For an empty selection it still
// returns `first`, so `ApplyAvatarVisual` checks the count before using it.
int AvatarPicker::GetFilteredSpriteAvatarGlobalIndex() const {
    const int first = gender == PlayerGender::Female ? MaleSpriteCount() : 0;
    return first + Clamp(currentAvatarIndex, 0, std::max(GetFilteredSpriteAvatarCount() - 1, 0));
}

} // namespace Tavelorin::DadaradAdid
