#pragma once

#include "drive/ChildProcess.h"
#include "drive/TempFolder.h"

#include <gmock/gmock.h>

namespace Tavelorin {

/// Another copy of the game, in a process of its own. It stands still while it has no command to carry out.
class OtherPlayer {
public:
    /// `prefix` is a command that runs the rest of its line.
    explicit OtherPlayer(const std::vector<std::string>& options, const std::vector<std::string>& prefix = {})
        : game(Command(prefix, options)) {}

    /// Returns at once.
    void Begin(const std::string& script) { game.Write(script + '\n'); }

    /// Returns when these commands, and all before them, are carried out, with what the screen shows then as the
    /// driver's dump. Throws when one fails; a warning fails the test.
    std::string Play(const std::string& script) {
        Begin(script + "\ndump");
        std::string line;
        while (!(line = game.ReadLine()).starts_with('{'))
            ADD_FAILURE() << "Expected no line before the dump, got: " << line;
        return line;
    }

    ChildProcess& Process() { return game; }

private:
    std::vector<std::string> Command(std::vector<std::string> words, const std::vector<std::string>& options) const {
        words.insert(words.end(), {ChildProcess::Ours("tavelorin-drive"), "--data-dir", folder.Path()});
        words.insert(words.end(), options.begin(), options.end());
        return words;
    }

    TempFolder folder;
    ChildProcess game;
};

} // namespace Tavelorin
