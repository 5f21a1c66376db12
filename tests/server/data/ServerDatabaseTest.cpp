#include "engine/storage/Files.h"
#include "server/Backend.h"
#include "server/ServerFixture.h"

#include <fstream>
#include <mutex>

namespace Tavelorin::Server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A server whose database holds many rows, so that its file has pages well past those of its schema, and more of them
/// than SQLite keeps in memory.
class ServerDatabase : public ServerFixture {
protected:
    static constexpr int Filler = 40000;
    static constexpr size_t PageBytes = 4096;

    ServerDatabase() {
        settings.Report = [this](const std::string& report) {
            const std::scoped_lock lock(mutex);
            reports.push_back(report);
        };
        Start();
        token = Register("Lin");
        server.reset();
        // The filler's password hashes match no password.
        Backend filler(settings);
        filler.Db.Transact([&] {
            filler.Db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "INSERT INTO accounts (email, password_hash, corveth_name, corveth_id) "
                          "SELECT 'filler-' || i || '@example.org', 'none', 'House', 'CV-F' || i FROM n",
                          {Filler});
        });
    }

    /// As the stand-alone server starts.
    void Start() {
        server.emplace(settings);
        server->OpenDatabase();
    }

    std::filesystem::path File(const char* name = "server.db") const { return folder.Path() / name; }

    /// In place, as a failing disk would, so that a server that has the file open reads the damage.
    void Overwrite(size_t firstPage, size_t pages) const {
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(firstPage * PageBytes));
        const std::string damage(pages * PageBytes, '\x9c');
        file.write(damage.data(), static_cast<std::streamsize>(damage.size()));
        ASSERT_TRUE(file.good());
    }

    size_t Pages() const { return std::filesystem::file_size(File()) / PageBytes; }

    std::vector<std::string> Reports() {
        const std::scoped_lock lock(mutex);
        return reports;
    }

    /// The rows of both Lin and the filler are whole.
    void ExpectEveryRow() {
        EXPECT_EQ(Post("/profiles/bootstrap", {{"token", token}})["user"]["nickname"], "Lin");
        for (const int filler : {1, Filler / 2, Filler})
            EXPECT_THAT(Post("/account/slots", {{"email", fmt::format("filler-{}@example.org", filler)}}),
                        IsRefusedWith("Wrong password"))
                << "filler " << filler;
    }

    void ExpectSetAsideAndRestored(const std::string& aside) {
        ASSERT_FALSE(Reports().empty());
        EXPECT_THAT(Reports().back(), AllOf(HasSubstr("set aside as " + aside), HasSubstr("copy")));
        EXPECT_TRUE(std::filesystem::exists(File(aside.c_str())));
        ExpectEveryRow();
    }

    ServerSettings settings = Settings();
    std::mutex mutex;
    std::vector<std::string> reports;
    std::string token;
};

TEST_F(ServerDatabase, AnEmptyFileBesideACopyIsTheCopy) {
    ASSERT_FALSE(Files::Write(File(), ""));
    Start();
    ExpectSetAsideAndRestored("server.db.unreadable");
    EXPECT_EQ(Files::Read(File("server.db.unreadable")), "");
    EXPECT_THAT(Reports().back(), HasSubstr("empty"));
}

TEST_F(ServerDatabase, AMissingFileBesideACopyIsTheCopyWhereverAStartWasKilledPuttingItBack) {
    const auto copy = Files::Read(File("server.db.copy"));
    ASSERT_TRUE(copy);
    // What a start that was killed at each step of putting the copy back leaves beside it; last, the whole copy of the
    // copy of a start killed before its rename, when the copy itself has since gone, which leaves the only whole file.
    const std::pair<size_t, bool> cases[] = {
        {0, false}, {copy->size() / 2, false}, {copy->size(), false}, {copy->size(), true}};
    for (const auto& [written, copyGone] : cases) {
        SCOPED_TRACE(fmt::format("{} bytes put back{}", written, copyGone ? ", the copy gone" : ""));
        std::filesystem::remove(File());
        if (written > 0) {
            ASSERT_FALSE(Files::Write(File("server.db.restoring"), copy->substr(0, written)));
        }
        if (copyGone) std::filesystem::remove(File("server.db.copy"));
        Start();
        ASSERT_EQ(Reports().size(), copyGone ? 2u : 1u) << testing::PrintToString(Reports());
        EXPECT_THAT(Reports().back(), AllOf(HasSubstr("server.db is missing"), HasSubstr("takes its place")));
        EXPECT_FALSE(std::filesystem::exists(File("server.db.restoring")));
        ExpectEveryRow();
        // The copy that the stop leaves holds them too.
        server.reset();
        Start();
        ExpectEveryRow();
        server.reset();
        reports.clear();
    }
}

