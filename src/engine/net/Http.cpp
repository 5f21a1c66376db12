/*
 * Runs HTTP transfers side by side on one curl multi handle, without threads or locks. Start
 * checks the address, sets up a handle and lists the transfer as running; Pump drives curl and
 * passes what has ended to Finish, which records the outcome and releases the handle. A refused
 * address yields a transfer that is already done and has no handle. A request owns its transfer,
 * while curl and the client hold plain pointers to it, so a transfer must leave both before it is
 * destroyed.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <optional>
#include <vector>

namespace Tavelorin {
namespace {

// Makes a C library's free function part of the pointer's type, so the pointer has no deleter to
// store.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace

struct HttpTransfer {
    HttpResult Result = HttpResult::InProgress;
    int Status = 0;
    std::string Body;
    std::string Error;
    size_t MaxBodyBytes = Http::MaxReplyBytes;
    /// Set while the transfer is in flight.
    CURL* Handle = nullptr;

    ~HttpTransfer();
};

namespace {

/// Made with the first request: setting up TLS is too slow for the path to the first frame.
struct Client {
    // Comes first so that curl is set up before the handles below are made and cleaned up after
    // they are gone.
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    } Curl;
    Owned<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
    // An empty "Expect:" stops curl from adding that header and waiting for the server's go-ahead
    // before a larger body. Curl does not copy the list, so it has to outlive the transfers that
    // use it.
    Owned<curl_slist, curl_slist_free_all> JsonHeaders{
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:")};
    std::vector<HttpTransfer*> Running;

    // Requests may outlive the client, so each is marked as failed and loses its handle. Fail
    // takes the transfer out of Running, which ends the loop.
    ~Client() {
        while (!Running.empty()) Fail(*Running.back(), HttpResult::ConnectionError, "The request was cancelled.");
    }

    // The handle must leave the multi handle before it is cleaned up. Clearing it tells the
    // transfer's destructor that nothing is left to release.
    void Release(HttpTransfer& transfer) {
        curl_multi_remove_handle(Multi.get(), transfer.Handle);
        curl_easy_cleanup(transfer.Handle);
        transfer.Handle = nullptr;
        std::erase(Running, &transfer);
    }

    void Fail(HttpTransfer& transfer, HttpResult result, const char* error) {
        Release(transfer);
        transfer.Result = result;
        transfer.Error = error;
        transfer.Body.clear();
    }
};

std::optional<Client> client;
// Kept outside the client, so it survives Shutdown. It is read when a request starts; those in
// flight keep what they began with.
std::string caFile;

// Empty for a part that the address lacks. Curl allocates the text, and the owner frees it after
// the result has been copied.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const Owned<char, curl_free> owner(text);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

size_t Receive(char* data, size_t, size_t size, void* target) {
    auto& transfer = *static_cast<HttpTransfer*>(target);
    // The body never exceeds its limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a piece of 3 is refused. Returning less than was offered makes curl stop with a
    // write error, which Finish reports as an oversized reply.
    if (size > transfer.MaxBodyBytes - transfer.Body.size()) return 0;
    transfer.Body.append(data, size);
    return size;
}

// No json means a GET; an empty one still means a POST, with an empty body.
std::unique_ptr<HttpTransfer> Start(std::string_view address, std::optional<std::string_view> json, float timeout,
                                    size_t maxReplyBytes) {
    if (!client) client.emplace();
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->MaxBodyBytes = maxReplyBytes;

    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    const bool wellFormed = curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) == CURLUE_OK;
    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(PartOf(url.get(), CURLUPART_HOST));
    if (!wellFormed || !(scheme == "https" || (scheme == "http" && loopback))) {
        transfer->Result = HttpResult::ConnectionError;
        transfer->Error = "The server's address is not a secure web address.";
        return transfer;
    }

    CURL* handle = transfer->Handle = curl_easy_init();
    // Taken from the parsed address, so curl fetches the very address that was checked. It copies
    // the string, so a temporary will do.
    curl_easy_setopt(handle, CURLOPT_URL, PartOf(url.get(), CURLUPART_URL).c_str());
    // Curl takes 0 as no time limit, so a time-out that rounds down to 0 becomes 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, aborting a transfer waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // Keeps a proxy set in the environment out of requests to this machine.
    if (loopback) curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    if (!caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
        // Drops the default certificate directory, which would otherwise be trusted beside the
        // file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    if (json) {
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, client->JsonHeaders.get());
        // The size must be set before the body is copied, or curl would look for a closing null,
        // which a string view need not have.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(json->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, json->empty() ? "" : json->data());
    }
    curl_multi_add_handle(client->Multi.get(), handle);
    client->Running.push_back(transfer.get());
    return transfer;
}

const char* DescribeConnectionError(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "The request timed out.";
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot find the server.";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to the server.";
        case CURLE_PEER_FAILED_VERIFICATION: return "The server's certificate is not trusted.";
        case CURLE_SSL_CACERT_BADFILE: return "The trusted certificates cannot be read.";
        case CURLE_SSL_CONNECT_ERROR: return "Cannot make a secure connection to the server.";
        default: return "The connection to the server failed.";
    }
}

void Finish(HttpTransfer& transfer, CURLcode code) {
    if (code == CURLE_WRITE_ERROR)
        return client->Fail(transfer, HttpResult::DataProcessingError, "The server's reply is too large.");
    if (code != CURLE_OK) return client->Fail(transfer, HttpResult::ConnectionError, DescribeConnectionError(code));

    long status = 0;
    // Must be read before Release, which frees the handle.
    curl_easy_getinfo(transfer.Handle, CURLINFO_RESPONSE_CODE, &status);
    client->Release(transfer);
    transfer.Status = static_cast<int>(status);
    // Whole division keeps the first digit: 204 gives 2 and succeeds, 301 gives 3 and does not.
    transfer.Result = status / 100 == 2 ? HttpResult::Success : HttpResult::ProtocolError;
    if (transfer.Result != HttpResult::Success) transfer.Error = fmt::format("HTTP error {}", status);
}

} // namespace

HttpTransfer::~HttpTransfer() {
    if (Handle) client->Release(*this);
}

HttpRequest::HttpRequest(std::unique_ptr<HttpTransfer> started) : transfer(std::move(started)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
// Assigning over a request that is in flight aborts it, as its old transfer is destroyed.
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

// A request that has been moved from has no transfer, so this and the getters below must not be
// called on it.
HttpResult HttpRequest::Result() const { return transfer->Result; }
int HttpRequest::Status() const { return transfer->Status; }
const std::string& HttpRequest::Body() const { return transfer->Body; }
const std::string& HttpRequest::Error() const { return transfer->Error; }

HttpRequest Http::Get(std::string_view url, float timeoutSeconds, size_t maxReplyBytes) {
    return HttpRequest(Start(url, std::nullopt, timeoutSeconds, maxReplyBytes));
}

HttpRequest Http::Post(std::string_view url, std::string_view json, float timeoutSeconds) {
    return HttpRequest(Start(url, json, timeoutSeconds, MaxReplyBytes));
}

// Works byte by byte, so a letter beyond ASCII becomes several codes: "a b&é" in UTF-8 gives
// "a+b%26%C3%A9".
std::string Http::Escape(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        if (plain)
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

void Http::SetCaFile(std::string path) { caFile = std::move(path); }

void Http::Pump() {
    if (InFlight() == 0) return;
    int remaining = 0;
    curl_multi_perform(client->Multi.get(), &remaining);
    // The message's fields are read before Finish runs, because releasing the handle invalidates
    // the message. The search finds its transfer since Start and Release keep Running in step with
    // the multi handle.
    while (const CURLMsg* message = curl_multi_info_read(client->Multi.get(), &remaining))
        Finish(**std::ranges::find(client->Running, message->easy_handle, &HttpTransfer::Handle), message->data.result);
}

int Http::InFlight() { return client ? static_cast<int>(client->Running.size()) : 0; }

void Http::WaitForActivity(int milliseconds) {
    if (InFlight() > 0) curl_multi_poll(client->Multi.get(), nullptr, 0, milliseconds, nullptr);
}

void Http::Shutdown() { client.reset(); }

} // namespace Tavelorin
