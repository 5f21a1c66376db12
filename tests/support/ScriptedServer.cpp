#include "support/ScriptedServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Tavelorin {

TestCertificate::TestCertificate(const std::string& names) {
    const std::string command =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
                    "-addext subjectAltName={} -out '{}' -keyout '{}' 2>/dev/null",
                    names, File, KeyFile);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
}

struct ScriptedServer::State {
    struct Route {
        int Status = 404;
        std::string Body;
        bool Stalls = false;
        std::vector<Received> Requests;
    };

    std::unique_ptr<httplib::Server> Listener;
    std::string Url;
    std::thread Thread;
    std::mutex Guard;
    std::condition_variable Closed;
    bool Closing = false;
    std::map<std::string, Route> Routes;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Guard);
        Route& route = Routes[request.path];
        route.Requests.push_back({request.target, request.get_header_value("Content-Type"), request.body});
        Closed.wait(lock, [&] { return !route.Stalls || Closing; });
        response.status = route.Status;
        response.set_content(route.Body, "application/json");
        if (route.Status / 100 == 3) response.set_header("Location", route.Body);
    }
};

ScriptedServer::ScriptedServer(const TestCertificate* certificate) : state(std::make_unique<State>()) {
    auto& listener = state->Listener;
    if (certificate)
        listener = std::make_unique<httplib::SSLServer>(certificate->File.c_str(), certificate->KeyFile.c_str());
    else
        listener = std::make_unique<httplib::Server>();

    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    listener->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state->Url =
        fmt::format("{}://127.0.0.1:{}", certificate ? "https" : "http", listener->bind_to_any_port("127.0.0.1"));
    state->Thread = std::thread([&listener] { listener->listen_after_bind(); });
    while (!listener->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    {
        const std::scoped_lock lock(state->Guard);
        state->Closing = true;
    }
    state->Closed.notify_all();
    state->Listener->stop();
    state->Thread.join();
}

std::string ScriptedServer::Url() const { return state->Url; }

void ScriptedServer::Answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(state->Guard);
    state->Routes[path].Status = status;
    state->Routes[path].Body = std::move(body);
}

void ScriptedServer::Stall(const std::string& path) {
    const std::scoped_lock lock(state->Guard);
    state->Routes[path].Stalls = true;
}

std::vector<ScriptedServer::Received> ScriptedServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state->Guard);
    return state->Routes[path].Requests;
}

HttpRequest Completed(HttpRequest request) {
    for (Http::Pump(); !request.IsDone(); Http::Pump()) Http::WaitForActivity(100);
    return request;
}

} // namespace Tavelorin
