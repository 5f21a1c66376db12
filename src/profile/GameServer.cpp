/*
 * Joins request paths to one process-wide base and hands them to Http, so the base has to be set
 * before the first request. A caller awaits the returned request and, if it failed, passes it to
 * ReadError for a text to show.
 */
#include "profile/GameServer.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tavelorin::DadaradAdid {
namespace {

std::string baseUrl;

} // namespace

// Drops every slash at the end, so "host//" becomes "host" and a path that begins with "/" joins
// with exactly one.
void GameServer::SetBaseUrl(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    baseUrl = url;
}

const std::string& GameServer::BaseUrl() { return baseUrl; }

std::string GameServer::Url(std::string_view path) { return baseUrl + std::string(path); }

std::string GameServer::GetSessionToken() { return Preferences::GetString(KeySessionToken); }

HttpRequest GameServer::Get(std::string_view path, float timeoutSeconds) {
    return Http::Get(Url(path), timeoutSeconds);
}

HttpRequest GameServer::PostJson(std::string_view path, std::string_view json, float timeoutSeconds) {
    return Http::Post(Url(path), json, timeoutSeconds);
}

std::string GameServer::ReadError(const HttpRequest& request, std::string_view fallback) {
    const auto reply = ParseJson<ServerReply>(request.Body());
    // A body that does not parse, or whose error is blank, says nothing useful, so the transport's
    // text is tried next.
    if (reply && !IsBlank(reply->error)) return reply->error;
    return request.Error().empty() ? std::string(fallback) : request.Error();
}

} // namespace Tavelorin::DadaradAdid
