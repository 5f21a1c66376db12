// Both ends of the game's HTTP: what the stand-in server is asked, and what the game is answered.

#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "fuzz/Fuzz.h"
#include "profile/ProfileService.h"
#include "server/StandInServer.h"
#include "server/duel/DuelTable.h"
#include "social/chat/GlobalChatService.h"
#include "social/friends/FriendsService.h"
#include "support/ScriptedServer.h"
#include "updates/AppUpdateService.h"
#include "updates/AppUpdateUI.h"
#include "updates/GameChangelogUI.h"
#include "updates/ServerCharacterCatalogService.h"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Tavelorin::DadaradAdid {
namespace {

using Json = nlohmann::json;
using Multiplayer::OnlineRankedBattleNetwork;

constexpr float Timeout = 60;

// Written into the server's data folder by the fixture's constructor, before the first request
// goes out.
const std::pair<const char*, const char*> PublishedContent[] = {
    {"update.json", R"({"latestVersion": "9.0", "latestVersionCode": 900000, "minimumVersionCode": 3,
        "forceUpdate": false, "updateUrl": "https://example.org/new", "releaseNotes": "More tiles"})"},
    {"changelog.json", R"({"entries": [{"version": "9.0", "versionCode": 900000, "date": "2027-03-01",
        "title": "Spring", "summary": "More tiles", "changes": ["One", "Two"]}]})"},
    {"characters.json", R"({"characters": [{"id": "Tiger_Male", "serverId": "tiger", "displayName": "Tiger",
        "animalType": "Tiger", "gender": "Male", "isEnabled": true, "isStarterFree": false, "priceAmount": 100,
        "sortOrder": 1, "lobbyModelAddressKey": "tiger", "stats": {"maxHp": 900, "attack": 14, "armor": 0.1,
        "parryChance": 0.1, "critChance": 0.2, "critDamageMultiplier": 1.5}}]})"},
};

/// The body of a registration, and of a login too.
std::string Account(std::string_view nickname) {
    // The nickname goes into the JSON unescaped, so it must hold no quotes or backslashes. The
    // doubled braces are literal ones to the formatter.
    return fmt::format(R"({{"corvethName":"House","email":"{0}@example.org","password":"open sesame","nickname":"{0}",)"
                       R"("slotIndex":1,"age":30,"gender":"male","avatarId":2}})",
                       nickname);
}

/// Escapes all but a query's own syntax.
std::string AsQuery(std::string_view text) {
    // The percent sign has to come back last. "a%3Db" is escaped to "a%253Db", which the first two
    // replacements leave alone, and ends as "a%3Db" again. Restored first, it would turn into
    // "%3D" and then into a bare "=".
    return Replace(Replace(Replace(Http::Escape(text), "%3D", "="), "%26", "&"), "%25", "%");
}

// ProfileService runs the routine whichever service it belongs to, so a game must be up before an
// Ask is called. It does not wait for the reply: the caller has to step the game.
void Start(Routine routine) { ProfileService::I->StartRoutine(std::move(routine)); }

// Turns a routine with a result into the plain one that Start takes. The operation is taken by
// value, so it lives in the coroutine's own frame until it has finished.
template <class Result>
Routine Dropping(RoutineOf<Result> operation) {
    co_await std::move(operation);
}

/// One route of the server.
struct Exchange {
    // Paths may repeat. ExchangeOf finds the first one, so if several exchanges share a path and
    // one of them has an Ask, the first must have it.
    std::string Path;
    /// A JSON body is posted, anything else is a query. "$Mira" and "$Lin" stand for those players' tokens, and
    /// "$Match" for the id of their latest duel.
    std::string Request;
    /// Makes the game ask this route. None where it does not read the reply.
    std::function<void()> Ask;
};

