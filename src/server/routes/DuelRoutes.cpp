#include "server/Sessions.h"
#include "server/routes/Routes.h"

namespace Tavelorin::Server {
namespace {

/// Nobody is ever paired, so every search ends with the client's own bot.
Json Queue(Backend& backend, const Request& request) {
    RequireCaller(backend, request);
    return {{"matched", false}, {"status", "waiting"}};
}

Json Cancel(Backend& backend, const Request& request) {
    RequireCaller(backend, request);
    return {};
}

} // namespace

void AddDuelRoutes(Router& router) {
    for (const std::string prefix : {"/battle/ranked", "/battle/random"}) {
        router.Post(prefix + "/queue", Queue);
        router.Post(prefix + "/cancel", Cancel);
    }
}

} // namespace Tavelorin::Server
