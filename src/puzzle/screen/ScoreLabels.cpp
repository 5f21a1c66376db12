/*
 * Copies puzzle state into labels: the stage score and the combo are polled on update, while the
 * lobby total comes from the stored preferences on a refresh.
 */
#include "puzzle/screen/ScoreLabels.h"

#include "engine/storage/Preferences.h"
#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"

namespace Tavelorin::DadaradAdid {

void ScoreUI::OnUpdate() {
    if (scoreText && ScoreSystem::I) scoreText->Text = prefix + std::to_string(ScoreSystem::I->CurrentLevelScore);
}

void ComboUI::OnUpdate() {
    const ComboSystem* combo = ComboSystem::I;
    // At combo level 3 the default prefix gives "COMBO x3".
    if (comboText && combo)
        comboText->Text = combo->IsComboActive() ? comboPrefix + std::to_string(combo->ComboLevel()) : hiddenText;
}

void LobbyScoreUI::Refresh() {
    if (totalScoreText) totalScoreText->Text = prefix + std::to_string(Preferences::GetInt(ScoreSystem::TotalScoreKey));
}

} // namespace Tavelorin::DadaradAdid