TEST_F(ServerDatabase, TheNewestWholeCopyIsPutBackAndNoWholeOneIsRemoved) {
    const auto older = Files::Read(File("server.db.copy"));
    Start();
    const std::string mei = Register("Mei");
    server.reset();
    const auto newer = Files::Read(File("server.db.copy")), database = Files::Read(File());
    ASSERT_TRUE(older && newer && database);

    enum class Found { Whole, Missing, Damaged };
    struct Case {
        const char* Name;
        Found File;
        bool NewCopyWhole;
        bool HasCopy;
        bool KeepsMei;
    };
    // What a stop killed before its rename, or while it wrote the new copy, leaves; then the file as it is found.
    const Case cases[] = {
        {"whole new copy, file missing", Found::Missing, true, true, true},
        {"whole new copy, file damaged", Found::Damaged, true, true, true},
        {"whole new copy, file whole", Found::Whole, true, true, true},
        {"whole new copy and no older one, file missing", Found::Missing, true, false, true},
        {"half a new copy, file missing", Found::Missing, false, true, false},
        {"half a new copy, file whole", Found::Whole, false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        reports.clear();
        // Before the new copy, which would be taken for the draft of the copy.
        if (test.HasCopy) {
            ASSERT_FALSE(Files::Write(File("server.db.copy"), *older));
        }
        ASSERT_FALSE(
            Files::Write(File("server.db.copy.new"), test.NewCopyWhole ? *newer : newer->substr(0, newer->size() / 2)));
        if (test.File != Found::Missing) {
            ASSERT_FALSE(Files::Write(File(), *database));
        }
        if (test.File == Found::Damaged) Overwrite(Pages() / 2, 4);

        Start();
        ExpectEveryRow();
        const Json bootstrap = Post("/profiles/bootstrap", {{"token", mei}});
        EXPECT_EQ(bootstrap["success"] == true && bootstrap["user"]["nickname"] == "Mei", test.KeepsMei) << bootstrap;
        EXPECT_FALSE(std::filesystem::exists(File("server.db.copy.new")));
        const bool setsAsideTheOlder = test.NewCopyWhole && test.HasCopy;
        EXPECT_EQ(Files::Read(File("server.db.copy.older")) == older, setsAsideTheOlder)
            << "the older copy was set aside whole";
        if (test.NewCopyWhole) {
            EXPECT_THAT(Reports(), testing::Contains(HasSubstr("server.db.copy.new was left whole")));
        }
        if (test.File != Found::Whole) {
            EXPECT_THAT(Reports(), testing::Contains(HasSubstr("server.db.copy, the copy made when it was last closed, "
                                                               "takes its place")));
        } else {
            EXPECT_EQ(Reports().size(), test.NewCopyWhole ? 1u : 0u) << testing::PrintToString(Reports());
        }
        server.reset();
    }
}

TEST_F(ServerDatabase, ASecondServerOnTheFolderTouchesNothingAndSaysSoOnceUntilTheFirstStops) {
    Start();
    StandInServer second(settings);
    EXPECT_THROW(second.OpenDatabase(), FolderInUse);
    const auto slots = [&] {
        return Json::parse(
            Completed(Http::Post(second.Url() + "/account/slots", R"({"email": "filler-1@example.org"})", Timeout))
                .Body());
    };
    for (int time = 0; time < 2; ++time) EXPECT_THAT(slots(), IsRefusedWith("could not handle")) << time;
    EXPECT_THAT(Reports(),
                testing::ElementsAre(HasSubstr("Another server uses the data folder " + folder.Path().string())));
    ExpectEveryRow();
    // The folder is free once the first has stopped.
    server.reset();
    EXPECT_THAT(slots(), IsRefusedWith("Wrong password"));
}

TEST_F(ServerDatabase, AFileThatHoldsNothingNeverReplacesACopyThatHoldsPlayers) {
    // What a database begun beside the copy, and never stopped cleanly, leaves.
    std::filesystem::rename(File("server.db.copy"), File("held"));
    std::filesystem::remove(File());
    Start();
    server.reset();
    std::filesystem::rename(File("held"), File("server.db.copy"));

    Start();
    EXPECT_THAT(Reports(), testing::Contains(HasSubstr("holds nothing")));
    ExpectSetAsideAndRestored("server.db.unreadable");
}

TEST_F(ServerDatabase, AnEmptyFileBesideAnEmptyCopyBeginsANewOneAndSaysSo) {
    ASSERT_FALSE(Files::Write(File(), ""));
    ASSERT_FALSE(Files::Write(File("server.db.copy"), ""));
    Start();
    EXPECT_THAT(Reports().back(), AllOf(HasSubstr("Nor could its copy, which was set aside as "
                                                  "server.db.copy.unreadable. A new one begins."),
                                        testing::Not(HasSubstr("takes its place"))));
    EXPECT_TRUE(std::filesystem::exists(File("server.db.copy.unreadable")));
    EXPECT_EQ(Register("Mei").empty(), false);
}

TEST_F(ServerDatabase, DamageInTheMiddleOfTheFileIsFoundAtStart) {
    Overwrite(Pages() / 2, 4);
    Start();
    ExpectSetAsideAndRestored("server.db.unreadable");
}

TEST_F(ServerDatabase, ATruncatedFileWithItsJournalIsFoundAtStart) {
    // What a kill leaves of a running server: its file, and the journal of what it has written since it opened it.
    Start();
    const std::string mei = Register("Mei");
    const auto file = Files::Read(File()), journal = Files::Read(File("server.db-wal"));
    ASSERT_TRUE(file && journal && !journal->empty());
    server.reset();

    ASSERT_FALSE(Files::Write(File(), file->substr(0, file->size() / 2)));
    ASSERT_FALSE(Files::Write(File("server.db-wal"), *journal));
    std::filesystem::remove(File("server.db-shm"));
    Start();
    ExpectSetAsideAndRestored("server.db.unreadable");
    EXPECT_EQ(Post("/profiles/bootstrap", {{"token", mei}})["user"]["nickname"], "Mei");
}

TEST_F(ServerDatabase, DamageFoundWhileRunningIsReportedOnceAndNeverReachesTheCopy) {
    const auto copy = Files::Read(File("server.db.copy"));
    Start();
    Overwrite(1, Pages() - 1);
    int failed = 0;
    for (int filler = 1; filler <= Filler; filler += Filler / 16)
        failed += Post("/account/slots", {{"email", fmt::format("filler-{}@example.org", filler)}})["error"] ==
                  "The server could not handle the request.";
    EXPECT_GT(failed, 1);
    // What does not touch the file is still answered.
    EXPECT_EQ(Get("/multiplayer/config")["success"], true);
    const auto damaged = Reports();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_THAT(damaged.front(), AllOf(HasSubstr("server.db is damaged"), HasSubstr("no copy")));

    server.reset();
    EXPECT_TRUE(Files::Read(File("server.db.copy")) == copy) << "the copy changed";
    Start();
    ExpectSetAsideAndRestored("server.db.unreadable");
}

TEST_F(ServerDatabase, DamageThatNoRequestCameUponNeverReachesTheCopyEither) {
    const auto copy = Files::Read(File("server.db.copy"));
    Start();
    Overwrite(Pages() / 2, 4);
    server.reset();
    EXPECT_TRUE(Files::Read(File("server.db.copy")) == copy) << "the copy changed";
    EXPECT_THAT(Reports().back(), HasSubstr("No copy of server.db was left"));
}

} // namespace
} // namespace Tavelorin::Server
