#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Json.h"

#include <string>
#include <string_view>

namespace Tavelorin::DadaradAdid {

/// The least that any reply of the game server carries; also what the body of a failed request is read as.
struct ServerReply {
    bool success = false;
    std::string error;

    void Fields(JsonFields& field) {
        field("success", success);
        field("error", error);
    }
};

/// Where the game server is, and the request convention that all its clients share.
///
///     HttpRequest request = GameServer::Post("/friends/accept", action);
///     co_await request;
///     if (request.Failed()) SetError(GameServer::ReadError(request));
///     else if (auto reply = ParseJson<BasicResponse>(request.Body())) ...
class GameServer {
public:
    static constexpr std::string_view KeySessionToken = "pmcmnqqfu_hldrjj_tzjwzli_xnaug";
    static constexpr float DefaultTimeoutSeconds = 10;

    /// Scheme and host; a trailing slash is dropped. Until it is set every request fails to connect.
    static void SetBaseUrl(std::string_view url);
    static const std::string& BaseUrl();
    static std::string Url(std::string_view path);

    /// The token that the account service stored, or the empty text. Clients read it afresh for every request.
    static std::string GetSessionToken();

    /// The path begins with "/" and may end in a query, whose values go through Http::Escape.
    static HttpRequest Get(std::string_view path, float timeoutSeconds = DefaultTimeoutSeconds);
    static HttpRequest PostJson(std::string_view path, std::string_view json,
                                float timeoutSeconds = DefaultTimeoutSeconds);

    template <class Record>
    static HttpRequest Post(std::string_view path, const Record& body, float timeoutSeconds = DefaultTimeoutSeconds) {
        return PostJson(path, ToJson(body), timeoutSeconds);
    }

    /// Why a request failed: the `error` of its body, else the transport's text, else the fallback.
    static std::string ReadError(const HttpRequest& request, std::string_view fallback = {});
};

} // namespace Tavelorin::DadaradAdid
