/*
 * Starts the server from the command line and keeps it up until SIGINT or SIGTERM. CLI11 writes
 * most options straight into one ServerSettings, while the listen address and the data folder pass
 * through local strings that are taken apart or resolved after the parsing. That later work runs
 * in one try block, which turns an exception into a line on stderr and exit code 1. The server
 * lives just as long as the wait for a signal.
 */
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "server/StandInServer.h"
#include "server/guards/TrustedProxies.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <fmt/core.h>
#include <sys/resource.h>

using namespace Tavelorin;
using namespace Tavelorin::Server;

namespace {

constexpr int MaxPort = 65535;

void ReadListenAddress(std::string_view address, ServerSettings& settings) {
    const size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps to 0, so substr stays in range and takes the whole text; the
    // check below then refuses it. A port that is no number becomes -1 and fails the same check.
    settings.Port = ParseInt(address.substr(colon + 1)).value_or(-1);
    if (colon == 0 || colon == address.npos || settings.Port < 0 || settings.Port > MaxPort)
        throw std::runtime_error("--listen takes HOST:PORT");

    const std::string_view host = address.substr(0, colon);
    // The last colon parts host from port, so [::1]:8470 gives port 8470 and the host [::1], which
    // is stored as ::1.
    settings.Host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

/// Each connection holds a descriptor, and the usual soft limit of 1,024 is far below what a server may hold. Raising
/// it to the hard limit needs no privilege.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(const ServerSettings& settings) {
    // Blocked before the server's threads start, so that they inherit it and only the wait below sees a signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const StandInServer server(settings, StandInServer::Opening::BeforeThePort);
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or a file is held in a buffer, so without the flush a program waiting for
    // this line might not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    ServerSettings settings;
    std::string listen = "127.0.0.1:8470";
    std::string dataFolder = "tavelorin-server-data";

    CLI::App options("A game server for several players of Tavelorin, who start the game with --server-url.");
    options.set_version_flag("--version", VersionLine());
    options.add_option("--listen", listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.add_option("--data-dir", dataFolder, "Folder of the database and the published content")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_option("--cert", settings.CertificateFile, "TLS certificate chain (PEM); required beyond loopback")
        ->type_name("FILE");
    options.add_option("--key", settings.KeyFile, "The certificate's private key (PEM)")->type_name("FILE");
    options.add_option("--world-address", settings.WorldHost, "Host of the shared world, published to clients");
    options.add_option("--world-port", settings.WorldPort, "Its port")->check(CLI::Range(0, MaxPort));
    options
        .add_option("--trusted-proxy", settings.TrustedProxies,
                    "A reverse proxy whose X-Forwarded-For names the client; repeatable")
        ->type_name("ADDRESS[/BITS]");
    // The macro itself returns from main on a bad option, and also after --help or --version, so
    // nothing below runs then.
    CLI11_PARSE(options, argc, argv);

    try {
        ReadListenAddress(listen, settings);
        // Before any file of the folder is touched.
        static_cast<void>(TrustedProxies(settings.TrustedProxies));
        settings.DataFolder = std::filesystem::absolute(dataFolder);
        // A value of 0 or -5 becomes 1 second, and text that is no number gives the default.
        if (const char* reply = std::getenv("TAVELORIN_SERVER_REPLY_SECONDS"))
            settings.ReplySeconds = std::max(1, ParseInt(reply).value_or(ServerSettings::DefaultReplySeconds));
        RaiseDescriptorLimit();
        ServeUntilStopped(settings);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tavelorin-server: {}\n", failure.what());
        return 1;
    }
}
