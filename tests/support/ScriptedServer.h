#pragma once

#include "drive/TempFolder.h"
#include "engine/net/Http.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavelorin {

/// A fresh self-signed certificate, as PEM files, for the names of its subjectAltName.
struct TestCertificate {
    explicit TestCertificate(const std::string& names = "IP:127.0.0.1");

    TempFolder Folder;
    std::string File = Folder.Path() / "certificate.pem";
    std::string KeyFile = Folder.Path() / "key.pem";
};

/// A real HTTP server on a free loopback port that answers what the test tells it to, and 404 to everything else.
class ScriptedServer {
public:
    struct Received {
        /// The path with its query, as sent.
        std::string Target;
        std::string ContentType;
        std::string Body;
    };

    explicit ScriptedServer(const TestCertificate* certificate = nullptr);
    ~ScriptedServer();

    std::string Url() const;
    /// Every later GET or POST of the path, whatever its query, gets this reply.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Requests of the path get no reply while the server lives.
    void Stall(const std::string& path);
    /// The requests of the path so far, oldest first.
    std::vector<Received> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Runs the HTTP client, without the engine, until the request is done.
HttpRequest Completed(HttpRequest request);

} // namespace Tavelorin
