/*
 * Gives a line-based TCP link, a repeating UDP announcement and a UDP listener a thread of their
 * own each. The owner posts work to that thread and collects results from a locked Inbox, so it
 * does not wait for the network. Setup runs on the owner's thread and throws on failure; after the
 * first post the sockets belong to the worker. A link reports later failures as news, while the
 * two UDP classes carry on after them.
 */
#include "engine/net/Sockets.h"

#include <array>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <fcntl.h>
#include <ifaddrs.h>

namespace Tavelorin {
namespace {

using asio::ip::tcp;
using asio::ip::udp;
using Error = std::error_code;

// Takes a numeric IPv4 address and throws on anything else, host names included.
template <class Protocol>
typename Protocol::endpoint EndpointOf(const std::string& address, int port) {
    return {asio::ip::make_address_v4(address), static_cast<asio::ip::port_type>(port)};
}

/// A browser that the game opens must not keep a port or a link alive.
void HideFromChildren(auto& socket) { fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC); }

/// Runs a context's handlers. Make it the last member: it then ends before anything that they use.
class Worker {
public:
    // The guard keeps run() from returning while there is nothing to do; without it the thread
    // could end before the first post.
    explicit Worker(asio::io_context& context)
        : context(context), thread([&context, busy = asio::make_work_guard(context)] { context.run(); }) {}

    /// What has been posted still runs; what waits for the network is abandoned.
    ~Worker() {
        // Posted rather than called directly, so that it takes its turn behind the handlers
        // already queued.
        asio::post(context, [this] { context.stop(); });
        thread.join();
    }

private:
    asio::io_context& context;
    std::thread thread;
};

/// Hands items from a worker to the owner's thread.
template <class Item>
class Inbox {
public:
    void Put(Item item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    std::size_t Size() {
        const std::scoped_lock lock(mutex);
        return items.size();
    }

    std::vector<Item> Take() {
        const std::scoped_lock lock(mutex);
        // Swaps the whole list out under the lock, which leaves the inbox empty and keeps the
        // worker's wait short.
        return std::exchange(items, {});
    }

private:
    std::mutex mutex;
    std::vector<Item> items;
};

} // namespace

// Gives the first IPv4 address in the system's order that is not a loopback one, or none.
std::optional<std::string> FindLocalAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const asio::ip::address_v4 address(ntohl(reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr));
        if (!address.is_loopback()) return address.to_string();
    }
    return std::nullopt;
}

struct LineLink::State {
    using enum News::Kind;

    asio::io_context Context;
    Inbox<News> Arrived;
    // Written before the first post, so the owner may read it without a lock. It stays 0 for a
    // link made by Connect.
    int Port = 0;

    // Once the first operation is under way, these are the worker's alone.
    tcp::acceptor Listener{Context};
    tcp::socket Socket{Context};
    bool IsOpen = false;
    // Received bytes that do not yet make a line, or that came after the last one.
    std::string Unfinished;
    // The front entry may be partly written already.
    std::deque<std::string> Unsent;

    Worker Thread{Context};

    // Runs once accepting or connecting has ended. The listener closes either way, so a link
    // serves one peer. Each step is skipped after an error, and the first error is the one
    // reported.
    void Open(Error error) {
        Error ignored;
        Listener.close(ignored);
        if (!error) Socket.set_option(tcp::no_delay(true), error);
        // Flush depends on this: a full socket must answer would_block rather than hold up the
        // worker.
        if (!error) Socket.non_blocking(true, error);
        if (error) return Arrived.Put({Failed, error.message()});
        HideFromChildren(Socket);
        IsOpen = true;
        Arrived.Put({Opened});
        Read();
    }

    void Close(std::string reason) {
        // Only the first call counts, so Closed is reported at most once, and not at all for a
        // link that never opened.
        if (!std::exchange(IsOpen, false)) return;
        Error ignored;
        Socket.close(ignored);
        Arrived.Put({Closed, std::move(reason)});
    }

    void Read() {
        // The extra byte is for the line's end: a line of exactly MaxLineBytes still fits, and one
        // byte more gives not_found.
        auto buffer = asio::dynamic_buffer(Unfinished, MaxLineBytes + 1);
        asio::async_read_until(Socket, std::move(buffer), '\n', [this](Error error, std::size_t length) {
            // Closing the socket ends a pending read with an error, which must not be reported a
            // second time.
            if (!IsOpen) return;
            if (error == asio::error::eof) return Close({});
            if (error == asio::error::not_found) return Close("Line too long");
            if (error) return Close(error.message());
            if (Arrived.Size() >= MaxWaitingLines) return Close("Too many lines");
            // The length includes the line's end: "ab\ncd" gives 3, so "ab" is handed over and
            // "cd" stays for the next read.
            Arrived.Put({Line, Unfinished.substr(0, length - 1)});
            Unfinished.erase(0, length);
            Read();
        });
    }

    void Write(std::string bytes) {
        if (!IsOpen) return;
        if (Unsent.size() >= MaxWaitingLines) return Close("The peer has stopped reading");
        Unsent.push_back(std::move(bytes));
        // With more entries, a Flush is already waiting for the socket and will reach this one;
        // another call would start a second wait.
        if (Unsent.size() == 1) Flush();
    }

