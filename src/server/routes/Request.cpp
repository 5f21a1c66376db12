/*
 * Reads a request's arguments out of one JSON object, whether they came as a body or as a query.
 * The typed readers go through Find, which makes an absent argument null, and each turns null into
 * its own empty value. A value of another type ends in the Refusal that Invalid builds with the
 * argument's name.
 */
#include "server/routes/Request.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <utility>

namespace Tavelorin::Server {
namespace {

Refusal Invalid(const char* name) { return {Status::BadRequest, std::string("Invalid ") + name + "."}; }

} // namespace

// Bytes that are not valid UTF-8 become replacement characters; the library's default handler
// would throw here.
std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Request Request::FromBody(const std::string& body) {
    Request request;
    // Without exceptions, malformed text parses to a discarded value, which is no object and so
    // meets the same refusal as a list or a bare number.
    request.arguments = Json::parse(body, nullptr, false);
    if (!request.arguments.is_object()) throw Invalid("request body");
    return request;
}

Request Request::FromQuery(const std::map<std::string, std::string>& query) {
    Request request;
    request.arguments = query;
    // Query values are all strings, so Number has to parse them, while in a body it refuses a
    // string.
    request.isQuery = true;
    return request;
}

const Json& Request::Find(const char* name) const {
    // Static, because callers get a reference that must outlive this call.
    static const Json missing;
    const auto argument = arguments.find(name);
    return argument == arguments.end() ? missing : *argument;
}

std::string Request::Text(const char* name) const {
    const Json& value = Find(name);
    if (value.is_null()) return {};
    if (!value.is_string()) throw Invalid(name);
    return value.get<std::string>();
}

int64_t Request::Number(const char* name) const {
    const Json& value = Find(name);
    if (value.is_null()) return 0;
    if (isQuery) {
        if (const auto number = ParseInt64(value.get<std::string>())) return *number;
        throw Invalid(name);
    }
    // The library keeps integers above the signed range as unsigned: 9223372036854775808 is an
    // integer to it, yet would turn negative in int64_t. A fraction such as 1.0 is refused too.
    if (!value.is_number_integer() || (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())))
        throw Invalid(name);
    return value.get<int64_t>();
}

int64_t Request::Number(const char* name, int64_t low, int64_t high) const {
    const int64_t number = Number(name);
    // A missing argument counts as 0 here, so it is refused when low is above 0.
    if (number < low || number > high) throw Invalid(name);
    return number;
}

const Json& Request::FindList(const char* name, Json::value_t elementType) const {
    const Json& list = Find(name);
    const auto fits = [=](const Json& element) { return element.type() == elementType; };
    // Null passes, and looping over it yields nothing, so a missing list reads as an empty one.
    if (!list.is_null() && !(list.is_array() && std::all_of(list.begin(), list.end(), fits))) throw Invalid(name);
    return list;
}

std::vector<std::string> Request::Texts(const char* name) const {
    std::vector<std::string> texts;
    for (const Json& text : FindList(name, Json::value_t::string)) texts.push_back(text.get<std::string>());
    return texts;
}

std::vector<Request> Request::Records(const char* name) const {
    std::vector<Request> records;
    for (const Json& record : FindList(name, Json::value_t::object)) {
        // A record keeps isQuery false, so its numbers are read as JSON numbers; its Address and
        // Errand stay empty.
        Json& members = records.emplace_back().arguments;
        for (const auto& [key, value] : record.items()) {
            // Copying is recursive, and a body can nest deeper than the stack goes.
            if (value.is_structured()) throw Invalid(name);
            members[key] = value;
        }
    }
    return records;
}

} // namespace Tavelorin::Server