/// In an order in which every request succeeds.
std::vector<Exchange> Exchanges() {
    // The lambdas below copy the credentials, because they outlive this function.
    const AccountCredentials login{"oren@example.org", "open sesame"};
    constexpr GameLanguage English = GameLanguage::English;
    // Takes the event's members without braces around them. "$Match" stays in the text, since the
    // id is known only after a queue reply, and Send fills it in.
    const auto event = [](std::string_view token, std::string_view members) {
        return fmt::format(R"({{"token":"{}","matchId":"$Match",{}}})", token, members);
    };
    // The first round's board, as the game asks for it.
    const Server::DuelTable& table = Server::DuelTable::Standard();
    Json slots = Json::array();
    for (const Server::BoardTile& place : table.LayoutOfRound(1))
        slots.push_back({{"x", place.X}, {"y", place.Y}, {"z", place.Z}});
    const std::string board =
        fmt::format(R"("type":"board","maxHp":90,"tilePool":{},"slots":{})", Json(table.Kinds).dump(), slots.dump());
    // Mira and Lin are registered by the fixture, Oren by the first entry, which the three after
    // it build on. Lin's friend request is number 1 and is declined, so Mira's becomes number 2,
    // the one that Lin accepts. Both players post to the queue before the first event, and both
    // boards go in before the picks. The last events query starts from the lowest signed 64-bit
    // number.
    return {
        {"/profiles/register", Account("Oren"),
         [=] { Start(Dropping(ProfileService::I->CompleteProfileOnServer({}, English, true))); }},
        {"/login", Account("Oren"), [=] { Start(Dropping(ProfileService::I->LoginOnServer(login, 1, true))); }},
        {"/account/slots", Account("Oren"),
         [=] { Start(Dropping(ProfileService::I->LoadAccountSlotsOnServer(login))); }},
        {"/account/delete-slot", Account("Oren"),
         [=] { Start(Dropping(ProfileService::I->DeleteProfileSlotOnServer(login, 2))); }},
        {"/profiles/bootstrap", R"({"token":"$Mira","deviceId":"device"})",
         [=] { Start(ProfileService::I->LoadOrCreateServerProfile(English)); }},
        {"/presence/heartbeat", R"({"token":"$Lin"})"},
        {"/friends/request-by-nickname", R"({"token":"$Lin","nickname":"Mira"})",
         [] { Start(FriendsService::EnsureInstance().SendRequestByNickname("Lin", nullptr)); }},
        {"/friends/list", "token=$Mira", [] { Start(FriendsService::EnsureInstance().Refresh()); }},
        {"/friends/search", "token=$Mira&nickname=li",
         [] { Start(FriendsService::EnsureInstance().Search("li", [](auto&&...) {})); }},
        {"/friends/decline", R"({"token":"$Mira","requestId":1})"},
        {"/friends/request-by-nickname", R"({"token":"$Mira","nickname":"Lin"})"},
        {"/friends/accept", R"({"token":"$Lin","requestId":2})"},
        {"/friends/list", "token=$Lin", [] { Start(FriendsService::EnsureInstance().Refresh()); }},
        {"/chat/global/send", R"({"token":"$Lin","channel":"global","text":"Selam"})",
         [] { Start(GlobalChatService::EnsureInstance().Send("Hello", nullptr)); }},
        {"/chat/global", "channel=global&sinceId=0&limit=5&token=$Mira",
         [] { Start(GlobalChatService::EnsureInstance().Refresh(50)); }},
        {"/content/characters", "", Content::ServerCharacterCatalogService::RefreshNow},
        {"/updates/android", "", [] { Start(Scenes::Find<AppUpdateService>()->CheckForUpdates()); }},
        {"/updates/changelog", "", [] { Scenes::Find<GameChangelogUI>()->Open(); }},
        {"/battle/ranked/queue", R"({"token":"$Mira","rankTier":"Gold","rankPoints":300})",
         [] { OnlineRankedBattleNetwork::EnsureInstance().StartRankedSearch(); }},
        {"/battle/ranked/queue", R"({"token":"$Lin","rankTier":"Gold","rankPoints":300})",
         [] { OnlineRankedBattleNetwork::EnsureInstance().StartRankedSearch(); }},
        {"/battle/ranked/event", event("$Mira", board)},
        {"/battle/ranked/event", event("$Lin", board)},
        {"/battle/ranked/event", event("$Lin", R"("type":"pick","tileIndex":0,"tileId":"a")")},
        {"/battle/ranked/event", event("$Lin", R"("type":"pick","tileIndex":1,"tileId":"a")")},
        {"/battle/ranked/events", "token=$Mira&matchId=$Match&afterSeq=1"},
        {"/battle/ranked/events", "token=$Lin&matchId=$Match&afterSeq=-9223372036854775808"},
        {"/battle/ranked/cancel", R"({"token":"$Mira"})"},
    };
}

