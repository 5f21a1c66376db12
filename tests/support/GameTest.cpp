#include "support/GameTest.h"

namespace Tavelorin {

GameTest::GameTest() {
    Log::Written.Add(&listener, [this](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info) warnings.push_back(message);
        if (level == LogLevel::Exception) exceptions.push_back(message);
    });
}

GameTest::~GameTest() { EXPECT_THAT(exceptions, IsEmpty()) << "The engine logged exceptions."; }

std::vector<std::string> GameTest::TakeWarnings() {
    exceptions.clear();
    return std::exchange(warnings, {});
}

} // namespace Tavelorin
