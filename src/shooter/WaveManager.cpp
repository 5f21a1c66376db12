/*
 * Plays a level as a coroutine: it waits out the start delay, hands each wave's enemies to the
 * spawner one by one, then looks again every frame until the scene has no EnemyHealth left.
 * Starting a level first stops the one before it, so that two never send enemies together.
 */
#include "shooter/WaveManager.h"

#include "engine/scene/Scenes.h"
#include "shooter/enemies/EnemyHealth.h"
#include "shooter/enemies/EnemySpawner.h"

namespace Tavelorin::ZadoVadadadi {

void WaveManager::Bind(EnemySpawner* enemySpawner) { spawner = enemySpawner; }

void WaveManager::PlayLevel(VoidLevelConfig level, std::function<void()> completed) {
    Stop();
    routine = StartRoutine(RunLevel(std::move(level), std::move(completed)));
}

// Both arguments are taken by value, since the coroutine still uses them after PlayLevel has
// returned.
Routine WaveManager::RunLevel(VoidLevelConfig level, std::function<void()> completed) {
    co_await Seconds(level.StartDelay);
    for (const WaveDefinition& wave : level.Waves) {
        co_await Seconds(wave.PreDelay);
        for (const EnemySpawnEntry& entry : wave.Enemies) {
            for (int sent = 0; sent < entry.Count; ++sent) {
                spawner->Spawn(entry.EnemyConfig, entry.SpeedMultiplier, entry.HealthMultiplier);
                co_await Seconds(wave.SpawnInterval);
            }
        }
    }
    while (Scenes::Find<EnemyHealth>()) co_await NextFrame();
    // The callback may start the next level, which must not find this one running.
    routine = {};
    if (completed) completed();
}

} // namespace Tavelorin::ZadoVadadadi
