#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tavelorin {

/// Passes TCP between clients and a server on loopback, each chunk late by 150 ms give or take 100, or as its `Link`
/// says, as an uneven link is: what goes one way on one connection keeps its order, and connections overtake each
/// other. Notes the duel picks and board requests that pass on their way to the server, and the strikes that end a
/// round on their way back.
class DelayingProxy {
public:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::milliseconds;

    struct Link {
        Milliseconds Late{150}, Jitter{100};
        /// Now and then the link stalls, in both directions, and what would arrive meanwhile arrives at its end: every
        /// `StallsEvery` give or take a half, for `StallsFor` to three times as long. Never when zero.
        Milliseconds StallsEvery{0}, StallsFor{0};
    };

    /// For the server at this http address.
    explicit DelayingProxy(const std::string& serverUrl) : DelayingProxy(serverUrl, Link()) {}
    DelayingProxy(const std::string& serverUrl, Link link)
        : target(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))), link(link) {
        PlanStalls();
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

    /// The picks as they came from clients, and as they went on to the server, once none is on its way. Those that
    /// found their connection closed are left out.
    std::pair<std::vector<std::string>, std::vector<std::string>> Picks() const {
        std::unique_lock lock(turn);
        settled.wait_for(lock, std::chrono::seconds(30),
                         [this] { return picksIn.size() == picksOut.size() + picksLost.size(); });
        std::vector<std::string> tapped = picksIn;
        for (const std::string& lost : picksLost) tapped.erase(std::ranges::find(tapped, lost));
        return {tapped, picksOut};
    }

    /// When the requests for a board went on to the server, oldest first.
    std::vector<Clock::time_point> BoardRequests() const {
        const std::scoped_lock lock(turn);
        return boardRequests;
    }

    /// When the server first answered a poll on this link with each strike that left no hit points, by its number.
    std::map<int, Clock::time_point> LastStrikes() const {
        const std::scoped_lock lock(turn);
        return lastStrikes;
    }

    /// What arrives from now on is late as this link says, and its stalls begin.
    void Change(Link next) {
        const std::scoped_lock lock(turn);
        link = next;
        std::erase_if(stalls, [now = Clock::now()](const auto& stall) { return stall.first > now; });
        PlanStalls();
    }

    /// How long the link stalled between the two moments.
    Clock::duration StalledBetween(Clock::time_point from, Clock::time_point to) const {
        const std::scoped_lock lock(turn);
        Clock::duration stalled{0};
        for (const auto& [start, end] : stalls) stalled += std::max(std::min(end, to) - std::max(start, from), {});
        return stalled;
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

    /// From now on. The caller holds the turn, or is the constructor.
    void PlanStalls() {
        if (link.StallsEvery <= Milliseconds(0)) return;
        std::mt19937 random(static_cast<unsigned>(link.StallsEvery.count() + link.StallsFor.count()));
        std::uniform_int_distribution<Milliseconds::rep> gap(link.StallsEvery.count() / 2,
                                                             link.StallsEvery.count() * 3 / 2),
            length(link.StallsFor.count(), link.StallsFor.count() * 3);
        // Longer than any journey.
        for (Clock::time_point start = Clock::now(); stalls.size() < 1000;) {
            start += Milliseconds(gap(random));
            stalls.emplace_back(start, start + Milliseconds(length(random)));
            start = stalls.back().second;
        }
    }

    /// Of what arrived at this moment.
    Clock::time_point DeliveryTime(Clock::time_point arrived, std::mt19937& random) const {
        const std::scoped_lock lock(turn);
        std::uniform_int_distribution<Milliseconds::rep> late((link.Late - link.Jitter).count(),
                                                              (link.Late + link.Jitter).count());
        Clock::time_point delivery = arrived + Milliseconds(late(random));
        for (const auto& [start, end] : stalls)
            if (start <= delivery && delivery < end) delivery = end;
        return delivery;
    }

    void Pump(int from, int to, bool towardsServer) {
        std::mt19937 random(static_cast<unsigned>(from * 7919 + to));
        // A reply, which the server sends whole and then closes its connection.
        std::string reply;
        std::optional<Clock::time_point> replied;
        for (char bytes[65536]; !stopping;) {
            pollfd ready{.fd = from, .events = POLLIN};
            if (poll(&ready, 1, 100) <= 0) continue;
            const ssize_t received = recv(from, bytes, sizeof bytes, 0);
            if (received <= 0) break;
            const Clock::time_point arrived = Clock::now();
            std::string chunk(bytes, static_cast<std::size_t>(received));
            // The server answers only for its own address.
            if (const std::size_t host = chunk.find(ownHost); towardsServer && host != std::string::npos)
                chunk.replace(host, ownHost.size(), serverHost);
            if (!towardsServer) {
                reply += chunk;
                replied = replied.value_or(arrived);
            }
            const bool isPick = towardsServer && chunk.find(R"("type":"pick")") != std::string::npos;
            if (isPick) Note(picksIn, chunk);
            std::this_thread::sleep_until(DeliveryTime(arrived, random));
            const bool sent = send(to, chunk.data(), chunk.size(), MSG_NOSIGNAL) >= 0;
            // A request that finds its connection closed never went on; the client sends it again on a new one.
            if (isPick) Note(sent ? picksOut : picksLost, chunk);
            if (sent && towardsServer && chunk.find(R"("type":"board")") != std::string::npos) {
                const std::scoped_lock lock(turn);
                boardRequests.push_back(Clock::now());
            }
            if (!sent) break;
        }
        shutdown(to, SHUT_WR);
        if (replied) NoteLastStrikes(reply, *replied);
    }

    void Note(std::vector<std::string>& picks, const std::string& chunk) {
        const std::scoped_lock lock(turn);
        const std::size_t tile = chunk.find(R"("tileIndex")");
        picks.push_back(tile == std::string::npos ? chunk : chunk.substr(tile));
        settled.notify_all();
    }

    void NoteLastStrikes(const std::string& reply, Clock::time_point at) {
        const std::size_t body = reply.find("\r\n\r\n");
        if (body == std::string::npos) return;
        const nlohmann::json answer = nlohmann::json::parse(reply.substr(body + 4), nullptr, false);
        if (!answer.is_object() || !answer.contains("events")) return;
        const std::scoped_lock lock(turn);
        for (const nlohmann::json& event : answer["events"])
            if (event.value("type", "") == "damage" && event.value("hpAfter", -1) == 0)
                lastStrikes.try_emplace(event.value("seq", 0), at);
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
    /// Told of each pick that comes or goes on.
    mutable std::condition_variable settled;
    Link link;
    /// When the link stalls, from its start or its last change on.
    std::vector<std::pair<Clock::time_point, Clock::time_point>> stalls;
    std::vector<std::string> picksIn, picksOut, picksLost;
    std::vector<Clock::time_point> boardRequests;
    std::map<int, Clock::time_point> lastStrikes;
};

} // namespace Tavelorin
