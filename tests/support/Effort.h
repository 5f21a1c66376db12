#pragma once

#include "engine/core/Strings.h"

#include <cstdlib>

/// How long the tests that play at random go on, and with what luck. Brief and repeatable, unless the environment asks.
namespace Tavelorin::Effort {

inline int FromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? ParseInt(value).value() : fallback;
}

inline int Seed() { return FromEnvironment("TAVELORIN_SEED", 1); }
/// Of game time, for each scene.
inline int MonkeySeconds() { return FromEnvironment("TAVELORIN_MONKEY_SECONDS", 20); }
/// For each kind of input.
inline int FuzzInputs() { return FromEnvironment("TAVELORIN_FUZZ_INPUTS", 300); }
inline int Kills() { return FromEnvironment("TAVELORIN_KILLS", 20); }

} // namespace Tavelorin::Effort
