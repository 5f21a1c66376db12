/*
 * Registers two templates built in code, one for the character catalogue and one for the selection
 * service, and clones each into the scene when its service is missing. The catalogue's rows are
 * generated first and then given their art by a naming rule. A reset goes through the live service
 * where there is one, and straight to the stored preferences otherwise.
 */
#include "characters/BattleCharacterRuntimeBootstrap.h"

#include "characters/BattleCharacterSelectionService.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid::BattleCharacterRuntimeBootstrap {
namespace {

// Underscores are dropped from the id, so "fire_mage" gets the portrait "firemage" and the battle
// model "BattleCharacters/Models/firemageBattle". Models are only named here, not loaded.
void GiveArt(BattleCharacterData& row) {
    const std::string name = Replace(row.Id, "_", "");
    row.ProfileSprite = row.LobbySprite = row.BattleSprite =
        Resources::LoadSprite("BattleCharacters/Portraits/" + name);
    const std::string model = "BattleCharacters/Models/" + name;
    row.ProfileModelTemplate = model + "Profile";
    row.LobbyModelTemplate = model + "Lobby";
    row.BattleModelTemplate = model + "Battle";
    row.ProfileIdleAnimation = row.LobbyIdleAnimation = row.BattleIdleAnimation = "Idle";
    row.AttackAnimation = "Attack";
    row.HitAnimation = "Hit";
}

void BuildDatabase(SceneObject& root) {
    auto& database = root.Add<BattleCharacterDatabase>();
    database.verboseLogs = false;
    database.GenerateDefaultCharacters();
    for (BattleCharacterData& row : database.characters) GiveArt(row);
}

void BuildSelectionService(SceneObject& root) { root.Add<BattleCharacterSelectionService>().verboseLogs = false; }

// The clone is named after the last part of the path. A path without a slash is used whole, since
// npos + 1 wraps to 0.
void Instantiate(std::string_view path) {
    if (const SceneObject* original = Resources::LoadTemplate(path))
        original->Clone(nullptr).Name = path.substr(path.rfind('/') + 1);
    else
        Log::Error("[BattleCharacterRuntimeBootstrap] Missing resource template: {}", path);
}

} // namespace

void EnsureBattleCharacterServices() {
    // Both paths must be defined before Instantiate loads them.
    Resources::DefineTemplate(DatabaseTemplatePath, BuildDatabase);
    Resources::DefineTemplate(SelectionTemplatePath, BuildSelectionService);
    if (!BattleCharacterDatabase::HasInstance()) Instantiate(DatabaseTemplatePath);
    if (!BattleCharacterSelectionService::HasInstance()) Instantiate(SelectionTemplatePath);
}

void ResetCharacterSelection() {
    // Deleting only the stored keys would leave a live service with its old lists, which its next
    // Save would write back.
    if (BattleCharacterSelectionService::HasInstance())
        BattleCharacterSelectionService::Instance->ResetForNewProfile();
    else
        BattleCharacterSelectionService::ClearPrefs();
}

} // namespace Tavelorin::DadaradAdid::BattleCharacterRuntimeBootstrap
