#pragma once

#include "support/GameTest.h"

namespace Tavelorin {

/// A running engine at 1600x720 with an empty scene, "Test", and none of the game's hooks.
class EngineTest : public GameTest {
protected:
    EngineTest() { Restart(); }

    /// Starts a new engine on the same data folder. The first of `scenes` opens.
    void Restart(std::vector<SceneEntry> scenes = {{"Test", [] {}}}) {
        engine.reset();
        engine.emplace(EngineConfig{
            .DataFolder = DataFolder(), .Display = DisplayMode::Offscreen, .Seed = 1, .SceneList = std::move(scenes)});
        player.emplace(*engine, Player::Pace::Simulated);
    }

    Player& GetPlayer() override { return *player; }

    /// The engine stops before a derived fixture's members die, since its objects may point to them.
    void TearDown() override { engine.reset(); }

private:
    std::optional<Engine> engine;
    std::optional<Player> player;
};

} // namespace Tavelorin
