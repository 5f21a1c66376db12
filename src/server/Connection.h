/*
 * Carries one HTTP exchange over a plain or TLS socket as a chain of asynchronous steps: a
 * handshake for TLS, reads until the reader has a whole request or refuses it, an answer worked
 * out on a pool thread, one reply, and the close. One timer limits handshake and reading together,
 * rests while the worker runs, and starts afresh for the reply. The handlers hold the connection
 * by shared pointer, so it must already be owned by one when `Start` is called.
 */
#pragma once

#include "server/BufferedServer.h"
#include "server/RequestReader.h"
#include "server/Transport.h"

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace Tavelorin::Server {

using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

// These overloads let the template reach the TCP socket the same way with and without TLS.
inline asio::ip::tcp::socket& Socket(asio::ip::tcp::socket& stream) { return stream; }
inline asio::ip::tcp::socket& Socket(TlsStream& stream) { return stream.next_layer(); }

// Builds a complete reply by hand, for requests that get no answer from `Workers::Answer`.
inline std::string Refused(int status, std::string_view reason, const std::string& error) {
    const std::string body = ErrorBody(error);
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       status, reason, body.size(), body);
}

/// What the connections share: where their requests are answered.
struct Workers {
    Transport::Answer Answer;
    std::unique_ptr<httplib::ThreadPool> Pool;
};

/// One connection, from its first byte to its close. Every step holds the connection alive until the next.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
public:
    // `this->stream` is the member; the bare name would be the parameter, which has already been
    // moved from.
    Connection(Stream stream, Workers& workers)
        : stream(std::move(stream)), workers(workers), deadline(Socket(this->stream).get_executor()) {}

    void Start() {
        Expire(Transport::RequestSeconds);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            stream.async_handshake(TlsStream::server, [self = this->shared_from_this()](std::error_code error) {
                error ? self->Close() : self->Read();
            });
        } else {
            Read();
        }
    }

private:
    void Expire(int seconds) {
        // A new expiry cancels a wait that is still pending; its handler then gets an error and
        // cuts nothing.
        deadline.expires_after(std::chrono::seconds(seconds));
        deadline.async_wait([self = this->shared_from_this()](std::error_code error) {
            if (!error) self->Cut();
        });
    }

    void Cut() {
        std::error_code ignored;
        // Closing makes a pending read or write finish with an error, and its handler then calls
        // `Close`.
        Socket(stream).close(ignored);
    }

    void Close() {
        // The waiting timer holds the connection too, so without this it would stay alive until
        // the deadline.
        deadline.cancel();
        Cut();
    }

    void Read() {
        stream.async_read_some(asio::buffer(chunk),
                               [self = this->shared_from_this()](std::error_code error, size_t size) {
                                   error ? self->Close() : self->Follow(self->reader.Take({self->chunk.data(), size}));
                               });
    }

    void Follow(RequestReader::Progress progress) {
        static constexpr std::string_view GoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
        switch (progress) {
            case RequestReader::Progress::Reading:
                if (!reader.AwaitsGoAhead()) return Read();
                // A client that asked for a go-ahead may hold its body back until this interim
                // reply. The text is static, so it outlives the write.
                return asio::async_write(stream, asio::buffer(GoAhead),
                                         [self = this->shared_from_this()](std::error_code error, size_t) {
                                             error ? self->Close() : self->Read();
                                         });
            case RequestReader::Progress::Whole: return Hand();
            case RequestReader::Progress::LineTooLong:
                return Reply(Refused(431, "Request Header Fields Too Large", "A header line is too long."));
            case RequestReader::Progress::TooManyLines:
                return Reply(Refused(400, "Bad Request", "The request has too many header lines."));
        }
    }

    /// Nothing touches the connection but the worker, until the worker hands its reply back.
    void Hand() {
        // The time spent on the answer counts towards neither limit.
        deadline.cancel();
        workers.Pool->enqueue([self = this->shared_from_this(), peers = Describe()] {
            std::string reply;
            try {
                reply = self->workers.Answer(self->reader.Bytes(), peers);
            } catch (const std::exception&) {
                reply = Refused(500, "Internal Server Error", "The server could not handle the request.");
            }
            // Posting takes the reply back to the socket's executor, so the write and the timer
            // are not started on the pool thread.
            asio::post(Socket(self->stream).get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->Reply(std::move(reply)); });
        });
    }

    void Reply(std::string text) {
        // The buffer only refers to the text, so it has to live in the member until the write
        // ends.
        reply = std::move(text);
        Expire(Transport::ReplySeconds);
        asio::async_write(
            stream, asio::buffer(reply),
            [self = this->shared_from_this()](std::error_code error, size_t) { error ? self->Close() : self->End(); });
    }

    void End() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // The outcome does not matter, as the connection closes either way. The reply's
            // deadline still runs, so a peer that does not finish the shutdown is cut off.
            stream.async_shutdown([self = this->shared_from_this()](std::error_code) { self->Close(); });
        } else {
            std::error_code ignored;
            // Ends the sending side first, which tells the client that the reply is complete.
            stream.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            Close();
        }
    }

    Peers Describe() {
        std::error_code ignored;
        // If the peer has already gone, the lookup yields a default endpoint with port 0 instead
        // of throwing.
        const asio::ip::tcp::endpoint remote = Socket(stream).remote_endpoint(ignored);
        const asio::ip::tcp::endpoint local = Socket(stream).local_endpoint(ignored);
        return {remote.address().to_string(), remote.port(), local.address().to_string(), local.port()};
    }

    Stream stream;
    // Only a reference, so the workers must outlive every connection.
    Workers& workers;
    asio::steady_timer deadline;
    RequestReader reader{Transport::MaxBodyBytes};
    // 16 KiB, reused by each read; the next read starts only after the reader has taken the last
    // piece.
    std::array<char, 16 << 10> chunk;
    std::string reply;
};

} // namespace Tavelorin::Server
