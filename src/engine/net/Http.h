#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tavelorin {

enum class HttpResult {
    InProgress,
    Success,
    /// No reply: the server is unreachable, untrusted or too slow, or the address is refused.
    ConnectionError,
    /// A reply whose status is not 2xx. Its body can still be read.
    ProtocolError,
    /// A reply that could not be taken in, such as an oversized one.
    DataProcessingError,
};

struct HttpTransfer;

/// One exchange with a server. A routine names it and awaits it; destroying it aborts the transfer.
class HttpRequest {
public:
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const { return Result() != HttpResult::InProgress; }
    bool Failed() const { return IsDone() && Result() != HttpResult::Success; }
    HttpResult Result() const;
    /// 0 when no reply came.
    int Status() const;
    const std::string& Body() const;
    /// Empty on success. A status error's text holds its number; no other holds a number or an address, since callers
    /// look for "404" in it and addresses carry the player's token.
    const std::string& Error() const;

private:
    friend class Http;
    explicit HttpRequest(std::unique_ptr<HttpTransfer> started);

    std::unique_ptr<HttpTransfer> transfer;
};

/// The HTTP client, for the main thread. It never blocks, verifies certificates, follows no redirect and speaks plain
/// HTTP only to this machine. Time-outs cover the whole exchange and count wall-clock seconds.
class Http {
public:
    static constexpr size_t MaxReplyBytes = 4 << 20;

    static HttpRequest Get(std::string_view url, float timeoutSeconds, size_t maxReplyBytes = MaxReplyBytes);
    /// Posts a body of the type "application/json".
    static HttpRequest Post(std::string_view url, std::string_view json, float timeoutSeconds);
    /// Escapes a query value: its bytes percent-encoded, a space as '+'.
    static std::string Escape(std::string_view value);

    /// Trusts the certificates of this file in place of the system's; an empty path goes back to those.
    static void SetCaFile(std::string path);

    /// Moves every transfer on. The engine calls it once a frame.
    static void Pump();
    static int InFlight();
    /// Sleeps until a transfer has work for Pump, at most for the given time.
    static void WaitForActivity(int milliseconds);
    /// Fails what is still in flight and closes every connection. The next request starts the client again.
    static void Shutdown();
};

} // namespace Tavelorin
