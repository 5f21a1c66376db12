#pragma once

#include "server/Backend.h"
#include "server/routes/Request.h"

#include <functional>

namespace Tavelorin::Server {

/// Where a family of routes signs up. Handlers run one at a time, each in a transaction of its own.
class Router {
public:
    /// Returns the fields that the reply carries beside `success` and `error`, or throws a Refusal.
    using Handler = std::function<Json(Backend&, const Request&)>;
    /// Returns a whole HTML page.
    using PageHandler = std::function<std::string(Backend&)>;

    virtual void Get(const std::string& path, Handler handler) = 0;
    virtual void Post(const std::string& path, Handler handler) = 0;
    virtual void Page(const std::string& path, PageHandler handler) = 0;

protected:
    ~Router() = default;
};

void AddAccountRoutes(Router& router);
void AddFriendRoutes(Router& router);
void AddChatRoutes(Router& router);
void AddContentRoutes(Router& router);
void AddDuelRoutes(Router& router);

} // namespace Tavelorin::Server