    /// Writes on the spot, so that a last line is out before the worker ends.
    void Flush() {
        while (IsOpen && !Unsent.empty()) {
            Error error;
            // The socket may take just a part: if 4 bytes of "hello\n" go out, "o\n" stays at the
            // front. On an error nothing is erased.
            Unsent.front().erase(0, Socket.write_some(asio::buffer(Unsent.front()), error));
            if (error == asio::error::would_block)
                return Socket.async_wait(tcp::socket::wait_write, [this](Error) { Flush(); });
            // The reader finds any other failure too, after the lines that came before it.
            if (error || Unsent.front().empty()) Unsent.pop_front();
        }
    }
};

LineLink::LineLink() : state(std::make_unique<State>()) {}
LineLink::~LineLink() = default;

std::unique_ptr<LineLink> LineLink::Accept(const std::string& localAddress, int port) {
    auto link = std::make_unique<LineLink>();
    State& state = *link->state;
    state.Listener = tcp::acceptor(state.Context, EndpointOf<tcp>(localAddress, port), /* reuse the address */ true);
    HideFromChildren(state.Listener);
    // Asks the socket, because port 0 lets the system choose one.
    state.Port = state.Listener.local_endpoint().port();
    asio::post(state.Context,
               [&state] { state.Listener.async_accept(state.Socket, [&state](Error error) { state.Open(error); }); });
    return link;
}

std::unique_ptr<LineLink> LineLink::Connect(const std::string& address, int port) {
    auto link = std::make_unique<LineLink>();
    // The address is parsed here, on the caller's thread, so a malformed one throws at once. A
    // failed connection arrives as news instead.
    asio::post(link->state->Context, [&state = *link->state, host = EndpointOf<tcp>(address, port)] {
        state.Socket.async_connect(host, [&state](Error error) { state.Open(error); });
    });
    return link;
}

int LineLink::Port() const { return state->Port; }

// A line sent before the link has opened is dropped by Write. One that contains a line break
// reaches the peer as several.
void LineLink::Send(std::string line) {
    asio::post(state->Context, [&link = *state, bytes = std::move(line) + '\n'] { link.Write(bytes); });
}

std::vector<LineLink::News> LineLink::Take() { return state->Arrived.Take(); }

// The constructor fills the first three members in this order; the others make themselves.
struct Beacon::State {
    udp::endpoint Destination;
    std::string Payload;
    std::chrono::milliseconds Interval;

    asio::io_context Context;
    udp::socket Socket{Context, udp::v4()};
    asio::steady_timer Timer{Context};
    Worker Thread{Context};

    // Sends at once, then again after each interval, until the worker stops the context.
    void Announce() {
        // A network that is down may be up by the next time.
        Error ignored;
        Socket.send_to(asio::buffer(Payload), Destination, 0, ignored);
        Timer.expires_after(Interval);
        Timer.async_wait([this](Error) { Announce(); });
    }
};

Beacon::Beacon(const std::string& address, int port, std::string payload, std::chrono::milliseconds interval)
    : state(new State{EndpointOf<udp>(address, port), std::move(payload), interval}) {
    HideFromChildren(state->Socket);
    // Without this option the system refuses to send to a broadcast address.
    state->Socket.set_option(udp::socket::broadcast(true));
    state->Socket.non_blocking(true);
    asio::post(state->Context, [&beacon = *state] { beacon.Announce(); });
}

Beacon::~Beacon() = default;

struct DatagramListener::State {
    asio::io_context Context;
    Inbox<Datagram> Arrived;
    int Port = 0;

    udp::socket Socket{Context, udp::v4()};
    // Filled in by each receive. One is enough, because the next receive starts after the handler
    // has used it.
    udp::endpoint Sender;
    /// More than a network's frame holds. The rest of a longer datagram is cut off.
    std::array<char, 2048> Buffer;
    Worker Thread{Context};

    void Receive() {
        Socket.async_receive_from(asio::buffer(Buffer), Sender, [this](Error error, std::size_t length) {
            // When the owner falls behind, new datagrams are dropped and listening goes on,
            // whereas a link closes in that case.
            if (!error && Arrived.Size() < MaxWaitingDatagrams)
                Arrived.Put({Sender.address().to_string(), std::string(Buffer.data(), length)});
            Receive();
        });
    }
};

DatagramListener::DatagramListener(const std::string& localAddress, int port) : state(std::make_unique<State>()) {
    HideFromChildren(state->Socket);
    // With reuse, the system may call a port free that another listener holds.
    state->Socket.set_option(udp::socket::reuse_address(port != 0));
    state->Socket.bind(EndpointOf<udp>(localAddress, port));
    state->Port = state->Socket.local_endpoint().port();
    asio::post(state->Context, [&listener = *state] { listener.Receive(); });
}

DatagramListener::~DatagramListener() = default;

int DatagramListener::Port() const { return state->Port; }

std::vector<DatagramListener::Datagram> DatagramListener::Take() { return state->Arrived.Take(); }

} // namespace Tavelorin
