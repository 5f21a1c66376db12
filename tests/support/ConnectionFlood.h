#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include <enet/enet.h>

namespace Tavelorin {

/// One machine that tries to take every place of a listener on this machine: it calls from `from` (127.0.0.2 passes
/// for another machine), `atOnce` calls at a time as a listener lets them, calls again whenever one is given up, and
/// holds every connection that it gets with ENet's own pings. It runs on a thread of its own until it is destroyed,
/// and then falls silent without a word.
class ConnectionFlood {
public:
    ConnectionFlood(std::uint16_t port, const char* from, int connections, int atOnce)
        : thread([=, this](const std::stop_token& stop) { Run(stop, port, from, connections, atOnce); }) {}

    /// The connections that it holds now.
    int Held() const { return held; }

private:
    void Run(const std::stop_token& stop, std::uint16_t port, const char* from, int connections, int atOnce) {
        ENetAddress local{0, 0};
        inet_pton(AF_INET, from, &local.host);
        const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host(
            enet_host_create(&local, static_cast<std::size_t>(connections), 1, 0, 0), enet_host_destroy);
        if (!host) return;
        const ENetAddress listener{htonl(INADDR_LOOPBACK), port};
        for (int calling = 0; !stop.stop_requested();) {
            for (; calling < atOnce && held + calling < connections; ++calling)
                enet_host_connect(host.get(), &listener, 1, 0);
            ENetEvent event;
            for (int result = enet_host_service(host.get(), &event, 5); result > 0;
                 result = enet_host_check_events(host.get(), &event)) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    --calling, ++held;
                    event.peer->data = this;
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    // A connection that it held was ended, or a call went unanswered for too long.
                    if (event.peer->data)
                        --held;
                    else
                        --calling;
                    event.peer->data = nullptr;
                } else if (event.packet) {
                    enet_packet_destroy(event.packet);
                }
            }
        }
    }

    std::atomic<int> held = 0;
    std::jthread thread;
};

} // namespace Tavelorin
