#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavelorin::Server {

using Json = nlohmann::json;

class Errand;

std::string ToText(const Json& json);

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Conflict = 409,
    TooManyRequests = 429,
    NotImplemented = 501,
    ServiceUnavailable = 503,
};

/// Thrown by a route to turn a request down: what it changed is undone, and the text goes to the player as `error`.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& error) : std::runtime_error(error), Code(status) {}

    Status Code;
};

/// The arguments of a request: the members of a POST's body or the values of a GET's query.
/// A missing one reads as empty or 0; one of the wrong type is refused.
class Request {
public:
    static Request FromBody(const std::string& body);
    static Request FromQuery(const std::map<std::string, std::string>& query);

    std::string Text(const char* name) const;
    int64_t Number(const char* name) const;
    /// Refuses a number outside low..high.
    int64_t Number(const char* name, int64_t low, int64_t high) const;
    std::vector<std::string> Texts(const char* name) const;
    /// A list of flat objects, each to be read like a request.
    std::vector<Request> Records(const char* name) const;

    /// The peer's address, as the transport saw it.
    std::string Address;
    /// The request on its way to its reply, which a route may hold back; none for one that no connection carries.
    std::shared_ptr<Server::Errand> Errand;

private:
    const Json& Find(const char* name) const;
    const Json& FindList(const char* name, Json::value_t elementType) const;

    Json arguments;
    bool isQuery = false;
};

} // namespace Tavelorin::Server