class ServerFuzz : public Fuzz {
protected:
    // Registers both players through Send, which already needs the exchanges to tell a post from a
    // query. Mira comes first, and PartnerOf relies on that order of the tokens.
    ServerFuzz() {
        for (const auto& [file, content] : PublishedContent) std::ofstream(serverFolder.Path() / file) << content;
        for (const std::string nickname : {"Mira", "Lin"}) {
            const std::string token = Json::parse(Send({Account(nickname), "/profiles/register"}).Body())["token"];
            // Tokens are put into the stored requests once and for all, unlike "$Match", which
            // changes with each new duel.
            for (Exchange& exchange : exchanges) exchange.Request = Replace(exchange.Request, "$" + nickname, token);
            tokens.push_back(token);
        }
    }
    // Runs before the members are destroyed, so the client is shut down while the server and its
    // folder still exist.
    ~ServerFuzz() override { Http::Shutdown(); }

    // The path must be that of an exchange: the result of the search is dereferenced unchecked.
    const Exchange& ExchangeOf(const std::string& path) const {
        return *std::ranges::find(exchanges, path, &Exchange::Path);
    }

    // Sends one request and returns its finished reply. For a queue post it may call itself once
    // more with the partner's post, and it notes the duel that comes of it.
    HttpRequest Send(const Sample& request) {
        // Four requests make one second on the server's clock, however fast the test runs.
        now += TicksPerSecond / 4;
        const std::string url = standIn.Url() + request.Route, text = Replace(request.Text, "$Match", matchId);
        // Judged by the sound request of the route, not by the text at hand, so a text that has
        // lost its opening brace is still posted.
        const bool isPost = ExchangeOf(request.Route).Request.starts_with('{');
        // Taken before the post goes out. A count that differs later means that a route has read
        // the steady clock since.
        const int read = clockReads;
        HttpRequest reply = isPost ? Http::Post(url, text, Timeout) : Http::Get(url + "?" + AsQuery(text), Timeout);
        if (request.Route.ends_with("/queue")) {
            // A post that finds nobody waits for a partner, as long as an answer can reach it in time: the other
            // player's post comes now, as the other game's would.
            for (Http::Pump(); !reply.IsDone() && clockReads == read; Http::Pump()) Http::WaitForActivity(10);
            // The nested call runs to its end before the first post is awaited below, as that one
            // may be waiting for this partner.
            if (!reply.IsDone()) Send(PartnerOf(text));
        }
        reply = Completed(std::move(reply));
        // A reply without an id, such as a refusal, keeps the former duel.
        if (request.Route.ends_with("/queue")) matchId = Json::parse(reply.Body()).value("matchId", matchId);
        return reply;
    }

    /// The other player's sound queue post.
    Sample PartnerOf(const std::string& post) const {
        // A text without Lin's token counts as Mira's, even if its own token is damaged, and gets
        // Lin's post as its partner.
        const bool isLins = post.find(tokens[1]) != std::string::npos;
        for (const Exchange& exchange : exchanges)
            if (exchange.Path.ends_with("/queue") && exchange.Request.find(tokens[isLins ? 0 : 1]) != std::string::npos)
                return {exchange.Request, exchange.Path};
        return {};
    }

