#pragma once

#include "engine/scene/Component.h"
#include "shooter/data/VoidLevelConfig.h"

namespace Tavelorin::ZadoVadadadi {

class WaveManager;

/// Holds the list of levels and starts them.
class LevelManager : public Component {
public:
    std::vector<VoidLevelConfig> levels;
    Ref<WaveManager> waveManager;

    void Bind(std::vector<VoidLevelConfig> levelConfigs, WaveManager* waves);

    int LevelCount() const { return static_cast<int>(levels.size()); }
    /// -1 before the first level.
    int CurrentIndex() const { return currentIndex; }
    int CurrentLevelNumber() const { return currentIndex < LevelCount() ? GetLevelNumber(currentIndex) : 0; }
    bool HasMoreLevels() const { return currentIndex + 1 < LevelCount(); }
    /// The number shown for a level; outside the list, the index plus one.
    int GetLevelNumber(int levelIndex) const;

    /// An index outside the list means the nearest level. Without levels, `completed` is called at once.
    void StartLevel(int levelIndex, std::function<void()> completed);
    /// These two play the levels back to back, and win the game after the last.
    void StartFirstLevel();
    void StartNextLevel();
    void Stop();

private:
    int currentIndex = -1;
};

} // namespace Tavelorin::ZadoVadadadi
