/*
 * Tests friends, chat and the update prompt against a separate server process, a server kept in
 * the game's own data folder, and an address where nothing answers. Server options and files are
 * set while the game is stopped, so that the next Play starts with them. With two players, the
 * scripts take turns, and each waits for text that the other's actions bring about.
 */
#include "drive/ChildProcess.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "profile/GameServer.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"
#include "support/ScriptedServer.h"

#include <csignal>

namespace Tavelorin::DadaradAdid {
namespace {

using OnlineJourney = Journey;

TEST_F(OnlineJourney, TwoProgramsOnOneServerBecomeFriendsAndChat) {
    const TempFolder serverFolder;
    const TestCertificate certificate;
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the real address
    // is known only from the server's greeting.
    ChildProcess server({ChildProcess::Ours("tavelorin-server"), "--listen", "127.0.0.1:0", "--data-dir",
                         serverFolder.Path(), "--cert", certificate.File, "--key", certificate.KeyFile});
    const std::string greeting = server.ReadLine();
    // Takes everything from the scheme to the end of the line. A greeting without it makes substr
    // throw, which fails the test here.
    options.Game.ServerUrl = greeting.substr(greeting.find("https://"));
    options.Game.CaFile = certificate.File;
    // The server process runs on the system's clock, so the game starts from the same time.
    startTime = Clock::SystemUtcNow();

    OtherPlayer lin({"--server-url", options.Game.ServerUrl, "--ca-file", certificate.File});
    lin.Play("signin Lin");
    // The request goes to "lin" in lower case, yet it must reach Lin.
    Play(R"(
        signin Mira
        tap FriendsButton
        tap NicknameInput
        type lin
        key Enter
        until "Request sent."
    )");
    // The first heartbeat with a token is the one half a minute after the start.
    lin.Play(R"(
        tap FriendsButton
        until "Incoming: Mira"
        tap AcceptButton
        wait 30
    )");
    Play(R"(
        until "[ON] Lin"
        wait 30
        tap FriendsPanel/CloseButton
        tap ChatButton
        tap MessageInput
        type "Привет, <b>& мир"
        tap SendButton
        until "Mira: Привет, <b>& мир"
    )");
    lin.Play(R"(
        until "[ON] Mira"
        tap FriendsPanel/CloseButton
        tap ChatButton
        until "Mira: Привет, <b>& мир"
        tap MessageInput
        type Selam
        key Enter
        until "Lin: Selam"
    )");
    Play(R"(until "Lin: Selam")");
    EXPECT_THAT(Warnings(), IsEmpty());

    // A plain SIGTERM would kill the process, so exit code 0 shows that the server handles the
    // signal and finishes by itself.
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Finish(), 0);
    EXPECT_EQ(server.Output(), "");
}

TEST_F(OnlineJourney, ARequiredUpdateCoversEveryScene) {
    Play(R"(
        signin Mira
        tap ChatButton
        tap MessageInput
        type Anyone?
        key Enter
        until "Mira: Anyone?"
    )");
    Quit();
    Files::Write(DataFolder() / "server/update.json", R"({"latestVersionCode": 100010, "forceUpdate": true})");
    // The prompt appears in one scene and must still cover the next. Tapping UpdateButton must not
    // dismiss it either, so FriendsButton stays out of reach.
    Play(R"(
        scene LobbyMahjong
        until "This update is required."
        scene Main
        tap UpdateButton
    )");
    EXPECT_FALSE(Scenes::FindObject("LaterButton"));
    EXPECT_THROW(Tap("FriendsButton"), DriveError);
}

TEST_F(OnlineJourney, WithTheServerDownTheGamePlaysOn) {
    Play("signin Mira");
    const std::string token = GameServer::GetSessionToken();
    Quit();
    // The temporary server is destroyed at the end of this statement, which leaves a URL with
    // nothing behind it.
    options.Game.ServerUrl = ScriptedServer().Url();
    Play(R"(
        scene Main
        tap FriendsButton
        until "Cannot connect to the server."
        tap FriendsPanel/CloseButton
        tap ChatButton
        until "Nova: Hey everyone"
        tap MessageInput
        type hello
        key Enter
        until "Cannot connect to the server."
        tap ChatPanel/CloseButton
        tap Chronicles
        until "The Battle Lobby Chapter"
        tap BtnCloseChangelog
        wait 1.5
    )");
    // Exactly these two warnings, in either order; a further one fails the test.
    EXPECT_THAT(Warnings(), testing::UnorderedElementsAre(HasSubstr("Character catalog request failed"),
                                                          HasSubstr("Update check failed")));
    // The token comes from the first run. An empty one would match any text, so this also fails if
    // signing in gave none.
    EXPECT_THAT(Files::Read("runtime.log").value(), Not(HasSubstr(token)));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
