#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace Tavelorin {
namespace {

using testing::HasSubstr;

constexpr float Timeout = 20;

class HttpTest : public testing::Test {
protected:
    ~HttpTest() override {
        Http::SetCaFile({});
        Http::Shutdown();
    }

    static void ExpectFailure(const HttpRequest& request, HttpResult result, const char* words) {
        EXPECT_EQ(request.Result(), result);
        EXPECT_THAT(request.Error(), HasSubstr(words));
        EXPECT_EQ(request.Error().find_first_of("0123456789/"), std::string::npos) << request.Error();
    }

    ScriptedServer server;
};

TEST_F(HttpTest, CarriesQueriesAndBodiesUnchanged) {
    server.Answer("/echo", "привет");
    EXPECT_EQ(Completed(Http::Get(server.Url() + "/echo?q=" + Http::Escape("a b&c=я+"), Timeout)).Body(), "привет");
    const HttpRequest post = Completed(Http::Post(server.Url() + "/echo", R"({"a":"ı"})", Timeout));
    EXPECT_EQ(post.Result(), HttpResult::Success);
    EXPECT_EQ(post.Error(), "");

    const auto received = server.Requests("/echo");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Target, "/echo?q=a+b%26c%3D%D1%8F%2B");
    EXPECT_EQ(received[1].ContentType, "application/json");
    EXPECT_EQ(received[1].Body, R"({"a":"ı"})");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndNamesItsNumber) {
    server.Answer("/gone", "no such thing", 404);
    const HttpRequest request = Completed(Http::Get(server.Url() + "/gone", Timeout));
    EXPECT_EQ(request.Result(), HttpResult::ProtocolError);
    EXPECT_EQ(request.Body(), "no such thing");
    EXPECT_THAT(request.Error(), HasSubstr("404"));
}

TEST_F(HttpTest, FollowsNoRedirect) {
    server.Answer("/old", "/new", 302);
    EXPECT_TRUE(Completed(Http::Get(server.Url() + "/old", Timeout)).Failed());
    EXPECT_TRUE(server.Requests("/new").empty());
}

TEST_F(HttpTest, GivesUpOnASilentOrAbsentServer) {
    server.Stall("/slow");
    ExpectFailure(Completed(Http::Get(server.Url() + "/slow", 0.05f)), HttpResult::ConnectionError, "timed out");
    const std::string closed = ScriptedServer().Url();
    ExpectFailure(Completed(Http::Get(closed + "/?token=404", Timeout)), HttpResult::ConnectionError, "connect");
}

TEST_F(HttpTest, CapsAReply) {
    server.Answer("/full", std::string(Http::MaxReplyBytes, 'x'));
    server.Answer("/over", std::string(Http::MaxReplyBytes + 1, 'x'));
    EXPECT_EQ(Completed(Http::Get(server.Url() + "/full", Timeout)).Body().size(), Http::MaxReplyBytes);
    ExpectFailure(Completed(Http::Get(server.Url() + "/over", Timeout)), HttpResult::DataProcessingError, "too large");
}

TEST_F(HttpTest, TalksOnlyToATrustedCertificate) {
    const TestCertificate certificate;
    ScriptedServer secure(&certificate);
    secure.Answer("/", "hello");
    ExpectFailure(Completed(Http::Get(secure.Url(), Timeout)), HttpResult::ConnectionError, "not trusted");
    EXPECT_TRUE(secure.Requests("/").empty());

    Http::SetCaFile(certificate.File);
    EXPECT_EQ(Completed(Http::Get(secure.Url(), Timeout)).Body(), "hello");
}

TEST_F(HttpTest, RefusesUnsafeAddressesWithoutSendingAnything) {
    for (const char* url :
         {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "http://localhost@example.invalid/",
          "file:///etc/passwd", "ftp://127.0.0.1/", "/login", ""})
        ExpectFailure(Http::Get(url, Timeout), HttpResult::ConnectionError, "address");
}

TEST_F(HttpTest, ARequestAndTheClientMayEndInEitherOrder) {
    Http::Get(server.Url(), Timeout);
    EXPECT_EQ(Http::InFlight(), 0);

    const HttpRequest survivor = Http::Get(server.Url(), Timeout);
    EXPECT_EQ(Http::InFlight(), 1);
    Http::Shutdown();
    ExpectFailure(survivor, HttpResult::ConnectionError, "cancelled");
}

} // namespace
} // namespace Tavelorin
