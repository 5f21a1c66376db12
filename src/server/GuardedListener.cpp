/*
 * Serves one request per socket through a stream that hands bytes to the HTTP library and counts
 * the head's lines as they pass. Until the blank line that ends the head, each wait is cut to what
 * is left of one deadline, set when the stream is made; after it, the ordinary read timeout
 * applies. A head that breaks a bound looks to the library like a failed read, and the socket is
 * closed whether or not the request was served.
 */
#include "server/GuardedListener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavelorin::Server {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// A signal may interrupt a system call, which is no failure of the connection, so the call is made
// again.
template <class Call>
auto Retried(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* host = nullptr;
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        host = &ipv4.sin_addr;
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        host = &ipv6.sin6_addr;
        port = ntohs(ipv6.sin6_port);
    }
    if (host && inet_ntop(address.ss_family, host, text.data(), text.size())) ip = text.data();
}

/// One connection's bytes, with the bounds of its head.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(socket_t socket, milliseconds readTimeout, milliseconds writeTimeout)
        : connection(socket), readTimeout(readTimeout), writeTimeout(writeTimeout) {}

    // Bytes left in the buffer count as readable at once: poll knows nothing of them and could
    // wait out the limit.
    bool is_readable() const override { return taken < filled || Wait(POLLIN, ReadLimit()); }
    bool is_writable() const override { return Wait(POLLOUT, writeTimeout); }

    ssize_t read(char* data, size_t size) override {
        if (taken == filled) {
            if (!is_readable()) return -1;
            const ssize_t received = Retried([&] { return recv(connection, buffer.data(), buffer.size(), 0); });
            if (received <= 0) return received;
            taken = 0;
            filled = static_cast<size_t>(received);
        }
        const size_t count = std::min(size, filled - taken);
        // Only bytes about to be handed on are followed, so each counts once, however few the
        // caller asks for. With 300 in the buffer and a size of 100, three calls follow 100 each.
        if (!Follow({buffer.data() + taken, count})) return -1;
        std::memcpy(data, buffer.data() + taken, count);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) return -1;
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        return Retried([&] { return send(connection, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return connection; }

private:
    milliseconds ReadLimit() const {
        if (headEnded) return readTimeout;
        const auto left = std::chrono::duration_cast<milliseconds>(headDeadline - Clock::now());
        // With 1.5 seconds left for the head and a read timeout of 5, the wait is 1500 ms. Past
        // the deadline the rest is negative, which poll would take as no limit at all, hence the
        // floor of 0.
        return std::clamp(left, milliseconds(0), readTimeout);
    }

    bool Wait(short events, milliseconds limit) const {
        pollfd watched{.fd = connection, .events = events, .revents = 0};
        return Retried([&] { return poll(&watched, 1, static_cast<int>(limit.count())); }) > 0;
    }

    /// Follows the head through the bytes that are handed on, and tells whether it keeps within its bounds.
    bool Follow(std::string_view bytes) {
        for (const char byte : bytes) {
            if (headEnded) return true;
            if (byte == '\n') {
                headEnded = lineLength == 0;
                lineLength = 0;
                // The blank line counts too: the longest head has the request line, 62 headers and
                // the blank one, and a 65th line break fails.
                if (++lines > GuardedListener::MaxHeadLines) return false;
            } else if (byte != '\r') {
                ++lineLength;
            }
        }
        return true;
    }

    template <class Lookup>
    void Name(Lookup lookup, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (lookup(connection, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
    }

    socket_t connection;
    milliseconds readTimeout, writeTimeout;
    Clock::time_point headDeadline = Clock::now() + std::chrono::seconds(GuardedListener::HeadSeconds);
    bool headEnded = false;
    int lines = 0;
    size_t lineLength = 0;
    std::array<char, 4096> buffer;
    size_t taken = 0, filled = 0;
};

// Adds before it rounds down to whole milliseconds: 1 second and 500000 microseconds give 1500.
milliseconds Span(time_t seconds, time_t microseconds) {
    return std::chrono::duration_cast<milliseconds>(std::chrono::seconds(seconds) +
                                                    std::chrono::microseconds(microseconds));
}

} // namespace

bool GuardedListener::process_and_close_socket(socket_t socket) {
    // One request to a connection, as the server's settings ask for anyway.
    GuardedStream stream(socket, Span(read_timeout_sec_, read_timeout_usec_),
                         Span(write_timeout_sec_, write_timeout_usec_));
    bool closed = false;
    const bool served = process_request(stream, true, closed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace Tavelorin::Server
