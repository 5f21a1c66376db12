#pragma once

#include "drive/Player.h"
#include "drive/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <source_location>

namespace Tavelorin {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What tests of a running engine share: a data folder of their own, the log, and a player's hands.
class GameTest : public testing::Test {
protected:
    GameTest();
    /// An exception that the engine has logged and swallowed fails the test, unless `TakeWarnings` has seen it.
    ~GameTest() override;

    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    /// Every warning, error and exception logged so far.
    const std::vector<std::string>& Warnings() const { return warnings; }
    const std::vector<std::string>& Exceptions() const { return exceptions; }
    std::vector<std::string> TakeWarnings();

    virtual Player& GetPlayer() = 0;
    void Step(int frames = 1) { GetPlayer().Step(frames); }
    void RunFor(float seconds) { GetPlayer().RunFor(seconds); }
    /// A wait that gives up names the line that asked for it.
    void RunUntil(const std::function<bool()>& condition, float patience = Player::Patience,
                  std::source_location caller = std::source_location::current()) {
        const std::string file = std::filesystem::path(caller.file_name()).filename();
        GetPlayer().RunUntil(condition, fmt::format("the condition at {}:{}", file, caller.line()), patience);
    }
    void Tap(std::string_view target) { GetPlayer().Tap(target); }
    void Tap(SceneObject& target) { GetPlayer().Tap(target); }
    static bool Shows(std::string_view text) { return Player::Shows(text); }
    /// Whether an active object has that name.
    static bool IsShown(std::string_view name) { return Scenes::FindObject(name); }
    /// Loads a scene directly, and lets it start.
    void GoTo(const char* scene) {
        Scenes::Load(scene);
        Step(2);
    }

private:
    struct Listener : Entity {};

    TempFolder folder;
    Listener listener;
    std::vector<std::string> warnings;
    std::vector<std::string> exceptions;
};

} // namespace Tavelorin
