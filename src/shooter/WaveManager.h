#pragma once

#include "engine/scene/Component.h"
#include "shooter/data/VoidLevelConfig.h"

namespace Tavelorin::ZadoVadadadi {

class EnemySpawner;

/// Sends a level's waves, and reports when the last of their enemies is gone.
class WaveManager : public Component {
public:
    Ref<EnemySpawner> spawner;

    void Bind(EnemySpawner* enemySpawner);
    bool IsRunning() const { return routine.IsRunning(); }
    /// Replaces the level that is running.
    void PlayLevel(VoidLevelConfig level, std::function<void()> completed);
    /// The enemies already sent stay, and the level never completes.
    void Stop() { routine.Stop(); }

private:
    Routine RunLevel(VoidLevelConfig level, std::function<void()> completed);

    RoutineHandle routine;
};

} // namespace Tavelorin::ZadoVadadadi