    std::vector<Exchange> exchanges = Exchanges();
    /// Mira's and Lin's.
    std::vector<std::string> tokens;
    // Empty until a queue reply names a duel.
    std::string matchId;
    // The server's time of day, which Send alone moves.
    std::atomic<Ticks> now = startTime;
    /// Only a route reads the server's steady clock, in its turn.
    std::atomic<int> clockReads = 0;
    // Declared before the server, as are the two values that its clocks read, so that all of them
    // are there first and go last.
    TempFolder serverFolder;
    Server::StandInServer standIn{{.DataFolder = serverFolder.Path(),
                                   .Passwords = Server::PasswordCost::Minimal,
                                   .Now = [this] { return now.load(); },
                                   .Steady =
                                       [this] {
                                           ++clockReads;
                                           return Server::SteadyTicks();
                                       }}};
};

// Sends requests to the real server. Each must be answered in JSON, with 200 or a refusal from 400
// to 499, so a 500 or a lost connection fails the test.
TEST_F(ServerFuzz, Requests) {
    std::vector<Sample> requests;
    // Routes that take no parameters have nothing to vary.
    for (const Exchange& exchange : exchanges)
        if (!exchange.Request.empty()) requests.push_back({exchange.Request, exchange.Path});

    std::size_t turn = 0;
    const auto ask = [&](const Sample& request) {
        const HttpRequest reply = Send(request);
        EXPECT_TRUE(reply.Status() == 200 || reply.Status() / 100 == 4) << reply.Error();
        // Holds for refusals too.
        EXPECT_TRUE(Json::accept(reply.Body()));
        // A duel's requests build on each other, so the sound one steps in for one that is refused.
        const Sample& sound = requests[turn++ % requests.size()];
        if (reply.Failed() && sound.Route.starts_with("/battle")) Send(sound);
        return !reply.Failed();
    };
    Attack({requests, ask});
}

// Collects sound replies from the real server first, then has an impostor give them to a running
// game.
TEST_F(ServerFuzz, Replies) {
    std::vector<Sample> replies;
    for (const Exchange& exchange : exchanges) {
        // Exchanges without an Ask are sent as well, because later ones build on them.
        const HttpRequest reply = Send({exchange.Request, exchange.Path});
        ASSERT_FALSE(reply.Failed()) << exchange.Path << ' ' << reply.Body();
        if (exchange.Ask) replies.push_back({reply.Body(), exchange.Path});
    }

    ScriptedServer impostor;
    // Set before the first start below, so the game never talks to the real server.
    options.Game.ServerUrl = impostor.Url();
    // The changelog window has to exist in the scene, while the update prompt is there only if a
    // reply has raised it.
    const auto closeWindows = [] {
        Scenes::Find<GameChangelogUI>()->Close();
        if (auto* prompt = Scenes::Find<AppUpdateUI>()) prompt->Object().Destroy();
    };
    // What the replies have left behind (records, characters, messages) goes with each new start.
    const auto startAfresh = [&] {
        // The game has to stop before its data folder is removed.
        Quit();
        std::filesystem::remove_all(DataFolder());
        // Sets the sound replies again, as the last round may have left an altered one on its
        // route.
        for (const Sample& reply : replies) impostor.Answer(reply.Route, reply.Text);
        Play("scene Codex");
        ExchangeOf("/login").Ask();
        Step(2);
    };
    // Tells whether the text is still JSON, not what the game made of it. The game only has to get
    // through the step.
    const auto answer = [&](const Sample& reply) {
        impostor.Answer(reply.Route, reply.Text);
        ExchangeOf(reply.Route).Ask();
        Step();
        closeWindows();
        return Json::accept(reply.Text);
    };
    const auto showWhatCame = [&] {
        for (const char* window : {"FriendsButton", "ChatButton"}) {
            Play("scene Main");
            if (SceneObject* button = Scenes::FindObject(window)) GetPlayer().TapAt(button->WorldBounds().Centre());
            Play("wait 0.1");
        }
        VisitAScene();
        startAfresh();
    };
    // An Ask needs a running game, so one is started before the first reply.
    startAfresh();
    Attack({replies, answer, showWhatCame});
}

} // namespace
} // namespace Tavelorin::DadaradAdid
