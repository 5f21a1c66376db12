#include "drive/Slowness.h"
#include "support/ServerProgram.h"

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

namespace Tavelorin {
namespace {

using testing::HasSubstr;

int PostStatus(const ServerProgram& server, const std::string& path, const nlohmann::json& body) {
    httplib::Client client(server.Url);
    client.set_read_timeout(server.Patience());
    const httplib::Result result = client.Post(path, body.dump(), "application/json");
    return result ? result->status : 0;
}

TEST(DataFolder, ASecondServerOnAFolderInUseLeavesAtOnceAndTheFirstServesOn) {
    const ServerProgram first;
    const nlohmann::json ana = {
        {"corvethName", "House"}, {"email", "ana@example.org"}, {"password", "open sesame"}, {"nickname", "Ana"},
        {"slotIndex", 1},         {"deviceId", "Ana's phone"}};
    ASSERT_EQ(PostStatus(first, "/profiles/register", ana), 200);

    // On the first one's port, which it would fail to take were it to take one before the folder.
    ChildProcess second({ChildProcess::Ours("tavelorin-server"), "--listen", fmt::format("127.0.0.1:{}", first.Port),
                         "--data-dir", first.DataFolder()});
    // One that waits for the folder, or serves beside the first, fails the test instead of hanging it, once it has had
    // as long as a busy machine needs to start it.
    std::jthread patience([&second, wait = Stretched(std::chrono::seconds(ServerProgram::PatientSeconds))](
                              const std::stop_token& finished) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, finished, wait, [] { return false; });
        if (!finished.stop_requested()) second.Signal(SIGKILL);
    });
    const int code = second.Finish();
    patience.request_stop();
    EXPECT_EQ(code, 1) << "The second server was to leave at once"
                       << (second.KilledBy() == SIGKILL ? ", and was killed at the end of the test's patience" : "")
                       << "; it printed:\n"
                       << second.Output();
    EXPECT_EQ(second.Output(),
              fmt::format("tavelorin-server: Another server uses the data folder {}.\n", first.DataFolder().string()));

    EXPECT_EQ(PostStatus(first, "/login", ana), 200) << "Ana could not log in on the first server.";
}

} // namespace
} // namespace Tavelorin
