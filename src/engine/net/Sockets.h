#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Sockets for a local network, with addresses as dotted IPv4 text. Each object works on a thread of its own and keeps
/// what arrives until its owner takes it. No call waits for the network, and neither does destruction. One that cannot
/// get its socket or its thread throws `std::system_error`.
namespace Tavelorin {

/// This device's first address that is not a loopback one.
std::optional<std::string> FindLocalAddress();

/// One TCP connection that carries lines of text.
class LineLink {
public:
    /// A peer that goes beyond either bound, by what it sends or by what it leaves unread, loses the link.
    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::size_t MaxWaitingLines = 1024;

    /// A link reports `Failed`, or else `Opened`, its lines and `Closed`.
    struct News {
        enum class Kind { Failed, Opened, Line, Closed } What;
        /// The line without its line feed, or the reason, which is empty when the peer closed in good order.
        std::string Text;
    };

    /// Waits for one guest, and turns every later one away. Port 0 takes a free one.
    static std::unique_ptr<LineLink> Accept(const std::string& localAddress, int port);
    static std::unique_ptr<LineLink> Connect(const std::string& address, int port);

    LineLink();
    /// Lines already sent still leave, as far as the system has room for them.
    ~LineLink();

    /// The port that `Accept` took.
    int Port() const;
    /// Dropped unless the link is open.
    void Send(std::string line);
    std::vector<News> Take();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Sends one datagram, at once and then again and again. The address may be a broadcast one.
class Beacon {
public:
    Beacon(const std::string& address, int port, std::string payload, std::chrono::milliseconds interval);
    ~Beacon();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Collects the datagrams sent to a port, which it shares with other listeners on this device.
class DatagramListener {
public:
    /// Later ones are lost.
    static constexpr std::size_t MaxWaitingDatagrams = 256;

    struct Datagram {
        std::string Sender;
        std::string Payload;
    };

    /// Port 0 takes a free one.
    DatagramListener(const std::string& localAddress, int port);
    ~DatagramListener();

    int Port() const;
    std::vector<Datagram> Take();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Tavelorin
