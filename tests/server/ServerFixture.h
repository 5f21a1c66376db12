#pragma once

#include "drive/Slowness.h"
#include "server/StandInServer.h"
#include "server/guards/Registrations.h"
#include "support/ScriptedServer.h"

#include <atomic>
#include <cmath>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Tavelorin::Server {

/// A real stand-in server with a clock of the test's own, spoken to over loopback.
class ServerFixture : public testing::Test {
protected:
    using Json = nlohmann::json;
    /// What the fixture's requests wait for a reply on a machine with cores to spare.
    static constexpr float IdleTimeout = 20;
    /// What they wait on this one, as busy as it is when the test starts; the server's reply deadline is the same, so
    /// that a request that it refuses for its wait is one that the test would have given up on.
    const float Timeout = static_cast<float>(Stretched(std::chrono::duration<float>(IdleTimeout)).count());

    ServerFixture() { Restart(); }
    ~ServerFixture() override { Http::Shutdown(); }

    ServerSettings Settings() {
        return {.DataFolder = folder.Path(),
                .Passwords = PasswordCost::Minimal,
                .ReplySeconds = static_cast<int>(std::ceil(Timeout)),
                .Now = [this] { return now.load(); },
                .Steady =
                    [this] {
                        ++clockReads;
                        return now.load() - wallClockSteps.load() + steadyOnly.load();
                    }};
    }

    /// Sets the wall clock ahead, or back, and leaves the steady one as it was. `now +=` moves both.
    void StepWallClock(Ticks step) {
        now += step;
        wallClockSteps += step;
    }

    void Restart() {
        server.reset();
        server.emplace(Settings());
    }

    HttpRequest Fetch(const std::string& path) { return Completed(Http::Get(server->Url() + path, Timeout)); }
    Json Get(const std::string& path) { return Parsed("GET " + path, Fetch(path)); }
    Json Post(const std::string& path, const Json& body) { return PostText(path, body.dump()); }

    Json PostText(const std::string& path, const std::string& body) {
        return Parsed("POST " + path, Completed(Http::Post(server->Url() + path, body, Timeout)));
    }

    /// The reply's JSON. A reply that holds none fails the test, which hears what came instead, and gives null.
    static Json Parsed(const std::string& request, const HttpRequest& reply) {
        Json parsed = Json::parse(reply.Body(), nullptr, false);
        if (!parsed.is_discarded()) return parsed;
        ADD_FAILURE() << request << " had no JSON in its reply: status " << reply.Status() << ", \"" << reply.Body()
                      << "\"" << (reply.Error().empty() ? "" : ", ") << reply.Error();
        return nullptr;
    }

    /// Sends a post without waiting for its answer, and gives it back once the route that answers it has run, though
    /// its answer may wait: for a queue post, whose answer waits for a partner. Only a route reads the server's steady
    /// clock, and routes take their turns one at a time, so once the clock has been read for it, a request sent next
    /// is answered only after its route. A route may read the clocks more than once, and the test may set them as
    /// soon as this returns.
    HttpRequest Begin(const std::string& path, const Json& body) {
        const int before = clockReads;
        HttpRequest request = Http::Post(server->Url() + path, body.dump(), Timeout);
        for (Http::Pump(); clockReads == before && !request.IsDone(); Http::Pump()) Http::WaitForActivity(10);
        if (!request.IsDone()) Fetch("/chat/global?channel=global&limit=1");
        return request;
    }
    static Json AnswerTo(HttpRequest request) { return Parsed("a post begun", Completed(std::move(request))); }

    /// Serves as the body of a login too.
    static Json Registration(const std::string& nickname, const Json& changes = Json::object()) {
        Json body = {{"corvethName", "House"},
                     {"email", nickname + "@example.org"},
                     {"password", "open sesame"},
                     {"nickname", nickname},
                     {"slotIndex", 1},
                     {"deviceId", "device"}};
        body.update(changes);
        return body;
    }

    /// Returns the new player's token. Tests make players far faster than one household may, so the hour that holds a
    /// household's new accounts passes on the steady clock alone, as often as they are made.
    std::string Register(const std::string& nickname) {
        if (registered > 0 && registered % Registrations::PerHour == 0) steadyOnly += TicksPerHour;
        ++registered;
        const Json reply = Post("/profiles/register", Registration(nickname));
        if (reply.is_object() && reply.contains("token") && reply["token"].is_string()) return reply["token"];
        ADD_FAILURE() << "The registration of " << nickname << " got " << reply.dump();
        return {};
    }

    /// One field of every element of a list.
    static Json Column(const Json& list, const char* field) {
        Json values = Json::array();
        for (const Json& element : list) values.push_back(element.at(field));
        return values;
    }

    TempFolder folder;
    std::atomic<Ticks> now = DateTime{2026, 5, 1}.ToTicks();
    std::atomic<Ticks> wallClockSteps = 0;
    std::atomic<Ticks> steadyOnly = 0;
    std::atomic<int> clockReads = 0;
    int registered = 0;
    std::optional<StandInServer> server;
};

MATCHER_P(IsRefusedWith, words, "") {
    return arg.at("success") == false && arg.at("error").template get<std::string>().find(words) != std::string::npos;
}

} // namespace Tavelorin::Server
