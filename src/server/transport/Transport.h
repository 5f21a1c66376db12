#pragma once

#include "server/ServerSettings.h"
#include "server/transport/BufferedServer.h"
#include "server/transport/Errand.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavelorin::Server {

/// Takes the server's connections, plain or TLS, reads each request whole and writes its reply, all without waiting:
/// only the answering runs on a small pool of threads, fed by a bounded queue, and TLS on two threads of its own. A
/// request has a deadline from its connection's start to its last byte, and its reply another; a connection that misses
/// one is cut. One request to a connection. One household holds a bounded share of the connections and of the
/// handshakes in progress, and when they are as many as the descriptors allow, or hold too many bytes, the busiest
/// household's most stalled connection gives way, but never one whose request is being answered.
class Transport {
public:
    static constexpr int RequestSeconds = 5;
    static constexpr int ReplySeconds = ServerSettings::DefaultReplySeconds;
    static constexpr size_t MaxBodyBytes = 64 << 10;
    /// Only answering takes a worker, and a request that needs a password's hash waits for it on none. Answers take
    /// their turns at the database one at a time, so a few workers keep it busy; more would only wait there together,
    /// in no order, and a player's request that the queue gives the first free worker would wait behind all of them.
    static constexpr size_t WorkerThreads = 4;

    /// Gives the whole reply, or nothing when the request has been set aside: its errand then answers it later.
    using Answer = std::function<std::optional<std::string>(const std::string& request, const Peers& peers,
                                                            const std::shared_ptr<Errand>& errand)>;

    /// Listens at once. Throws std::runtime_error when it cannot, or cannot load the certificate and its key.
    explicit Transport(const ServerSettings& settings);
    ~Transport();

    int Port() const;
    bool IsTls() const;
    /// How long a stop waits for the replies that it gives to be taken.
    static constexpr int StopSeconds = 2;

    /// Starts taking connections once `prepare` has run, on the transport's own thread.
    void Start(std::function<void()> prepare, Answer answer);
    /// Takes no more connections and answers every request that has come whole before the connections close, within
    /// `StopSeconds`: the answers being worked are given, and the requests that wait for a worker are refused with 503,
    /// as are those that `refuseTheRest` refuses or wakes, such as the ones that wait for a hash or a partner.
    void Stop(const std::function<void()>& refuseTheRest);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Tavelorin::Server
