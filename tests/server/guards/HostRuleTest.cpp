/*
 * Checks which Host headers a server admits, given the host it listens on, its port and its
 * certificate. On loopback it takes the loopback names and any names in its certificate, but only
 * with its own port. Beyond loopback it takes the host it listens on and the certificate's names,
 * with whatever port the client writes.
 */
#include "server/guards/HostRule.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

struct HostCase {
    const char* Host;
    bool Admitted;
};

void ExpectAdmits(const HostRule& rule, std::initializer_list<HostCase> cases) {
    for (const auto& [host, admitted] : cases) EXPECT_EQ(rule.Admits(host), admitted) << "host " << host;
}

TEST(HostRule, OnLoopbackOnlyTheLoopbackNamesWithTheServersOwnPort) {
    // Empty settings mean a server on loopback. A host without a port stands for port 80, so it is
    // refused here and admitted by the rule for port 80 below. The port must be digits alone, and
    // an IPv6 host needs both its brackets.
    ExpectAdmits(HostRule({}, 8470), {{"127.0.0.1:8470", true},
                                      {"localhost:8470", true},
                                      {"LocalHost:8470", true},
                                      {"[::1]:8470", true},
                                      {"127.0.0.1:8471", false},
                                      {"127.0.0.1", false},
                                      {"127.0.0.1:", false},
                                      {"127.0.0.1:+8470", false},
                                      {"127.0.0.1:8470:8470", false},
                                      {"127.0.0.2:8470", false},
                                      {"::1:8470", false},
                                      {"[::1:8470", false},
                                      {"rebound.example.org:8470", false},
                                      {"localhost.:8470", false},
                                      {"", false}});
    ExpectAdmits(HostRule({.Host = "::1"}, 80), {{"[::1]", true}, {"[::1]:80", true}, {"[::1]:81", false}});
}

TEST(HostRule, BeyondLoopbackTheListenedHostAndTheCertificatesNamesWithAnyPort) {
    // The wildcard stands for exactly one label: eu.play.example.org fits it,
    // a.eu.play.example.org does not.
    const TestCertificate certificate("DNS:game.example.org,DNS:*.play.example.org,IP:192.0.2.7");
    const ServerSettings settings{.Host = "0.0.0.0", .CertificateFile = certificate.File};
    ExpectAdmits(HostRule(settings, 8470), {{"game.example.org", true},
                                            {"GAME.example.org:443", true},
                                            {"eu.play.example.org:8470", true},
                                            {"192.0.2.7:8470", true},
                                            {"a.eu.play.example.org", false},
                                            {"example.org", false},
                                            {"0.0.0.0:8470", false},
                                            {"127.0.0.1:8470", false},
                                            {"localhost:8470", false},
                                            {"game.example.org:x", false}});
    ExpectAdmits(HostRule({.Host = "192.0.2.9", .CertificateFile = certificate.File}, 8470),
                 {{"192.0.2.9:9000", true}, {"game.example.org:9000", true}, {"192.0.2.8:9000", false}});
    // A certificate for a name of its own does not open a server on loopback to other ports.
    ExpectAdmits(HostRule({.CertificateFile = certificate.File}, 8470),
                 {{"game.example.org:8470", true}, {"game.example.org:9000", false}, {"localhost:8470", true}});
}

} // namespace
} // namespace Tavelorin::Server
