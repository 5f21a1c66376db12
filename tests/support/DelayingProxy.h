#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <poll.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tavelorin {

/// Passes TCP between clients and a server on loopback, each chunk late by 150 ms give or take 100, as an uneven link
/// is: what goes one way on one connection keeps its order, and connections overtake each other. Notes the duel picks
/// that pass on their way to the server.
class DelayingProxy {
public:
    /// For the server at this http address.
    explicit DelayingProxy(const std::string& serverUrl)
        : target(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))) {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 64);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        ownHost = "Host: " + Url.substr(Url.find("//") + 2) + "\r\n";
        serverHost = "Host: 127.0.0.1:" + std::to_string(target) + "\r\n";
        accepter = std::thread([this] { Accept(); });
    }
    DelayingProxy(const DelayingProxy&) = delete;
    ~DelayingProxy() {
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        accepter.join();
        for (std::thread& pump : pumps) pump.join();
        for (const int handle : handles) close(handle);
        close(listener);
    }

    /// The picks as they came from clients, and as they went on to the server. Those that found their connection
    /// closed are left out.
    std::pair<std::vector<std::string>, std::vector<std::string>> Picks() const {
        const std::scoped_lock lock(turn);
        std::vector<std::string> tapped = picksIn;
        for (const std::string& lost : picksLost) tapped.erase(std::ranges::find(tapped, lost));
        return {tapped, picksOut};
    }

    std::string Url;

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void Accept() {
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = Loopback(target);
            connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            handles.insert(handles.end(), {client, server});
            pumps.emplace_back([=, this] { Pump(client, server, true); });
            pumps.emplace_back([=, this] { Pump(server, client, false); });
        }
    }

    void Pump(int from, int to, bool towardsServer) {
        std::mt19937 random(static_cast<unsigned>(from * 7919 + to));
        std::uniform_int_distribution<int> late(50, 250);
        for (char bytes[65536]; !stopping;) {
            pollfd ready{.fd = from, .events = POLLIN};
            if (poll(&ready, 1, 100) <= 0) continue;
            const ssize_t received = recv(from, bytes, sizeof bytes, 0);
            if (received <= 0) break;
            std::string chunk(bytes, static_cast<std::size_t>(received));
            // The server answers only for its own address.
            if (const std::size_t host = chunk.find(ownHost); towardsServer && host != std::string::npos)
                chunk.replace(host, ownHost.size(), serverHost);
            const bool isPick = towardsServer && chunk.find(R"("type":"pick")") != std::string::npos;
            if (isPick) Note(picksIn, chunk);
            std::this_thread::sleep_for(std::chrono::milliseconds(late(random)));
            const bool sent = send(to, chunk.data(), chunk.size(), MSG_NOSIGNAL) >= 0;
            // A request that finds its connection closed never went on; the client sends it again on a new one.
            if (isPick) Note(sent ? picksOut : picksLost, chunk);
            if (!sent) break;
        }
        shutdown(to, SHUT_WR);
    }

    void Note(std::vector<std::string>& picks, const std::string& chunk) {
        const std::scoped_lock lock(turn);
        const std::size_t tile = chunk.find(R"("tileIndex")");
        picks.push_back(tile == std::string::npos ? chunk : chunk.substr(tile));
    }

    const int target;
    std::string ownHost, serverHost;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::atomic<bool> stopping = false;
    std::thread accepter;
    /// Only the accepting thread changes these before the end.
    std::vector<std::thread> pumps;
    std::vector<int> handles;
    mutable std::mutex turn;
    std::vector<std::string> picksIn, picksOut, picksLost;
};

} // namespace Tavelorin
