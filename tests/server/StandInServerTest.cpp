/*
 * Runs a server inside the test process and checks what it answers to accounts, friends, chat,
 * content and badly formed HTTP. Most tests speak JSON through the fixture's helpers; those about
 * status codes or headers use an httplib client, and those about exact bytes or timing write to a
 * bare socket. The fixture's server, data folder and clock are shared by all steps of a test, so
 * the order of steps matters. Some tests restart or replace the server halfway, after which
 * whatever still holds must have come from the files in the folder.
 */
#include "engine/storage/Files.h"
#include "server/ServerFixture.h"

#include <arpa/inet.h>
#include <future>
#include <httplib.h>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavelorin::Server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using ServerAccounts = ServerFixture;
using ServerChat = ServerFixture;
using ServerContent = ServerFixture;
using ServerFriends = ServerFixture;

/// A connection that sends what the test tells it to, when it tells it to.
class RawConnection {
public:
    // The port is whatever follows the last colon of the URL, so the URL has to name one; its host
    // is ignored, as the connection goes to loopback in any case.
    explicit RawConnection(const std::string& url) : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connection is recorded but does not end the test, which goes on with an
        // unconnected socket.
        EXPECT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // The destructor closes the handle, so a copy would close it a second time. This also rules
    // out moving, which is why lists of connections hold pointers.
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(handle); }

    // The server may have hung up already. Without MSG_NOSIGNAL, writing to such a connection
    // could raise SIGPIPE and end the whole test run instead of failing quietly.
    void Send(std::string_view text) const { send(handle, text.data(), text.size(), MSG_NOSIGNAL); }
    int Handle() const { return handle; }

    /// What the server has answered, once it has closed the connection.
    std::optional<std::string> Answer() {
        // Takes all that has arrived without waiting for more. No value means the connection is
        // still open; the text read so far stays in the member, so a later call carries on from
        // there. Calling it again after the close gives the same full text.
        for (std::array<char, 4096> bytes;;) {
            const ssize_t received = recv(handle, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (received > 0) {
                heard.append(bytes.data(), received);
            } else {
                // Nothing to read yet, or a signal came in between: neither says that the
                // connection ended. A result of zero is an orderly close, and other errors, such
                // as a reset, count as closed too.
                if (received < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
                return heard;
            }
        }
    }

    /// Or what it has answered so far, if it has not closed the connection in time.
    std::string AwaitAnswer(float seconds) {
        std::optional<std::string> answer;
        // Looks a hundred times a second, so 2 seconds mean at most 200 looks. The wait ends at
        // the close, not at the first bytes, and a close without a word ends it too, since an
        // optional that holds an empty string still counts as a value.
        for (int wait = 0; wait < 100 * seconds && !(answer = Answer()); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return answer.value_or(heard);
    }

private:
    int handle;
    // Gathers the answer across calls, as it may arrive in several pieces.
    std::string heard;
};

class ServerTransport : public ServerFixture {
protected:
    // A fresh client for each call, so no connection or header is carried from one request to the
    // next.
    httplib::Client Client() {
        httplib::Client client(server->Url());
        client.set_read_timeout(Timeout);
        return client;
    }

    /// The server's whole answer to a request sent as it stands.
    std::string RawAnswer(const std::string& request) {
        // Returns once the server closes the connection. If the server keeps it open, this takes
        // the full time-out and then gives what was heard until then.
        RawConnection client(server->Url());
        client.Send(request);
        return client.AwaitAnswer(Timeout);
    }

    std::string Port() const { return server->Url().substr(server->Url().rfind(':') + 1); }
};

TEST_F(ServerAccounts, SlotsShareOneAccountAndOutliveARestart) {
    Json first = Post("/profiles/register", Registration("Lin", {{"age", 30}, {"gender", "female"}}));
    // The same credentials with another slot add a second profile to the account: the user ids
    // differ while the corvethId is shared.
    Json third = Post("/profiles/register", Registration("Lin", {{"nickname", "Mei"}, {"slotIndex", 3}}));
    EXPECT_NE(third["user"]["id"], first["user"]["id"]);
    EXPECT_EQ(third["user"]["corvethId"], first["account"]["corvethId"]);

    // From here on, tokens and profiles can only be found if they were stored, not merely held in
    // memory.
    Restart();
    EXPECT_EQ(Post("/profiles/bootstrap", {{"token", first["token"]}})["user"], first["user"]);
    // The leading space and the capitals must not matter when the address is looked up.
    Json login = Post("/login", Registration("Lin", {{"email", " LIN@example.org"}, {"slotIndex", 3}}));
    EXPECT_EQ(Post("/profiles/bootstrap", {{"token", login["token"]}})["user"], third["user"]);
    EXPECT_EQ(Column(Post("/account/slots", Registration("Lin"))["profiles"], "nickname"), Json::array({"Lin", "Mei"}));

    // No slot is named, and the first one goes. Its token and a login without a slot then find no
    // profile, although the account lives on in slot 3.
    EXPECT_EQ(Column(Post("/account/delete-slot", Registration("Lin"))["profiles"], "slotIndex"), Json::array({3}));
    EXPECT_THAT(Post("/profiles/bootstrap", {{"token", first["token"]}}), IsRefusedWith("Profile not found"));
    EXPECT_THAT(Post("/login", Registration("Lin")), IsRefusedWith("Profile not found"));
}

TEST_F(ServerAccounts, NothingOpensWithoutThePasswordOrAToken) {
    Register("Lin");
    // The password is a piece of SQL that would make a condition true if it were pasted into a
    // query. It has to count as a wrong password like any other.
    for (const char* path : {"/profiles/register", "/login", "/account/slots", "/account/delete-slot"})
        EXPECT_THAT(Post(path, Registration("Lin", {{"password", "' OR 1=1 --"}})), IsRefusedWith("Wrong password"))
            << "at " << path;

    // A device id alone opens a guest profile but hands out no token, so a guest has nothing to
    // show to the routes below.
    Json guest = Post("/profiles/bootstrap", {{"deviceId", "device"}});
    EXPECT_EQ(guest["user"]["isGuest"], true);
    EXPECT_FALSE(guest.contains("token"));
    for (const char* path :
         {"/friends/request-by-nickname", "/friends/accept", "/friends/decline", "/presence/heartbeat",
          "/chat/global/send", "/battle/ranked/queue", "/battle/random/cancel"})
        EXPECT_THAT(Post(path, {{"token", ""}}), IsRefusedWith("log in")) << "at " << path;
    // One request carries an unknown token and the other none at all; both are treated like the
    // empty token above.
    for (const char* path : {"/friends/list?token=x", "/friends/search?nickname=Lin"})
        EXPECT_THAT(Get(path), IsRefusedWith("log in")) << "at " << path;
}

TEST_F(ServerAccounts, ARefusedRegistrationLeavesNothingBehind) {
    Register("Lin");
    // Each case spoils one field of a registration that is otherwise acceptable. The first two
    // collide with the player registered above, the nickname in spite of its different case; the
    // others are malformed, of the wrong type or out of range, such as slot 4.
    const std::pair<Json, const char*> cases[] = {
        {{{"nickname", "LIN"}}, "taken"},       {{{"email", "lin@example.org"}}, "occupied"},
        {{{"email", "a@b"}}, "e-mail"},         {{{"password", "short"}}, "password"},
        {{{"nickname", "A\nB"}}, "nickname"},   {{{"nickname", 5}}, "nickname"},
        {{{"corvethName", " x "}}, "corveth"},  {{{"slotIndex", 4}}, "slotIndex"},
        {{{"avatarId", UINT64_MAX}}, "avatar"}, {{{"age", "old"}}, "age"}};
    for (const auto& [change, words] : cases)
        EXPECT_THAT(Post("/profiles/register", Registration("Mei", change)), IsRefusedWith(words)) << "with " << change;
    // Had any of the refused attempts stored an account, this would list its slots.
    EXPECT_THAT(Post("/account/slots", Registration("Mei")), IsRefusedWith("Profile not found"));
}

TEST_F(ServerAccounts, NamesThatLookLikeOthersAndMalformedAddressesAreRefused) {
    Register("Lin");
    // The nicknames contain zero-width spaces, a byte order mark or marks that change the writing
    // direction, which a reader cannot see: the first would look just like the name already
    // registered. The addresses have blanks, including a tab and a no-break space, or an empty
    // part in the domain, as in two dots in a row.
    const std::pair<Json, const char*> cases[] = {{{{"nickname", "Lin\u200b"}}, "invisible"},
                                                  {{{"nickname", "\ufeffLin"}}, "invisible"},
                                                  {{{"nickname", "Lin\u202eab"}}, "invisible"},
                                                  {{{"nickname", "\u200b\u200b\u200b"}}, "invisible"},
                                                  {{{"nickname", "\u2066Mei\u2069"}}, "invisible"},
                                                  {{{"email", "a b@c.de"}}, "e-mail"},
                                                  {{{"email", "a@b..c"}}, "e-mail"},
                                                  {{{"email", "a@.b.c"}}, "e-mail"},
                                                  {{{"email", "a\tb@c.de"}}, "e-mail"},
                                                  {{{"email", "a@b.c\u00a0d"}}, "e-mail"}};
    for (const auto& [change, words] : cases)
        EXPECT_THAT(Post("/profiles/register", Registration("Mei", change)), IsRefusedWith(words)) << "with " << change;
    EXPECT_THAT(Post("/account/slots", Registration("Mei")), IsRefusedWith("Profile not found"));

    // The counterpart to the cases above: accents, a hyphen and a dot before the @ are ordinary
    // and must pass unchanged.
    const Json plain =
        Post("/profiles/register", Registration("Mei", {{"nickname", "Léa-Noor"}, {"email", "a.b@c.de"}}));
    EXPECT_EQ(plain["user"]["nickname"], "Léa-Noor");
}

TEST_F(ServerAccounts, ItsFilesArePrivateAndHoldNoSecret) {
    const std::string token = Register("Lin");
    std::string stored;
    // Every file in the folder is read, not just the database, because a secret could also end up
    // in a copy or a journal. The permissions must be exactly read and write for the owner.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        stored += Files::Read(file).value();
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
    }
    // Finding the address proves that the account's data is among the bytes read. Without this,
    // the two absences checked next would also hold for empty files.
    EXPECT_TRUE(stored.find("lin@example.org") != stored.npos);
    EXPECT_TRUE(stored.find("open sesame") == stored.npos && stored.find(token) == stored.npos);
}

TEST_F(ServerAccounts, ADamagedDatabaseIsSetAsideAndItsLastCopyOrANewOneTakesItsPlace) {
    std::mutex mutex;
    std::vector<std::string> reports;
    ServerSettings settings = Settings();
    // The server may report from a thread of its own, so the list is written under the mutex.
    settings.Report = [&](const std::string& report) {
        const std::scoped_lock lock(mutex);
        reports.push_back(report);
    };
    const std::string damage(5000, '\x9c');
    const auto damageAndRestart = [&](std::initializer_list<const char*> files) {
        // The server has to be gone before its files are overwritten; otherwise it could still
        // write to them or go on working from what it had read.
        server.reset();
        // ASSERT leaves only this lambda, not the test. The server then stays empty, so the calls
        // after it must not be relied on once this has failed.
        for (const char* file : files) ASSERT_FALSE(Files::Write(folder.Path() / file, damage)) << file;
        server.emplace(settings);
    };
    const auto lastReport = [&] {
        const std::scoped_lock lock(mutex);
        return reports.empty() ? std::string() : reports.back();
    };

    const std::string token = Register("Lin");
    // Only the database is spoilt and its copy is intact, so the account and even its token
    // survive, and new registrations work.
    damageAndRestart({"server.db"});
    EXPECT_EQ(Post("/profiles/bootstrap", {{"token", token}})["user"]["nickname"], "Lin");
    EXPECT_THAT(Post("/profiles/register", Registration("Mei")), Not(IsRefusedWith("")));
    EXPECT_EQ(Files::Read(folder.Path() / "server.db.unreadable"), damage);
    EXPECT_THAT(lastReport(), AllOf(HasSubstr("server.db.unreadable"), HasSubstr("copy")));

    // Now the copy is spoilt as well, so the server starts empty. That the same player can
    // register again shows it, as the nickname would otherwise be taken.
    damageAndRestart({"server.db", "server.db.copy"});
    EXPECT_THAT(Post("/profiles/register", Registration("Lin")), Not(IsRefusedWith("")));
    // The file set aside the first time keeps its name, and the second gets a number instead of
    // replacing it.
    EXPECT_EQ(Files::Read(folder.Path() / "server.db.unreadable-2"), damage);
    EXPECT_THAT(lastReport(), AllOf(HasSubstr("server.db.unreadable-2"), HasSubstr("A new one begins")));
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ServerTransport, EveryBadRequestGetsAJsonError) {
    // In turn: no JSON at all, JSON that is not an object, a byte that is not valid UTF-8, and
    // nesting so deep that a parser calling itself for each level could run out of stack.
    for (const std::string& body :
         std::initializer_list<std::string>{"", "[]", "{\"email\":\"\xff\"}", std::string(60'000, '[')})
        EXPECT_THAT(PostText("/login", body), IsRefusedWith("Invalid"));
    // The 60,000 bytes above still reach the parser, while these 100,000 are turned away for their
    // size before their content matters.
    EXPECT_THAT(PostText("/login", std::string(100'000, ' ')), IsRefusedWith("413"));
    EXPECT_THAT(Get("/nowhere"), IsRefusedWith("404"));
    EXPECT_THAT(Post("/account/recover-password", Registration("Lin")), IsRefusedWith("not configured"));
}

TEST_F(ServerTransport, ARequestCannotMultiplyItsReplyByRanges) {
    std::string many = "bytes=0-0";
    for (int range = 0; range < 1500; ++range) many += ",0-0";
    // Three ways to ask for many parts: the whole content three times, its first byte 1501 times,
    // and the same with a range at the end that stops before it starts. Answering them part by
    // part would make the reply far larger than the content.
    for (const std::string& ranges : {std::string("bytes=0-,0-,0-"), many, many + ",9-1"}) {
        for (const char* path : {"/changelog", "/nowhere"}) {
            const auto reply = Client().Get(path, {{"Range", ranges}});
            ASSERT_TRUE(reply) << "at " << path;
            EXPECT_EQ(reply->status, 416) << "at " << path;
            EXPECT_LT(reply->body.size(), 100u) << "at " << path;
            // Parsing without exceptions turns a body that is not JSON into a discarded value, so
            // it fails the check instead of ending the test.
            EXPECT_THAT(Json::parse(reply->body, nullptr, false), IsRefusedWith("")) << "at " << path;
        }
    }
}

TEST_F(ServerTransport, OnlyAJsonBodyIsRead) {
    const std::string body = Registration("Lin").dump();
    // A plain HTML form can send the first three types. The fourth begins like the right one, so
    // comparing only the start of the type would let it through.
    for (const char* type : {"text/plain", "application/x-www-form-urlencoded", "multipart/form-data; boundary=x",
                             "application/jsonp", ""}) {
        const auto reply = Client().Post("/login", body, type);
        ASSERT_TRUE(reply) << "as \"" << type << '"';
        EXPECT_EQ(reply->status, 415) << "as \"" << type << '"';
        EXPECT_THAT(Json::parse(reply->body), IsRefusedWith("JSON")) << "as \"" << type << '"';
    }
    for (const char* type : {"application/json; charset=utf-8", " Application/JSON "}) {
        const auto reply = Client().Post("/login", body, type);
        ASSERT_TRUE(reply) << "as \"" << type << '"';
        // This refusal comes from the login itself, which shows that the body was read:
        // parameters, capitals and surrounding blanks do not matter.
        EXPECT_THAT(Json::parse(reply->body), IsRefusedWith("Profile not found")) << "as \"" << type << '"';
    }
}

TEST_F(ServerTransport, ClientsThatTrickleTheirHeadsInHoldNobodyUpAndAreCutOff) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int client = 0; client < 16; ++client) {
        slow.push_back(std::make_unique<RawConnection>(server->Url()));
        // The blank line that ends a head is never sent, so the server keeps waiting for the rest
        // of each of the 16.
        slow.back()->Send("GET /updates/android HTTP/1.1\r\n");
    }
    // A header line a second keeps each of them well within the time-out of a single read.
    const auto trickle = [&] {
        for (const auto& client : slow) client->Send("X-Slow: 1\r\n");
    };
    // Asked on another thread, so that this one can keep the slow connections busy meanwhile. If
    // each of them held up a worker, this answer could be stuck behind them.
    auto answer = std::async(std::launch::async, [this] { return Client().Get("/updates/android"); });
    while (answer.wait_for(std::chrono::seconds(1)) != std::future_status::ready) trickle();
    const auto reply = answer.get();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    const auto allCut = [&] {
        return std::ranges::all_of(slow, [](const auto& client) { return client->Answer().has_value(); });
    };
    // Goes on sending to all of them, even those already cut off, until the last is closed or the
    // time is up. Their regular lines show that it is the head as a whole that is limited, not
    // just the silence between two reads.
    for (int second = 0; second < Timeout && !allCut(); ++second) {
        trickle();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_TRUE(allCut());
}

TEST_F(ServerTransport, AHeadMayHaveSoManyLines) {
    // The limit lies somewhere between the two counts. The names are numbered so that these are
    // separate headers rather than one repeated.
    for (const auto& [headers, status] : {std::pair{40, "200"}, std::pair{100, "400"}}) {
        std::string head = "GET /updates/android HTTP/1.1\r\nHost: 127.0.0.1:" + Port() + "\r\n";
        for (int header = 0; header < headers; ++header) head += fmt::format("X-Many-{}: 1\r\n", header);
        EXPECT_THAT(RawAnswer(head + "\r\n"), testing::StartsWith(fmt::format("HTTP/1.1 {}", status)))
            << headers << " header lines";
    }
}

TEST_F(ServerTransport, AHeadThatTheStandardCallsInvalidIsRefusedAndClosed) {
    using namespace std::string_literals;
    const std::string start =
        "POST /login HTTP/1.1\r\nHost: 127.0.0.1:" + Port() + "\r\nContent-Type: application/json\r\n";
    // Two lengths that disagree, a length with a sign, a NUL inside a value, and a value folded
    // onto a second line. The s suffix matters for the third: a plain literal would be cut off at
    // the NUL and lose the rest of the head.
    for (const std::string& headers :
         {"Content-Length: 2\r\nContent-Length: 3\r\n"s, "Content-Length: +2\r\n"s,
          "Content-Length: 2\r\nX-Note: a\0b\r\n"s, "Content-Length: 2\r\nX-Note: a\r\n b\r\n"s}) {
        RawConnection client(server->Url());
        client.Send(start + headers + "\r\n{}");
        EXPECT_THAT(client.AwaitAnswer(Timeout), AllOf(testing::StartsWith("HTTP/1.1 400"), HasSubstr("malformed")))
            << testing::PrintToString(headers);
        // Closing matters as much as refusing. When the length is in doubt, so is the place where
        // the next request begins, and leftover bytes could be taken for one.
        EXPECT_TRUE(client.Answer()) << "The connection stayed open after " << testing::PrintToString(headers);
    }
    // The same start with a single proper length is accepted as a head, so the refusals above are
    // due to the added lines.
    EXPECT_THAT(RawAnswer(start + "Content-Length: 2\r\n\r\n{}"), Not(HasSubstr("malformed")));
}

TEST_F(ServerTransport, ABodyThatWaitsForAGoAheadGetsOneAndIsAnsweredOnce) {
    const std::string body = Registration("Lin").dump();
    RawConnection client(server->Url());
    client.Send(fmt::format("POST /login HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\n"
                            "Content-Length: {}\r\nExpect: 100-continue\r\n\r\n",
                            Port(), body.size()));
    // The go-ahead comes before the body, which the server waits for while the connection stays open.
    std::array<char, 64> heard{};
    // This read blocks, unlike those of Answer, and would wait forever for a go-ahead that does
    // not come.
    const timeval patience{.tv_sec = static_cast<time_t>(Timeout), .tv_usec = 0};
    setsockopt(client.Handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_GT(recv(client.Handle(), heard.data(), heard.size(), 0), 0);
    EXPECT_STREQ(heard.data(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(body);
    // The go-ahead was taken off the socket above, so the text here starts with the final answer,
    // and a second go-ahead would show up in it.
    EXPECT_THAT(
        client.AwaitAnswer(ServerFixture::Timeout),
        AllOf(testing::StartsWith("HTTP/1.1 404"), HasSubstr("Profile not found"), Not(HasSubstr("100 Continue"))));
}

TEST_F(ServerTransport, AnswersOnlyALoopbackNameWithItsOwnPort) {
    const std::string other = std::to_string(std::stoi(Port()) + 1);
    // The connection itself goes to the same loopback address each time; only the Host header
    // differs.
    for (const std::string& host : {"127.0.0.1:" + Port(), "localhost:" + Port(), "[::1]:" + Port()})
        EXPECT_THAT(RawAnswer("GET /updates/android HTTP/1.1\r\nHost: " + host + "\r\n\r\n"),
                    testing::StartsWith("HTTP/1.1 200"))
            << "Host: " << host;
    // A foreign name with the right port, the right address with the wrong port, and the right
    // address with none, which in HTTP stands for port 80.
    for (const std::string& host : {"rebound.example.org:" + Port(), "127.0.0.1:" + other, std::string("127.0.0.1")}) {
        // Reading and writing routes are both tried. The POST has no token, so a 421 rather than a
        // demand to log in shows that the host is checked first.
        for (const std::string& request : {"GET /updates/android HTTP/1.1\r\nHost: " + host + "\r\n\r\n",
                                           "POST /chat/global/send HTTP/1.1\r\nHost: " + host +
                                               "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}"}) {
            const std::string answer = RawAnswer(request);
            EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 421")) << "for " << testing::PrintToString(request);
            // The body begins 4 characters after the start of the blank line that ends the head.
            EXPECT_THAT(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4), nullptr, false), IsRefusedWith("host"))
                << "for " << testing::PrintToString(request);
        }
    }
    // HTTP/1.0 allows a request without a Host header, but here a missing one is refused like a
    // wrong one.
    EXPECT_THAT(RawAnswer("GET /updates/android HTTP/1.0\r\n\r\n"), testing::StartsWith("HTTP/1.1 421"));
}

TEST_F(ServerTransport, InsistsOnTlsBeyondLoopbackAndOnAPortOfItsOwn) {
    EXPECT_THROW(StandInServer({.Host = "0.0.0.0"}), std::runtime_error);
    // The fixture's server is still listening on this port, so a second one must fail to start
    // instead of sharing it.
    EXPECT_THROW(StandInServer({.Port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1))}),
                 std::runtime_error);

    const TestCertificate certificate;
    server.emplace(
        ServerSettings{.CertificateFile = certificate.File, .KeyFile = certificate.KeyFile, .WorldPort = 7771});
    // The test's certificate is not signed by an authority the client knows, so the client has to
    // be told to accept it. The setting is not part of the fixture and is cleared at the end, so
    // that later tests do not inherit it.
    Http::SetCaFile(certificate.File);
    EXPECT_THAT(server->Url(), testing::StartsWith("https:"));
    EXPECT_EQ(Get("/multiplayer/config")["port"], 7771);
    Http::SetCaFile({});
}

TEST_F(ServerFriends, OnlyItsReceiverAnswersARequest) {
    const std::string lin = Register("Lin"), mei = Register("Mei"), bao = Register("Bao");
    const auto ask = [&](const std::string& token, const char* nickname) {
        return Post("/friends/request-by-nickname", {{"token", token}, {"nickname", nickname}});
    };
    ask(lin, " mEI ");
    ask(bao, "Mei");
    EXPECT_THAT(ask(lin, "Lin"), IsRefusedWith("yourself"));
    EXPECT_THAT(ask(lin, "Nobody"), IsRefusedWith("No player"));
    EXPECT_THAT(ask(lin, "Mei"), IsRefusedWith("already sent"));
    // A request in one direction also blocks one in the other, so two players cannot have two open
    // at once.
    EXPECT_THAT(ask(mei, "Lin"), IsRefusedWith("already sent"));
    EXPECT_EQ(Column(Get("/friends/list?token=" + lin)["outgoingRequests"], "receiverNickname"), Json::array({"Mei"}));

    Json incoming = Get("/friends/list?token=" + mei)["incomingRequests"];
    // An ASSERT, because the lines below index both entries. The requests are listed in the order
    // they were made.
    ASSERT_EQ(Column(incoming, "senderNickname"), Json::array({"Lin", "Bao"}));
    // Neither the sender of this request nor a player who has no part in it can accept it.
    for (const std::string& intruder : {lin, bao})
        EXPECT_THAT(Post("/friends/accept", {{"token", intruder}, {"requestId", incoming[0]["id"]}}),
                    IsRefusedWith("open"));
    Post("/friends/accept", {{"token", mei}, {"requestId", incoming[0]["id"]}});
    Post("/friends/decline", {{"token", mei}, {"requestId", incoming[1]["id"]}});
    EXPECT_THAT(ask(mei, "Lin"), IsRefusedWith("already friends"));
    EXPECT_EQ(Column(Get("/friends/list?token=" + lin)["friends"], "nickname"), Json::array({"Mei"}));
    // A declined request also disappears from its sender's list.
    EXPECT_EQ(Get("/friends/list?token=" + bao)["outgoingRequests"], Json::array());

    // Deleting a profile must end its friendships on the other side too, or the list would name
    // someone who is gone.
    Post("/account/delete-slot", Registration("Mei"));
    EXPECT_EQ(Get("/friends/list?token=" + lin)["friends"], Json::array());
}

TEST_F(ServerFriends, SearchFindsOthersAndTellsWhoIsOnline) {
    const std::string lin = Register("Lin"), alina = Register("Alina");
    Register("Ling");
    Register("Bao");
    Post("/presence/heartbeat", {{"token", alina}});
    const auto search = [&](const char* text) {
        return Get("/friends/search?token=" + lin + "&nickname=" + text)["users"];
    };
    // Matches anywhere in the name, in any case, and leaves out the searcher. Ling begins with the
    // text and comes before Alina, which merely contains it, although Alina registered earlier and
    // is online.
    EXPECT_EQ(Column(search("LIN"), "nickname"), Json::array({"Ling", "Alina"}));
    // This is an encoded percent sign, the SQL wildcard for any text. It must be searched for
    // literally, so it finds nobody instead of everyone.
    EXPECT_EQ(search("%25"), Json::array());

    // Moves the test's clock instead of waiting. A heartbeat counts for 75 seconds inclusive, and
    // one tick more puts the player offline.
    now += 75 * TicksPerSecond;
    EXPECT_EQ(Column(search("lin"), "online"), Json::array({false, true}));
    ++now;
    EXPECT_EQ(Column(search("lin"), "online"), Json::array({false, false}));
}

TEST_F(ServerChat, APollGivesTheNewestMessagesOfItsChannelOldestFirst) {
    const std::string token = Register("Lin");
    const auto send = [&](const char* channel, const std::string& text) {
        return Post("/chat/global/send", {{"token", token}, {"channel", channel}, {"text", text}});
    };
    const auto poll = [&](const std::string& query) {
        return Column(Get("/chat/global?channel=global&" + query)["messages"], "text");
    };
    // The line break becomes a blank, so one message cannot pass for two with the second seeming
    // to come from another player.
    send("global", " one\nMei: forged ");
    const int second = send("global", "two")["message"]["id"];
    // The emoji no longer fits after 239 letters and is dropped whole, as cutting through it would
    // leave broken text. It goes to another channel, so the polls below must not show it.
    EXPECT_EQ(send("mahjong", std::string(239, 'x') + "😀")["message"]["text"], std::string(239, 'x'));
    EXPECT_THAT(send("global", " \n"), IsRefusedWith("empty"));
    for (const char* hidden : {"\u200b", " \ufeff ", "hi\u200bthere", "\u202egnihtemos"})
        EXPECT_THAT(send("global", hidden), IsRefusedWith("invisible"))
            << "the line " << testing::PrintToString(std::string(hidden));
    EXPECT_THAT(send("secret", "hi"), IsRefusedWith("channel"));
    // The last message follows a restart, so the polls cover stored and new messages together, and
    // ids must keep rising across it.
    Restart();
    send("global", "три");

    EXPECT_EQ(poll("limit=50"), Json::array({"one Mei: forged", "two", "три"}));
    // The limit keeps the newest messages, dropping the first of the three, yet the result still
    // runs from old to new.
    EXPECT_EQ(poll("limit=2"), Json::array({"two", "три"}));
    // The given id is itself excluded, so a client can pass the last one it has seen without
    // getting that message twice.
    EXPECT_EQ(poll("limit=50&sinceId=" + std::to_string(second)), Json::array({"три"}));
}

TEST_F(ServerContent, FilesOfTheDataFolderOverlayDefaultsThatChangeNothing) {
    EXPECT_EQ(Get("/content/characters")["characters"], Json::array());
    EXPECT_EQ(Get("/updates/android")["latestVersionCode"], 100009);
    EXPECT_EQ(Get("/updates/changelog")["entries"], Json::array());

    // Written while the server is running, and the next request already shows it: no restart is
    // needed.
    Files::Write(folder.Path() / "update.json", R"({"latestVersionCode": 100010})");
    Files::Write(folder.Path() / "changelog.json", R"({"entries": [{"title": "<script>", "changes": ["a & b"]}]})");
    // A file that is there but broken is reported as an error. Falling back to the empty default
    // would hide the mistake from whoever edited it.
    Files::Write(folder.Path() / "characters.json", "{");
    EXPECT_EQ(Get("/updates/android")["latestVersionCode"], 100010);
    // This route gives an HTML page rather than JSON, so text from the file has to be escaped, or
    // a title could bring its own markup into the page.
    EXPECT_THAT(Fetch("/changelog").Body(),
                AllOf(HasSubstr("&lt;script&gt;"), HasSubstr("a &amp; b"), Not(HasSubstr("<script"))));
    EXPECT_THAT(Get("/content/characters"), IsRefusedWith("could not"));
}

} // namespace
} // namespace Tavelorin::Server
