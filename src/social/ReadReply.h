#pragma once

#include "engine/core/Strings.h"
#include "profile/GameServer.h"

namespace Tavelorin::DadaradAdid {

/// The reply of a finished request. However it failed, `success` is false and `error` holds a text for the player:
/// the server's when there is one, else the transport's, else `failedText`, or `invalidText` for a reply that came.
template <class Reply>
Reply ReadReply(const HttpRequest& request, std::string_view failedText, std::string_view invalidText) {
    Reply reply;
    if (request.Failed()) {
        reply.error = GameServer::ReadError(request, failedText);
        return reply;
    }
    if (auto parsed = ParseJson<Reply>(request.Body())) reply = std::move(*parsed);
    reply.error = reply.success ? "" : OrElse(reply.error, invalidText);
    return reply;
}

} // namespace Tavelorin::DadaradAdid
