/*
 * Runs the HTTP library over a request in memory instead of a socket. Answer wraps the bytes in a
 * HeldStream, the library reads from it and writes to it, and the text gathered in Reply is the
 * result. Each call has a stream of its own, so calls share only the server's routes and settings.
 */
#include "server/transport/BufferedServer.h"

#include "server/routes/Request.h"

#include <algorithm>
#include <cstring>

namespace Tavelorin::Server {
namespace {

/// A request held in memory, and the reply that builds up beside it.
class HeldStream final : public httplib::Stream {
public:
    // Copies neither argument, so both must outlive the stream, as the parameters of Answer do.
    HeldStream(std::string_view request, const Peers& peers) : request(request), peers(peers) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, size_t size) override {
        // Once the request is used up this gives 0, which the library takes as the end of the
        // stream.
        const size_t count = std::min(size, request.size());
        std::memcpy(data, request.data(), count);
        request.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        Reply.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peers.RemoteIp;
        port = peers.RemotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = peers.LocalIp;
        port = peers.LocalPort;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string Reply;

private:
    std::string_view request;
    const Peers& peers;
};

} // namespace

std::string ErrorBody(const std::string& error) { return ToText({{"success", false}, {"error", error}}); }

std::string BufferedServer::Answer(const std::string& request, const Peers& peers) {
    HeldStream stream(request, peers);
    bool closed = false;
    // The true asks the library to close after this reply, since the stream holds one request and
    // no other can follow.
    process_request(stream, true, closed, nullptr);
    // The connection has already given the go-ahead that the library writes for a body that was asked for.
    constexpr std::string_view goAhead = "HTTP/1.1 100 Continue\r\n\r\n";
    if (stream.Reply.starts_with(goAhead)) stream.Reply.erase(0, goAhead.size());
    // A member is not moved out by a plain return, which would copy the whole reply.
    return std::move(stream.Reply);
}

} // namespace Tavelorin::Server
