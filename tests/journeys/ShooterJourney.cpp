/*
 * Plays the shooter from the hub through a win, a restart and a loss, checking that pausing
 * freezes enemies and that leaving removes its UI.
 */
#include "shooter/GameManager.h"
#include "shooter/enemies/EnemyBase.h"
#include "support/Journey.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

TEST_F(Journey, TheShooterIsWonOnLevelOneAndLostOnLevelTen) {
    Play(R"(
        signin Mira
        tap ShooterButton
        until-scene Qurnel
        tap START
        tap "Level 1 Button"
        drag 800,360 700,300
        wait 2
        tap BtnOpenSettings
    )");
    EXPECT_LT(Scenes::FindObject("Void Player")->Position.X, -1);
    const SceneObject& enemy = Scenes::Find<EnemyBase>()->Object();
    // A copy of the position, while enemy stays a live reference, so any movement during the
    // paused second shows up as a difference.
    const Vec2 paused = enemy.Position;
    RunFor(1);
    EXPECT_EQ(enemy.Position, paused);

    Play(R"(
        tap BtnClose
        until "LEVEL COMPLETE"
    )");
    // Read before the next level starts, since the score is back at 0 there.
    EXPECT_GT(GameManager::I->Score(), 100);

    Play(R"(
        tap "Next Level Button"
        until "LEVEL 2"
        until "SCORE 0"
        tap BtnOpenSettings
        tap BtnRestart
        until DRAVISK
        until-scene Qurnel
        tap START
        tap "Level 10 Button"
        until "ABSORBED BY VOID"
        tap "Restart Button"
        until "HP 100 / 100"
        scene Main
    )");
    // Inactive objects are searched too, so a UI that was merely hidden would fail here.
    EXPECT_FALSE(Scenes::FindObject("Void UI", Search::WithInactive));
}

} // namespace
} // namespace Tavelorin::ZadoVadadadi
