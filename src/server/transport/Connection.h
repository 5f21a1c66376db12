#pragma once

#include "server/guards/AddressGroup.h"
#include "server/guards/ConnectionBook.h"
#include "server/guards/TrustedProxies.h"
#include "server/transport/BufferedServer.h"
#include "server/transport/Errand.h"
#include "server/transport/RequestReader.h"
#include "server/transport/Transport.h"
#include "server/transport/WorkQueue.h"

#include <asio/dispatch.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <sys/socket.h>
#include <variant>

namespace Tavelorin::Server {

using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

inline asio::ip::tcp::socket& Socket(asio::ip::tcp::socket& stream) { return stream; }
inline asio::ip::tcp::socket& Socket(TlsStream& stream) { return stream.next_layer(); }

inline std::string Refused(int status, std::string_view reason, const std::string& error) {
    const std::string body = ErrorBody(error);
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       status, reason, body.size(), body);
}

/// What the connections share: where their requests are answered, the book of them all, and the proxies whose word
/// on a client's address they take.
struct Workers {
    Transport::Answer Answer;
    std::unique_ptr<WorkQueue> Queue;
    ConnectionBook Book;
    TrustedProxies Proxies;
    int ReplySeconds = Transport::ReplySeconds;
};

/// One connection, from its first byte to its close. Every step holds the connection alive until the next. It lives on
/// its socket's executor, one thread at a time, but for the worker that answers it, which touches nothing of it but its
/// request.
template <class Stream>
class Connection final : public Errand, public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, Workers& workers)
        : stream(std::move(stream)), workers(workers), deadline(Socket(this->stream).get_executor()),
          peers(Describe()) {
        Group = AddressGroup(peers.RemoteIp);
    }

    /// Closes at once when there is no room for it: the server holds `limit` connections at most.
    void Start(size_t limit) {
        asio::dispatch(Socket(stream).get_executor(), [self = this->shared_from_this(), limit] { self->Enter(limit); });
    }

    void Resume() override {
        // Its place in the queue was counted when it first came, and its hash since.
        if (!workers.Queue->Push(Group, 0, Work(false), false)) Post(Unavailable());
    }

    void Refuse(int status, std::string_view reason, const std::string& error) override {
        Post(Refused(status, reason, error));
    }

    void Hold(std::chrono::steady_clock::time_point bound) override {
        holding = Holding::Held;
        // The timer is the connection's, and the connection lives on its own executor.
        asio::post(Socket(stream).get_executor(), [self = this->shared_from_this(), bound] {
            if (!self->IsHeld()) return;
            self->deadline.expires_at(bound);
            self->deadline.async_wait([self](std::error_code error) {
                if (!error) self->Wake();
            });
        });
    }

