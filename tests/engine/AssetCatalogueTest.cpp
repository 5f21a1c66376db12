/*
 * Runs the asset catalogue against a temporary shipped folder, a temporary data folder and a
 * scripted HTTP server. The fixture ships version 1 with one asset; tests then offer newer tables,
 * download by label and load by key. Operations are asynchronous, so each result is read through
 * Done, which drives HTTP until the operation ends.
 */
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/AssetTable.h"
#include "engine/storage/Files.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

namespace Tavelorin {
namespace {

template <class T>
AssetOperation<T> Done(AssetOperation<T> operation) {
    // Waits for up to 100 a turn and then pumps; an operation that is already done returns without
    // a pump.
    for (; !operation.IsDone(); Http::Pump()) Http::WaitForActivity(100);
    return operation;
}

AssetEntry Entry(const std::string& key, std::string_view bytes) {
    // Size and hash come from the same bytes, so an entry is consistent until a test alters it.
    return {key, "models/" + key + ".glb", "beasts", std::ssize(bytes), Sha256Of(bytes)};
}

class Catalogue : public testing::Test {
protected:
    Catalogue() {
        Files::SetDataFolder(data.Path());
        Files::Write(shipped.Path() / "catalogue.json", ToJson(AssetTable{1, {Entry("fox", "red")}}));
        Files::Write(shipped.Path() / "models/fox.glb", "red");
        AssetCatalogue::Configure(shipped.Path(), server.Url());
    }

    // The body runs before the members are destroyed, so HTTP stops while the server and both
    // folders still exist.
    ~Catalogue() override { Http::Shutdown(); }

    bool UpdateTo(const AssetTable& table) {
        // The table must be scripted before the check asks for it; what the check returns is what
        // Update installs.
        server.Answer("/catalogue.json", ToJson(table));
        return Done(AssetCatalogue::Update(Done(AssetCatalogue::CheckForUpdates()).Result())).Succeeded();
    }

    TempFolder data, shipped;
    ScriptedServer server;
};

TEST_F(Catalogue, WithoutAContentServerItServesWhatWasShipped) {
    AssetCatalogue::Configure(shipped.Path(), "");
    EXPECT_EQ(Done(AssetCatalogue::Load("fox")).Result(), "red");
    EXPECT_FALSE(Done(AssetCatalogue::Load("models/fox.glb")).Succeeded());
    const auto check = Done(AssetCatalogue::CheckForUpdates());
    EXPECT_TRUE(check.Succeeded() && check.Result().empty());

    // "rod" is as long as "red", so only the hash can tell them apart.
    Files::Write(shipped.Path() / "models/fox.glb", "rod");
    EXPECT_FALSE(Done(AssetCatalogue::Load("fox")).Succeeded());
}

TEST_F(Catalogue, ANewerTableAndItsFilesAreKeptForTheNextStart) {
    server.Answer("/models/grey wolf.glb", "grey");
    ASSERT_TRUE(UpdateTo({2, {Entry("fox", "red"), Entry("grey wolf", "grey")}}));
    // The shipped fox counts as present, which leaves the 4 bytes of "grey".
    EXPECT_EQ(Done(AssetCatalogue::GetDownloadSize("beasts")).Result(), 4);
    EXPECT_TRUE(Done(AssetCatalogue::Download("beasts")).Succeeded());
    EXPECT_EQ(Done(AssetCatalogue::GetDownloadSize("beasts")).Result(), 0);
    EXPECT_EQ(Files::Read("content/" + Sha256Of("grey")), "grey");

    // With no server, both the version 2 table and the wolf must come from the data folder.
    AssetCatalogue::Configure(shipped.Path(), "");
    EXPECT_EQ(Done(AssetCatalogue::Load("grey wolf")).Result(), "grey");
}

TEST_F(Catalogue, AnOldOrUnsoundTableLeavesTheInstalledOneInUse) {
    AssetEntry escaping = Entry("wolf", "grey");
    // The hash serves as a file name under content/, so one that holds a path has the whole table
    // refused.
    escaping.Sha256.replace(0, 3, "../");
    EXPECT_FALSE(UpdateTo({2, {escaping}}));
    EXPECT_FALSE(UpdateTo({1, {Entry("wolf", "grey")}}));
    EXPECT_TRUE(AssetCatalogue::Contains("fox"));
    EXPECT_FALSE(AssetCatalogue::Contains("wolf"));
}

TEST_F(Catalogue, ADownloadThatDiffersFromTheTableIsNotKept) {
    ASSERT_TRUE(UpdateTo({2, {Entry("wolf", "grey")}}));
    // One forgery has the right length, one is too short and one too long.
    for (const char* forged : {"gray", "gre", "grey!"}) {
        server.Answer("/models/wolf.glb", forged);
        EXPECT_FALSE(Done(AssetCatalogue::Download("beasts")).Succeeded()) << forged;
    }
    EXPECT_FALSE(Files::Exists("content/" + Sha256Of("grey")));
}

} // namespace
} // namespace Tavelorin
