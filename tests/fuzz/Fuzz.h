#pragma once

#include "support/Journey.h"

namespace Tavelorin {

/// An input from outside the program.
struct Sample {
    std::string Text;
    /// Where it is sent, for a target with several doors. It is never mutated.
    std::string Route;
};

struct FuzzTarget {
    /// Sound inputs, and every input that once found a fault.
    std::vector<Sample> Samples;
    /// Hands an input to the game. False when the game turned it down.
    std::function<bool(const Sample&)> Feed;
    /// Plays on with what was last taken in. That is slow, so it follows only some inputs. Optional.
    std::function<void()> Dwell;
};

/// Feeds the game its samples and then mutations of them, in turn. A crash, a hang, a logged exception or a failed
/// expectation ends the test, and leaves the input in the file that the test has named in its output.
class Fuzz : public Journey {
protected:
    void Attack(const FuzzTarget& target);
    /// A moment of random play in the next of the game's scenes.
    void VisitAScene();

private:
    std::size_t visits = 0;
};

} // namespace Tavelorin
