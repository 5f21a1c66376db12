/*
 * Checks files, preferences and the credential store against a temporary data folder that each
 * test gets anew. The data folder and the loaded preferences are shared by the whole process, so
 * the constructor sets the one and the destructor unloads the other while the folder still exists.
 * Restarts are imitated by unloading and loading again, and crashes by a child process. Write,
 * Append and Delete return an error, so an expected false means success there.
 */
#include "drive/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace Tavelorin {
namespace {

using std::filesystem::perms;
using testing::Contains;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    // Neither of the two levels exists yet, so they have to be created along the way.
    Storage() { Files::SetDataFolder(folder.Path() / "new/data/"); }
    ~Storage() override { Preferences::Unload(); }

    static perms ModeOf(const char* name) { return std::filesystem::status(Files::PathOf(name)).permissions(); }

    TempFolder folder;
};

TEST_F(Storage, FilesAndFoldersArePrivate) {
    EXPECT_FALSE(Files::Write("profiles/7.json", "saved"));
    EXPECT_FALSE(Files::Append("run.log", "one "));
    EXPECT_FALSE(Files::Append("run.log", "two"));
    EXPECT_EQ(Files::Read("run.log"), "one two");
    // The dot stands for the data folder itself, which must be as private as the folders inside
    // it.
    for (const char* name : {".", "profiles"}) EXPECT_EQ(ModeOf(name), perms::owner_all);
    for (const char* name : {"profiles/7.json", "run.log"})
        EXPECT_EQ(ModeOf(name), perms::owner_read | perms::owner_write);

    // Here false means refusal, because a file cannot be the data folder. The earlier folder stays
    // in use, as finding run.log at the end shows.
    EXPECT_FALSE(Files::SetDataFolder(Files::PathOf("run.log")));
    // Deletes the folder together with what it holds.
    EXPECT_FALSE(Files::Delete("profiles"));
    EXPECT_EQ(Files::Read("profiles/7.json"), std::nullopt);
    EXPECT_TRUE(Files::Exists("run.log"));
}

TEST_F(Storage, AnInterruptedSaveLeavesTheOldFileWhole) {
    Files::Write("profile.json", "old");
    // Past this size the system kills the writer or, when its signal is ignored, fails the write as a full disk does.
    const auto saveTooMuch = [](sighandler_t onSignal) {
        // A write of 5000 bytes runs into the limit of 1000. The limits bind just the child
        // process in which EXPECT_EXIT runs this, and the zero core size keeps the kill from
        // leaving a dump.
        const rlimit size{1000, 1000}, noCore{};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, onSignal);
        // _Exit skips destructors, so the child does not remove the temporary folder that the
        // parent still needs. Code 1 tells that Write reported the failure.
        std::_Exit(Files::Write("profile.json", std::string(5000, 'x')) ? 1 : 0);
    };
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(saveTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Files::Read("profile.json"), "old");

    // Whatever the two broken attempts left behind must not hinder the next save.
    EXPECT_FALSE(Files::Write("profile.json", "new"));
    EXPECT_EQ(Files::Read("profile.json"), "new");
}

TEST_F(Storage, PreferencesSurviveARestart) {
    Preferences::Load();
    Preferences::SetInt("level", -7);
    Preferences::SetString("name", "Türkçe \"я\"");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the explicit Save and still gone after the restart, so a change made later
    // must reach the file as well.
    Preferences::Delete("gone");
    Preferences::Unload();
    EXPECT_FALSE(Preferences::Has("level"));

    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("level"), -7);
    EXPECT_EQ(Preferences::GetString("name"), "Türkçe \"я\"");
    EXPECT_FALSE(Preferences::Has("gone"));
    // The key exists but holds text, so the number asked for falls back to the given default.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
}

TEST_F(Storage, EveryUnreadablePreferenceFileIsKept) {
    // The first is cut off in the middle; the second is valid JSON but a list instead of an
    // object.
    for (const char* damaged : {R"({"vault": 12)", R"(["vault", 12])"}) {
        Files::Write("preferences.json", damaged);
        Preferences::Load();
        EXPECT_FALSE(Preferences::Has("vault"));
        Preferences::SetInt("vault", 0);
        // Saving would overwrite the damaged file, so it must have been set aside by then. The
        // second one gets a number in its name and does not replace the first.
        Preferences::Save();
    }
    EXPECT_EQ(Files::Read("preferences.json.unreadable"), R"({"vault": 12)");
    EXPECT_EQ(Files::Read("preferences.json.unreadable-2"), R"(["vault", 12])");
}

TEST_F(Storage, APreferenceOfNoKnownKindReadsAsItsDefaultAndSparesTheRest) {
    struct Listener : Entity {
    } listener;
    std::vector<std::string> warnings;
    Log::Written.Add(&listener, [&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });

    // The huge value is valid JSON but does not fit a 32-bit integer.
    Files::Write("preferences.json", R"({"token": "abc", "half": 2.5, "flag": true, "huge": 99999999999,
                                         "none": null, "list": [1], "vault": 12, "name": 3})");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetString("token"), "abc");
    EXPECT_EQ(Preferences::GetInt("vault"), 12);
    for (const char* key : {"half", "flag", "huge", "none", "list"})
        EXPECT_EQ(Preferences::GetInt(key, -1), -1) << "key " << key;
    EXPECT_EQ(Preferences::GetString("name", "Mira"), "Mira");
    // Asked a second time on purpose, as the repeated mismatch must not warn again.
    EXPECT_EQ(Preferences::GetString("name", "Mira"), "Mira");
    EXPECT_FALSE(Files::Exists("preferences.json.unreadable"));

    // Five values of no usable kind and one mismatch for the name make six. It is an assertion
    // because back() below needs a warning to exist.
    ASSERT_EQ(warnings.size(), 6u);
    for (const char* key : {"half", "flag", "huge", "none", "list"}) EXPECT_THAT(warnings, Contains(HasSubstr(key)));
    EXPECT_THAT(warnings.back(), HasSubstr("\"name\" holds a number"));

    // Saving the rest keeps them as they stand.
    Preferences::SetInt("vault", 13);
    Preferences::Save();
    EXPECT_TRUE(Preferences::Has("flag"));
    // Compared after parsing, so spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(*Files::Read("preferences.json")),
              nlohmann::json::parse(R"({"token": "abc", "half": 2.5, "flag": true, "huge": 99999999999,
                                        "none": null, "list": [1], "vault": 13, "name": 3})"));
}

TEST_F(Storage, ASecretBelongsToItsDataFolderAndReachesNoFile) {
    CredentialStore::Write("password", "hunter2");
    EXPECT_TRUE(std::filesystem::is_empty(Files::DataFolder()));

    // A copy, since the setting it comes from changes on the next line.
    const Files::Path first = Files::DataFolder();
    Files::SetDataFolder(folder.Path() / "other");
    // The same name under another data folder finds nothing, and the first folder's secret is
    // still there on return.
    EXPECT_EQ(CredentialStore::Read("password"), "");
    Files::SetDataFolder(first);
    EXPECT_EQ(CredentialStore::Read("password"), "hunter2");
    CredentialStore::Delete("password");
    EXPECT_EQ(CredentialStore::Read("password"), "");
}

} // namespace
} // namespace Tavelorin
