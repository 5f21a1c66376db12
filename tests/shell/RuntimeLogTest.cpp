/*
 * Checks the log file by reading it back from disk after writes, engine events and a restart.
 * Record builds the pattern for a line and Lines supplies the actual ones, so the tests pin down
 * both the format and the order.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "shell/RuntimeFileLogger.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using RuntimeLog = EngineTest;

// The message is a pattern too, so literal brackets in it must be escaped. The whole line has to
// match, including seven decimals in the seconds.
testing::Matcher<std::string> Record(const std::string& level, const std::string& message) {
    return testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\.[0-9]{7}Z \[)" + level + R"(\] )" + message);
}

std::vector<std::string> Lines() { return Split(Trim(Files::Read("runtime.log").value_or("")), '\n'); }

TEST_F(RuntimeLog, RecordsTheStartAndWhatGoesWrongAndKeepsEarlierRuns) {
    // Writing before Start already puts the four BOOT records ahead of "first", and the later
    // Start adds no second set.
    RuntimeFileLogger::Write("first");
    RuntimeFileLogger::Start();
    // Ordinary information stays out of the file; only the warning after it is expected there.
    Log::Info("chatter");
    Log::Warning("careful");
    Scenes::Load("Test");
    Step();
    Platform::LowMemory.Raise();
    EXPECT_THAT(Lines(), ElementsAre(Record("BOOT", "Runtime logger initialized. Version=.+"),
                                     Record("BOOT", "Package=.+, Platform=.+, DataPath=.+"),
                                     Record("BOOT", "Device=.+, OS=.+, CPU=.+"),
                                     Record("BOOT", "Graphics=.+, Device=.+, ShaderLevel=[0-9]+"),
                                     Record("INFO", "first"), Record("WARNING", "careful"),
                                     Record("SCENE", R"(Loaded Test \(Single\))"), Record("LOWMEM", ".+")));
    Restart();
    RuntimeFileLogger::Start();
    // The eight earlier records plus four new BOOT records.
    EXPECT_EQ(Lines().size(), 12);
}

TEST_F(RuntimeLog, AFileThatCannotBeWrittenDisturbsNobody) {
    // A directory of that name makes opening the file fail. Warnings are themselves copied into
    // the log, so one about a failed write would call for another write.
    std::filesystem::create_directory(DataFolder() / "runtime.log");
    RuntimeFileLogger::Write("lost");
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
