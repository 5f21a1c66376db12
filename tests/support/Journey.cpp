#include "support/Journey.h"

#include "engine/core/Strings.h"

namespace Tavelorin {

void Journey::Play(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        try {
            GetDriver().Execute(line);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("{}: {}\n{}", Trim(line), error.what(), Join(Warnings(), "\n")));
        }
    }
}

void Journey::Quit() {
    if (driver) startTime = Clock::UtcNow();
    driver.reset();
}

Driver& Journey::GetDriver() { return driver ? *driver : driver.emplace(options, startTime); }

} // namespace Tavelorin
