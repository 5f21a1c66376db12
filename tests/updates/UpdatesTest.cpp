/*
 * Plays replies of a local test server to the update prompt, the changelog, the character
 * catalogue and the asset catalogue, and checks what the player sees and which warnings are
 * logged. A test sets the answer for a path first, then boots the service or taps a button, and
 * lets frames pass so that the reply arrives before it looks. Addresses that the game would open
 * land in a list of the fixture instead of a browser.
 */
#include "characters/BattleCharacterDatabase.h"
#include "characters/BattleCharacterRuntimeBootstrap.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/AssetTable.h"
#include "engine/resources/Resources.h"
#include "support/OnlineTest.h"
#include "updates/AppUpdateService.h"
#include "updates/AppUpdateUI.h"
#include "updates/GameChangelogUI.h"
#include "updates/RemoteContentService.h"
#include "updates/ServerCharacterCatalogService.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Content::RemoteContentService;
using Content::ServerCharacterCatalogService;

class Updates : public OnlineTest {
protected:
    // The opener captures this fixture, so the destructor must replace it before the list goes
    // away.
    Updates() {
        Platform::SetAddressOpener([this](const std::string& address) { opened.push_back(address); });
    }
    ~Updates() override { Platform::SetAddressOpener({}); }

    std::vector<std::string> opened;
};

TEST_F(Updates, OnlyAnOlderBuildIsPrompted) {
    struct Case {
        const char* Manifest;
        bool Prompts;
        size_t Warnings;
    };
    // The running build counts as 100009: a latest code of 100010 prompts, while 100009 does not,
    // even with forceUpdate. A minimum of 100010 prompts though the latest is 100009. A reply
    // without latestVersionCode warns, but one without success is passed over silently.
    const Case cases[] = {{R"({"success": true, "latestVersionCode": 100010})", true, 0},
                          {R"({"success": true, "latestVersionCode": 100009, "forceUpdate": true})", false, 0},
                          {R"({"success": true, "latestVersionCode": 100009, "minimumVersionCode": 100010})", true, 0},
                          {R"({"success": true, "minimumVersionCode": 100010})", false, 1},
                          {R"({"latestVersionCode": 100010})", false, 0},
                          {"<html>", false, 1}};
    for (const Case& test : cases) {
        server.Answer("/updates/android", test.Manifest);
        AppUpdateService::Bootstrap();
        RunFor(1.5f);
        EXPECT_EQ(Shows("Update available"), test.Prompts) << test.Manifest;
        EXPECT_EQ(TakeWarnings().size(), test.Warnings) << test.Manifest;
        if (test.Prompts) Tap("Later");
        // The service goes after each manifest, so that the next round's Bootstrap does not meet
        // the one that read the previous reply.
        Scenes::Find<AppUpdateService>()->Object().Destroy();
        Step();
    }
}

TEST_F(Updates, ThePromptOpensOnlyWebAddresses) {
    for (const char* address : {"file:///etc/passwd", " ", "https://example.org/get"}) {
        AppUpdateUI::Show({.updateUrl = address});
        Tap("UpdateButton");
        Tap("LaterButton");
    }
    // The exact list shows that the file address and the blank one opened nothing, although their
    // buttons were tapped too.
    EXPECT_THAT(opened, ElementsAre("https://example.org/get"));
}

TEST_F(Updates, TheChroniclesShowTheServersEntriesLiterallyOrElseTheirOwn) {
    GameChangelogUI::Bootstrap();
    server.Answer("/updates/changelog", R"({"success": true, "entries": [
        {"version": "2.0", "title": "<size=900>Big", "summary": "Sum", "changes": ["a", "b"]}]})");
    Tap("Chronicles");
    Step(2);
    // The size tag must come out as plain characters, or a server entry could blow up the layout.
    EXPECT_EQ(TextOf("EntryText"), "Version 2.0\n<size=900>Big\nSum\n\n- a\n- b");
    Tap("Website");
    EXPECT_THAT(opened, ElementsAre(server.Url() + "/changelog"));

    // A successful reply without entries counts as no changelog, so the six built-in labels
    // appear. The overlay is still open from above, hence the close before each reopening, which
    // builds the text in the language just set.
    server.Answer("/updates/changelog", R"({"success": true, "entries": []})");
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Turkish, GameLanguage::Russian}) {
        AppSettings::I->SetLanguage(language);
        Tap("BtnCloseChangelog");
        Tap("BtnOpenChangelog");
        Step(2);
        const auto entries = Scenes::FindObject("Scroll")->GetAllInChildren<Label>();
        EXPECT_EQ(entries.size(), 6u);
        for (const Label* entry : entries) EXPECT_FALSE(entry->Overflows()) << entry->Text;
    }
    EXPECT_EQ(TextOf("BtnOpenChangelog/Label"), "Хроники");

    GoTo("Codex");
    EXPECT_FALSE(Scenes::FindObject("BtnOpenChangelog") || Scenes::FindObject("ChangelogOverlay"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Updates, TheServersCharactersAreMergedAndABadReplyChangesNothing) {
    BattleCharacterRuntimeBootstrap::EnsureBattleCharacterServices();
    // The number in place of a name makes the entry unusable, which ends in the same error as an
    // empty catalogue.
    server.Answer("/content/characters", R"({"success": true, "characters": [{"id": "Fox_Male", "displayName": 7}]})");
    ServerCharacterCatalogService::Bootstrap();
    RunFor(1);
    const auto& service = *Scenes::Find<ServerCharacterCatalogService>();
    EXPECT_EQ(service.LastError(), "Catalog is empty or unsuccessful.");

    server.Answer("/content/characters",
                  R"({"success": true, "characters": [{"id": "Fox_Male", "displayName": "Rus"}]})");
    // Two refreshes in a row share one request: with the one from Bootstrap the server has seen 2,
    // not 3.
    ServerCharacterCatalogService::RefreshNow();
    ServerCharacterCatalogService::RefreshNow();
    Step(2);
    EXPECT_EQ(server.Requests("/content/characters").size(), 2u);
    EXPECT_TRUE(service.LastLoadSucceeded());
    EXPECT_EQ(BattleCharacterDatabase::Instance->GetCharacterOrNull("Fox_Male")->DisplayName, "Rus");
}

TEST_F(Updates, TheAssetCatalogueFollowsTheContentServer) {
    // The server has no catalogue to give yet, so this first check fails and leaves the first of
    // the three expected warnings.
    AssetCatalogue::Configure(Resources::Folder(), server.Url());
    RemoteContentService::Bootstrap();
    RunFor(1);
    auto& service = *Scenes::Find<RemoteContentService>();
    EXPECT_FALSE(service.LastCheckSucceeded());

    server.Answer("/catalogue.json", ToJson(AssetTable{2, {{"owl", "owl.glb", "birds", 4, Sha256Of("hoot")}}}));
    RemoteContentService::CheckNow();
    Step(2);
    EXPECT_TRUE(service.LastCheckSucceeded());

    // "toot" has the listed size of 4 but another hash, so it is refused with a warning. The first
    // "hoot" is fetched and kept, and the second needs no request, which makes 2 requests for 3
    // downloads.
    for (const char* file : {"toot", "hoot", "hoot"}) {
        server.Answer("/owl.glb", file);
        service.StartRoutine(service.DownloadLabel("birds"));
        Step(2);
    }
    service.StartRoutine(service.DownloadLabel("fish"));
    EXPECT_EQ(server.Requests("/owl.glb").size(), 2u);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Remote catalog check failed."), HasSubstr("content label: birds"),
                                        HasSubstr("size for label: fish")));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
