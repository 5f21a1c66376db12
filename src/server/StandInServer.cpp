#include "server/StandInServer.h"

#include "engine/core/Strings.h"
#include "server/GuardedListener.h"
#include "server/routes/Routes.h"

#include <arpa/inet.h>
#include <fmt/core.h>

namespace Tavelorin::Server {
namespace {

constexpr size_t MaxBodyBytes = 64 << 10;
/// Beyond the clients that may be trickling their heads in at one time.
constexpr size_t WorkerThreads = 32;
constexpr time_t SilentPeerSeconds = 3;
constexpr const char* JsonType = "application/json";

bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

bool UsesTls(const ServerSettings& settings) { return !settings.CertificateFile.empty() || !settings.KeyFile.empty(); }

std::unique_ptr<httplib::Server> MakeListener(const ServerSettings& settings) {
    if (!UsesTls(settings)) {
        if (!IsLoopback(settings.Host))
            throw std::runtime_error("listening beyond loopback needs a certificate and a key");
        return std::make_unique<GuardedListener>();
    }
    auto listener = std::make_unique<httplib::SSLServer>(settings.CertificateFile.c_str(), settings.KeyFile.c_str());
    if (!listener->is_valid()) throw std::runtime_error("cannot load the certificate and its key");
    return listener;
}

void Refuse(httplib::Response& response, int status, const std::string& error) {
    response.status = status;
    response.set_content(ToText({{"success", false}, {"error", error}}), JsonType);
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

Request ReadRequest(const httplib::Request& request) {
    Request read = request.method == "POST" ? Request::FromBody(request.body)
                                            : Request::FromQuery({request.params.begin(), request.params.end()});
    read.Address = request.remote_addr;
    return read;
}

} // namespace

void ReportToStandardError(const std::string& notice) { fmt::print(stderr, "[StandInServer] {}\n", notice); }

struct StandInServer::State final : Router {
    Backend Data;
    std::unique_ptr<httplib::Server> Listener = MakeListener(Data.Settings);
    std::string Url;
    /// Handlers run one at a time, so none of them needs a lock of its own. They hash passwords outside it.
    std::mutex Turn;
    std::thread Thread;
    std::atomic<bool> ThreadEnded = false;

    explicit State(ServerSettings settings) : Data(std::move(settings)) {}

    void Get(const std::string& path, Handler handler) override { Listener->Get(path, ServeJson(std::move(handler))); }
    void Post(const std::string& path, Handler handler) override {
        Listener->Post(path, ServeJson(std::move(handler)));
    }

    void Page(const std::string& path, PageHandler handler) override {
        Listener->Get(path, Serve("text/html; charset=utf-8", [=, this](const Request&) { return handler(Data); }));
    }

    httplib::Server::Handler ServeJson(Handler handler) {
        return Serve(JsonType, [=, this](const Request& request) {
            Json reply = {{"success", true}, {"error", ""}};
            if (const Json fields = handler(Data, request); !fields.is_null()) reply.update(fields);
            return ToText(reply);
        });
    }

    httplib::Server::Handler Serve(const char* contentType, std::function<std::string(const Request&)> answer) {
        return [=, this](const httplib::Request& incoming, httplib::Response& response) {
            try {
                const Request request = ReadRequest(incoming);
                Data.Passwords.Serve([&] {
                    const std::scoped_lock lock(Turn);
                    Data.Db.Transact([&] { response.set_content(answer(request), contentType); });
                });
            } catch (const Refusal& refusal) {
                Refuse(response, static_cast<int>(refusal.Code), refusal.what());
            } catch (const std::exception& fault) {
                // The path alone: queries and bodies hold tokens and passwords. Damage to the database is reported
                // once, by the database, however many requests come upon it.
                if (!dynamic_cast<const DamagedDatabase*>(&fault))
                    fmt::print(stderr, "[StandInServer] {} failed: {}\n", incoming.path, fault.what());
                Refuse(response, 500, "The server could not handle the request.");
            }
        };
    }

    void Configure() {
        using Handled = httplib::Server::HandlerResponse;
        Listener->new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        // A kept connection would hold a worker, and the shutdown, for as long as it idles.
        Listener->set_keep_alive_max_count(1).set_keep_alive_timeout(SilentPeerSeconds);
        Listener->set_read_timeout(SilentPeerSeconds).set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);
        Listener->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (!HasBoundedBody(request))
                Refuse(response, 411, "The request must have a plain body of a declared length.");
            else if (request.ranges.size() > 1)
                Refuse(response, 416, "The request may ask for one range at most.");
            else if (request.method == "POST" && !HasJsonBody(request))
                Refuse(response, 415, "The request body must be JSON.");
            else
                return Handled::Unhandled;
            return Handled::Handled;
        });
        Listener->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.ranges.size() > 1) ForgetRanges(request);
            if (response.body.empty()) Refuse(response, response.status, fmt::format("HTTP error {}", response.status));
        });
    }

    void Bind() {
        const auto& settings = Data.Settings;
        const auto listening = std::make_shared<int>();
        // In place of the library's default, which would let a second server share the port unnoticed.
        Listener->set_socket_options([listening](int socket) {
            const int on = 1;
            setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        int port = settings.Port;
        if (port == 0)
            port = Listener->bind_to_any_port(settings.Host);
        else if (!Listener->bind_to_port(settings.Host, port))
            port = -1;
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.Host, settings.Port));
        // The library's backlog is five, and each connection beyond it waits a second for its retry.
        listen(*listening, SOMAXCONN);

        const bool isIpv6 = settings.Host.find(':') != std::string::npos;
        Url = fmt::format("{}://{}:{}", UsesTls(settings) ? "https" : "http",
                          isIpv6 ? "[" + settings.Host + "]" : settings.Host, port);
    }
};

StandInServer::StandInServer(ServerSettings settings) : state(std::make_unique<State>(std::move(settings))) {
    state->Configure();
    state->Bind();
    state->Thread = std::thread([&server = *state] {
        AddAccountRoutes(server);
        AddFriendRoutes(server);
        AddChatRoutes(server);
        AddContentRoutes(server);
        AddDuelRoutes(server);
        server.Listener->listen_after_bind();
        server.ThreadEnded = true;
    });
}

StandInServer::~StandInServer() {
    // The library ignores a stop that comes before its loop runs.
    while (!state->Listener->is_running() && !state->ThreadEnded) std::this_thread::yield();
    state->Listener->stop();
    state->Thread.join();
}

void StandInServer::OpenDatabase() {
    const std::scoped_lock lock(state->Turn);
    state->Data.Db.Open();
}

const std::string& StandInServer::Url() const { return state->Url; }

} // namespace Tavelorin::Server
