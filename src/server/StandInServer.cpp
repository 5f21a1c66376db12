#include "server/StandInServer.h"

#include "engine/core/Strings.h"
#include "server/guards/HostRule.h"
#include "server/routes/Routes.h"
#include "server/transport/BufferedServer.h"
#include "server/transport/Lend.h"
#include "server/transport/Transport.h"

#include <fmt/core.h>

namespace Tavelorin::Server {
namespace {

constexpr const char* JsonType = "application/json";

void Refuse(httplib::Response& response, int status, const std::string& error) {
    response.status = status;
    response.set_content(ErrorBody(error), JsonType);
}

/// The library's limit holds only for a plain body of a declared length, so no other kind is read.
bool HasBoundedBody(const httplib::Request& request) {
    return !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
           (request.method == "GET" || request.has_header("Content-Length"));
}

/// A web page may post a form or plain text to a server on loopback, but not JSON.
bool HasJsonBody(const httplib::Request& request) {
    const std::string type = request.get_header_value("Content-Type");
    return EqualsIgnoringCase(Trim(std::string_view(type).substr(0, type.find(';'))), JsonType);
}

/// The library would answer a request for several ranges with a copy of its refusal for each. The request that it hands
/// to the error handler is its own and not const.
void ForgetRanges(const httplib::Request& request) { const_cast<httplib::Request&>(request).ranges.clear(); }

std::string AsText(const Json& reply) { return ToText(reply); }
std::string AsText(std::string page) { return page; }

/// The errand of the request that this thread answers, while the library routes it.
thread_local const std::shared_ptr<Errand>* answering = nullptr;

Request ReadRequest(const httplib::Request& request) {
    Request read = request.method == "POST" ? Request::FromBody(request.body)
                                            : Request::FromQuery({request.params.begin(), request.params.end()});
    read.Address = request.remote_addr;
    if (answering) read.Errand = *answering;
    return read;
}

} // namespace

void ReportToStandardError(const std::string& notice) { fmt::print(stderr, "[StandInServer] {}\n", notice); }

struct StandInServer::State final : Router {
    Backend Data;
    BufferedServer Listener;
    /// Handlers run one at a time, so none of them needs a lock of its own. They hash passwords outside it.
    std::mutex Turn;
    std::optional<HostRule> Hosts;
    std::string Url;
    /// Last, so that it ends first: its workers answer with all of the above.
    std::optional<Transport> Connections;

    explicit State(ServerSettings settings) : Data(std::move(settings)) {}

    void Get(const std::string& path, Handler handler) override { Listener.Get(path, ServeJson(std::move(handler))); }
    void Post(const std::string& path, Handler handler) override { Listener.Post(path, ServeJson(std::move(handler))); }

    void Page(const std::string& path, PageHandler handler) override {
        Listener.Get(path, Serve("text/html; charset=utf-8", [=, this](const Request&) { return handler(Data); }));
    }

    httplib::Server::Handler ServeJson(Handler handler) {
        return Serve(JsonType, [=, this](const Request& request) {
            Json reply = {{"success", true}, {"error", ""}};
            if (const Json fields = handler(Data, request); !fields.is_null()) reply.update(fields);
            return reply;
        });
    }

    /// The answer is made in the handlers' turn, and written out as text after it, so that a long reply holds up no
    /// other request.
    template <class Answer>
    httplib::Server::Handler Serve(const char* contentType, Answer answer) {
        return [=, this](const httplib::Request& incoming, httplib::Response& response) {
            try {
                const Request request = ReadRequest(incoming);
                std::invoke_result_t<Answer, const Request&> reply;
                Data.Passwords.Serve([&] {
                    const std::scoped_lock lock(Turn);
                    Data.Db.Transact([&] { reply = answer(request); });
                });
                response.set_content(AsText(std::move(reply)), contentType);
            } catch (const Refusal& refusal) {
                Refuse(response, static_cast<int>(refusal.Code), refusal.what());
            } catch (const std::exception& fault) {
                // The path alone: queries and bodies hold tokens and passwords. Damage to the database, or a folder
                // that another server holds, is reported once, by the database, however many requests come upon it.
                if (!dynamic_cast<const DamagedDatabase*>(&fault) && !dynamic_cast<const FolderInUse*>(&fault))
                    fmt::print(stderr, "[StandInServer] {} failed: {}\n", incoming.path, fault.what());
                Refuse(response, 500, "The server could not handle the request.");
            }
        };
    }

    void Configure() {
        using Handled = httplib::Server::HandlerResponse;
        Listener.set_payload_max_length(Transport::MaxBodyBytes);
        Listener.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (!Hosts->Admits(request.get_header_value("Host")))
                Refuse(response, 421, "The server does not answer for this host.");
            else if (!HasBoundedBody(request))
                Refuse(response, 411, "The request must have a plain body of a declared length.");
            else if (request.ranges.size() > 1)
                Refuse(response, 416, "The request may ask for one range at most.");
            else if (request.method == "POST" && !HasJsonBody(request))
                Refuse(response, 415, "The request body must be JSON.");
            else
                return Handled::Unhandled;
            return Handled::Handled;
        });
        Listener.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.ranges.size() > 1) ForgetRanges(request);
            if (response.body.empty()) Refuse(response, response.status, fmt::format("HTTP error {}", response.status));
        });
    }

    void Bind() {
        const auto& settings = Data.Settings;
        Connections.emplace(settings);
        Hosts.emplace(settings, Connections->Port());
        const bool isIpv6 = settings.Host.find(':') != std::string::npos;
        Url = fmt::format("{}://{}:{}", Connections->IsTls() ? "https" : "http",
                          isIpv6 ? "[" + settings.Host + "]" : settings.Host, Connections->Port());
    }
};

StandInServer::StandInServer(ServerSettings settings, Opening opening)
    : state(std::make_unique<State>(std::move(settings))) {
    // No thread of the server runs yet, so none needs the lock.
    if (opening == Opening::BeforeThePort) state->Data.Db.Open();
    state->Configure();
    state->Bind();
    state->Connections->Start(
        [&server = *state] {
            AddAccountRoutes(server);
            AddFriendRoutes(server);
            AddChatRoutes(server);
            AddContentRoutes(server);
            AddDuelRoutes(server);
        },
        [&server = *state](const std::string& request, const Peers& peers, const std::shared_ptr<Errand>& errand) {
            const Lend<const std::shared_ptr<Errand>> lent(answering, &errand);
            return server.Data.Passwords.Answer(errand, [&] { return server.Listener.Answer(request, peers); });
        });
}

StandInServer::~StandInServer() {
    // Every request that the stop refuses is told so before the connections close: those that wait for a worker, for
    // a hash or for a partner.
    state->Connections->Stop([&server = *state] {
        server.Data.Passwords.Stop();
        const std::scoped_lock lock(server.Turn);
        server.Data.Duels.WakeEveryHeld();
    });
    state->Connections.reset();
}

void StandInServer::OpenDatabase() {
    const std::scoped_lock lock(state->Turn);
    state->Data.Db.Open();
}

const std::string& StandInServer::Url() const { return state->Url; }

} // namespace Tavelorin::Server
