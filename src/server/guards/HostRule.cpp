/*
 * Decides whether a request's `Host` names this server. The constructor settles once what the
 * server may be called: its listen host, whether that is loopback, and the certificate read from
 * disk. `Admits` cuts the header into name and port, has `Names` compare the name with those
 * sources, and on loopback also wants the server's own port.
 */
#include "server/guards/HostRule.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Tavelorin::Server {
namespace {

constexpr std::array LoopbackNames = {"127.0.0.1", "localhost", "::1"};

struct X509Deleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

/// The port that follows a `Host`'s name, or `absent` when it names none. None when it is malformed.
std::optional<int> PortAfterName(std::string_view rest, int absent) {
    if (rest.empty()) return absent;
    rest.remove_prefix(1);
    if (rest.empty() || !std::ranges::all_of(rest, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    return ParseInt(rest);
}

/// 0.0.0.0 or ::, which stands for every address of the machine and names none; some browsers take it for loopback.
bool IsAnyAddress(const std::string& host) {
    std::array<unsigned char, sizeof(in6_addr)> address{};
    // An IPv4 address fills four bytes and leaves the other twelve at zero, so one test serves
    // both families.
    const bool parsed =
        inet_pton(AF_INET, host.c_str(), address.data()) == 1 || inet_pton(AF_INET6, host.c_str(), address.data()) == 1;
    return parsed && std::ranges::all_of(address, [](unsigned char byte) { return byte == 0; });
}

} // namespace

struct HostRule::Certificate {
    std::unique_ptr<X509, X509Deleter> Leaf;
};

bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

HostRule::HostRule(const ServerSettings& settings, int port)
    : listenHost(IsAnyAddress(settings.Host) ? "" : settings.Host), onLoopback(IsLoopback(settings.Host)), port(port),
      defaultPort(settings.CertificateFile.empty() ? 80 : 443) {
    if (settings.CertificateFile.empty()) return;
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(settings.CertificateFile.c_str(), "r"),
                                                             &std::fclose);
    certificate = std::make_unique<Certificate>();
    if (file) certificate->Leaf.reset(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    // `Leaf` is null both when the file did not open and when no certificate could be read from
    // it.
    if (!certificate->Leaf) throw std::runtime_error("cannot read the certificate");
}

// Defined here, where `Certificate` is complete, as `unique_ptr` needs in order to delete it.
HostRule::~HostRule() = default;

bool HostRule::Admits(std::string_view host) const {
    // An address of IPv6 stands in brackets, before its port.
    const size_t nameEnd = host.starts_with('[') ? host.find(']') + 1 : host.find(':');
    // Zero for a blank name, as in `:80`, and for a bracket never closed, since npos plus one
    // wraps to zero.
    if (nameEnd == 0) return false;
    std::string_view name = host.substr(0, nameEnd);
    // Without a port `nameEnd` is npos, and `substr` would throw on a start past the end.
    const std::optional<int> named = PortAfterName(host.substr(std::min(nameEnd, host.size())), defaultPort);
    if (name.starts_with('[')) name = name.substr(1, name.size() - 2);
    // On loopback without TLS at port 8080, `localhost:8080` passes, but a bare `localhost` means
    // port 80 and fails.
    return named && !name.empty() && Names(name) && (!onLoopback || *named == port);
}

bool HostRule::Names(std::string_view name) const {
    if (!listenHost.empty() && EqualsIgnoringCase(name, listenHost)) return true;
    if (onLoopback &&
        std::ranges::any_of(LoopbackNames, [&](const char* own) { return EqualsIgnoringCase(name, own); }))
        return true;
    if (!certificate) return false;
    const std::string text(name);
    std::array<unsigned char, sizeof(in6_addr)> address{};
    const bool isAddress =
        inet_pton(AF_INET, text.c_str(), address.data()) == 1 || inet_pton(AF_INET6, text.c_str(), address.data()) == 1;
    X509* leaf = certificate->Leaf.get();
    // A certificate lists addresses and DNS names separately, so each has its own check. Both give
    // a negative number on an error, so only 1 is a match.
    return isAddress
               ? X509_check_ip_asc(leaf, text.c_str(), 0) == 1
               : X509_check_host(leaf, text.data(), text.size(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1;
}

} // namespace Tavelorin::Server