private:
    static constexpr bool IsTls = std::is_same_v<Stream, TlsStream>;
    /// A plain connection is read only once it has bytes, into one chunk that they all share, so that an idle one
    /// holds no buffer. TLS reads through the stream, which needs a buffer of its own while it waits.
    static constexpr size_t ChunkBytes = 16 << 10;
    static constexpr size_t TlsChunkBytes = 4 << 10;

    static std::array<char, ChunkBytes>& SharedChunk() {
        thread_local std::array<char, ChunkBytes> chunk;
        return chunk;
    }

    void Enter(size_t limit) {
        // The book may cut it from any connection's thread.
        const auto cut = [weak = this->weak_from_this(), executor = Socket(stream).get_executor()] {
            asio::dispatch(executor, [weak] {
                if (const auto self = weak.lock()) self->Close();
            });
        };
        fromProxy = workers.Proxies.Trusts(peers.RemoteIp);
        const std::optional<ConnectionBook::Id> entered = workers.Book.Admit(Group, limit, cut, IsTls, fromProxy);
        if (!entered) return Close();
        id = *entered;
        Expire(Transport::RequestSeconds);
        if constexpr (IsTls) {
            stream.async_handshake(TlsStream::server, [self = this->shared_from_this()](std::error_code error) {
                self->workers.Book.EndHandshake(self->id);
                error ? self->Close() : self->Read();
            });
        } else {
            std::error_code ignored;
            stream.non_blocking(true, ignored);
            Read();
        }
    }

    /// Answers on a worker. A fresh request whose client has gone is dropped unworked, and one that has waited past its
    /// deadline is refused, since its client would wait no longer. One that comes back with its hash has been held to
    /// its deadline before the hash, and is answered whether or not its client is still there, so that the password
    /// worked out for it is judged and a wrong one counted: only its reply is dropped. So is one that comes back from a
    /// hold, so that the route sees its client go.
    WorkQueue::Job Work(bool fresh) {
        const auto self = this->shared_from_this();
        const auto run = [self, fresh] {
            if (fresh && self->IsGone()) return;
            if (fresh && std::chrono::steady_clock::now() > self->Deadline)
                return self->Post(Refused(503, "Service Unavailable", BusyText));
            const bool wasHeld = self->WasHeld();
            std::optional<std::string> reply;
            try {
                reply = self->workers.Answer(self->reader.Bytes(), self->peers, self);
            } catch (const std::exception&) {
                reply = Refused(500, "Internal Server Error", "The server could not handle the request.");
            }
            // A route that held the request gave no reply, and gives it when the request is answered again.
            if (reply && (wasHeld || self->holding == Holding::Never)) self->Post(std::move(*reply));
        };
        // Given up for another household's request, or at the stop.
        return {.Run = run, .Refuse = [self] { self->Post(self->Unavailable()); }};
    }

    /// For a request that the queue did not take: it is full, or the server stops.
    std::string Unavailable() const {
        return Refused(503, "Service Unavailable", workers.Queue->IsStopped() ? StoppingText : BusyText);
    }

    void Expire(int seconds) {
        deadline.expires_after(std::chrono::seconds(seconds));
        deadline.async_wait([self = this->shared_from_this()](std::error_code error) {
            if (!error) self->Close();
        });
    }

    void Close() {
        if (gone.exchange(true)) return;
        deadline.cancel();
        std::error_code ignored;
        Socket(stream).close(ignored);
        workers.Book.Remove(id);
        // Its route learns at once that nobody waits for the held answer.
        Wake();
    }

    void Read() {
        if constexpr (IsTls) {
            stream.async_read_some(asio::buffer(tlsChunk),
                                   [self = this->shared_from_this()](std::error_code error, size_t size) {
                                       error ? self->Close() : self->Take({self->tlsChunk.data(), size});
                                   });
        } else {
            stream.async_wait(asio::socket_base::wait_read, [self = this->shared_from_this()](std::error_code error) {
                if (error) return self->Close();
                std::array<char, ChunkBytes>& chunk = SharedChunk();
                const size_t size = self->stream.read_some(asio::buffer(chunk), error);
                if (error == asio::error::would_block || error == asio::error::try_again) return self->Read();
                error ? self->Close() : self->Take({chunk.data(), size});
            });
        }
    }

    void Take(std::string_view bytes) {
        const RequestReader::Progress progress = reader.Take(bytes);
        workers.Book.Hold(id, reader.Bytes().size());
        // It may have held the most of all while they held too much.
        if (!gone) Follow(progress);
    }

    void Follow(RequestReader::Progress progress) {
        static constexpr std::string_view GoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
        switch (progress) {
            case RequestReader::Progress::Reading:
                if (!reader.AwaitsGoAhead()) return Read();
                return asio::async_write(stream, asio::buffer(GoAhead),
                                         [self = this->shared_from_this()](std::error_code error, size_t) {
                                             error ? self->Close() : self->Read();
                                         });
            case RequestReader::Progress::Whole: return Hand();
            case RequestReader::Progress::LineTooLong:
                return Reply(Refused(431, "Request Header Fields Too Large", "A header line is too long."));
            case RequestReader::Progress::HeadTooLarge:
                return Reply(Refused(431, "Request Header Fields Too Large", "The request's headers are too large."));
            case RequestReader::Progress::TooManyLines:
                return Reply(Refused(400, "Bad Request", "The request has too many header lines."));
            case RequestReader::Progress::Malformed:
                return Reply(Refused(400, "Bad Request", "The request's head is malformed."));
        }
    }

    /// Nothing touches the request but the worker, until the worker hands its reply back.
    void Hand() {
        deadline.cancel();
        workers.Book.MarkWhole(id);
        if (fromProxy) {
            // The request comes from where the proxy says, and that is its household.
            peers.RemoteIp = workers.Proxies.ClientOf(peers.RemoteIp, reader.HeaderValues("X-Forwarded-For"));
            Group = AddressGroup(peers.RemoteIp);
        }
        Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(workers.ReplySeconds);
        // A client that closed as soon as it had sent its request has gone before any work is done for it. Seen here,
        // it takes no place: a flood of such requests would otherwise be routed, and hashed, while the transport
        // catches up with their closes.
        if constexpr (!IsTls) {
            if (PeekBeyond() == Beyond::End) return Close();
        }
        if (!workers.Queue->Push(Group, reader.Bytes().size(), Work(true))) return Reply(Unavailable());
        Watch();
    }

    /// What a plain connection holds beyond its request.
    enum class Beyond { Nothing, Bytes, End };

    Beyond PeekBeyond() {
        char byte = 0;
        const ssize_t peeked = recv(Socket(stream).native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (peeked > 0) return Beyond::Bytes;
        if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return Beyond::Nothing;
        return Beyond::End;
    }

    /// Notices a client that closes its connection while its request waits or is answered, so that no work is done
    /// for it. Over TLS its close comes after a close_notify, which only the stream can read.
    void Watch() {
        if constexpr (IsTls) {
            return stream.async_read_some(asio::buffer(tlsChunk),
                                          [self = this->shared_from_this()](std::error_code error, size_t) {
                                              if (self->replying) return;
                                              // Bytes beyond the request are passed over.
                                              error ? self->Close() : self->Watch();
                                          });
        }
        Socket(stream).async_wait(asio::socket_base::wait_read,
                                  [self = this->shared_from_this()](std::error_code error) {
                                      if (error || self->replying) return;
                                      switch (self->PeekBeyond()) {
                                          case Beyond::Nothing: return self->Watch();
                                          // Bytes beyond the request are never read, so a close behind them goes
                                          // unseen until the reply.
                                          case Beyond::Bytes: return;
                                          case Beyond::End: return self->Close();
                                      }
                                  });
    }

    void Post(std::string text) {
        asio::post(Socket(stream).get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            self->Reply(std::move(text));
        });
    }

    void Reply(std::string text) {
        if (gone) return;
        replying = true;
        std::error_code ignored;
        Socket(stream).cancel(ignored);
        reply = std::move(text);
        workers.Book.MarkReplying(id);
        Expire(workers.ReplySeconds);
        Write();
    }

    /// Piece by piece, so that the book knows which replies are being taken.
    void Write() {
        stream.async_write_some(asio::buffer(reply) + written,
                                [self = this->shared_from_this()](std::error_code error, size_t size) {
                                    if (error) return self->Close();
                                    self->written += size;
                                    if (self->written == self->reply.size()) return self->End();
                                    self->workers.Book.Advance(self->id);
                                    self->Write();
                                });
    }

    void End() {
        if constexpr (IsTls) {
            stream.async_shutdown([self = this->shared_from_this()](std::error_code) { self->Close(); });
        } else {
            std::error_code ignored;
            stream.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            Close();
        }
    }

    Peers Describe() {
        std::error_code ignored;
        const asio::ip::tcp::endpoint remote = Socket(stream).remote_endpoint(ignored);
        const asio::ip::tcp::endpoint local = Socket(stream).local_endpoint(ignored);
        return {remote.address().to_string(), remote.port(), local.address().to_string(), local.port()};
    }

    Stream stream;
    Workers& workers;
    asio::steady_timer deadline;
    /// The remote one is the client's, behind a trusted proxy, once the request has come whole.
    Peers peers;
    ConnectionBook::Id id = 0;
    /// Whether its peer is a trusted proxy, which speaks for many households.
    bool fromProxy = false;
    RequestReader reader{Transport::MaxBodyBytes};
    [[no_unique_address]] std::conditional_t<IsTls, std::array<char, TlsChunkBytes>, std::monostate> tlsChunk;
    bool replying = false;
    std::string reply;
    size_t written = 0;
};

} // namespace Tavelorin::Server
