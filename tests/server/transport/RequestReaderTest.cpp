/*
 * Pins how RequestReader judges raw HTTP bytes: which requests are whole, which still want bytes,
 * and which are refused and why. Two tests run tables of requests and their expected Progress
 * through Read. The last keeps its reader, since HeaderValues is asked after Take has found the
 * request whole.
 */
#include "server/transport/RequestReader.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

using Progress = RequestReader::Progress;
using namespace std::string_literals;

// A new reader for each call, so that no case sees bytes left by the one before.
Progress Read(const std::string& bytes) { return RequestReader(1000).Take(bytes); }

TEST(RequestReader, EveryByteOfAHeadCountsAgainstItsBounds) {
    const std::string start = "GET / HTTP/1.1\r\n";
    // `bytes` counts the whole line with its ending: with the end "\r\r\n" it holds `bytes` - 6
    // letters after "X: ". Fewer than 3 plus the ending would wrap the unsigned subtraction.
    const auto line = [](size_t bytes, std::string_view end = "\r\n") {
        return "X: " + std::string(bytes - 3 - end.size(), 'a') + std::string(end);
    };
    const std::pair<std::string, Progress> cases[] = {
        {start + "\r\n", Progress::Whole},
        {start + "\n", Progress::Whole},
        {start + line(RequestReader::MaxLineBytes) + "\r\n", Progress::Whole},
        {start + line(RequestReader::MaxLineBytes + 1), Progress::LineTooLong},
        // A carriage return that ends no line is refused, but only once it has been counted.
        {start + line(RequestReader::MaxLineBytes, "\r\r\n") + "\r\n", Progress::Malformed},
        {start + line(RequestReader::MaxLineBytes + 1, "\r\r\n"), Progress::LineTooLong},
        // Carriage returns are bytes like any other, and never end a line.
        {start + std::string(RequestReader::MaxLineBytes + 1, '\r'), Progress::LineTooLong},
        {start + "\r\r\n", Progress::Reading},
        {[&] {
             // Each line has just the allowed length, so that the head's bound is met before any
             // line is refused. No empty line follows: the reader must give up without seeing the
             // head's end.
             std::string head = start;
             while (head.size() < RequestReader::MaxHeadBytes) head += line(RequestReader::MaxLineBytes);
             return head;
         }(),
         Progress::HeadTooLarge},
    };
    for (const auto& [head, progress] : cases) EXPECT_EQ(Read(head), progress) << head.substr(0, 40);
}

TEST(RequestReader, AHeadThatTheStandardCallsInvalidIsMalformedAndItsUsualFormsAreNot) {
    // Every head made here already has a Host line, so a case that adds one gives two. The blank
    // line that ends the head is added here, and a case appends its body after that.
    const auto head = [](std::string_view headers) {
        return "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(headers) + "\r\n";
    };
    const std::pair<std::string, Progress> cases[] = {
        {head("Content-Length: 2\r\nContent-Length: 3\r\n"), Progress::Malformed},
        {head("Content-Length: 2\r\nContent-Length: 02\r\n"), Progress::Malformed},
        {head("Content-Length: +2\r\n"), Progress::Malformed},
        {head("Content-Length: -1\r\n"), Progress::Malformed},
        {head("Content-Length: 2, 2\r\n"), Progress::Malformed},
        {head("Content-Length:\r\n"), Progress::Malformed},
        {head("Content-Length: \u00a02\r\n"), Progress::Malformed},
        {head("X-Note: a\0b\r\n"s), Progress::Malformed},
        {head("X-Note: a\r\n b\r\n"), Progress::Malformed},
        {head("X-Note: a\r\n\tb\r\n"), Progress::Malformed},
        {"GET / HTTP/1.1\r\n Host: 127.0.0.1\r\n\r\n", Progress::Malformed},
        // A blank between a field's name and its colon, or within its name.
        {head("Transfer-Encoding : chunked\r\nContent-Length: 2\r\n") + "{}", Progress::Malformed},
        {head("Content-Length : 3\r\nContent-Length: 2\r\n") + "{}", Progress::Malformed},
        {head("Content-Length\t: 2\r\n") + "{}", Progress::Malformed},
        {head("X Note: a\r\n"), Progress::Malformed},
        {head("X-Note\r\n"), Progress::Malformed},
        {head(": a\r\n"), Progress::Malformed},
        {head("X(Note): a\r\n"), Progress::Malformed},
        // A carriage return alone, inside a value or hiding a second length.
        {head("X-Note: a\rb\r\n"), Progress::Malformed},
        {head("X-Note: a\rContent-Length: 3\r\nContent-Length: 2\r\n") + "{}", Progress::Malformed},
        {head("Content-Length: 2\r\r\n") + "{}", Progress::Malformed},
        // One Host, however many lines agree.
        {head("Host: 127.0.0.1\r\n"), Progress::Malformed},
        {head("host: evil.example\r\n"), Progress::Malformed},
        // Two lines that give the same length say one thing, as the standard allows.
        {head("Content-Length: 2\r\ncontent-length: 2\r\n") + "{}", Progress::Whole},
        {head("Content-Length: 2\r\n") + "{", Progress::Reading},
        {head("Content-Length:\t 2 \r\n") + "{}", Progress::Whole},
        {head("Content-Length: 0\r\n"), Progress::Whole},
        {head("X-Note: a\tb c\r\n"), Progress::Whole},
        {head("X-Note:a: b\r\nx_custom.1~!: c\r\n"), Progress::Whole},
        {head("X-Note: a\nContent-Length: 2\n") + "{}", Progress::Whole},
    };
    // Printed with escapes, so that a failure shows its carriage returns and zero bytes.
    for (const auto& [request, progress] : cases) EXPECT_EQ(Read(request), progress) << testing::PrintToString(request);
}

TEST(RequestReader, GivesEveryValueOfAHeaderInItsHeadAlone) {
    RequestReader reader(1000);
    // Reads like a header but is sent as the body, with its own size as the Content-Length.
    const std::string body = "X-Forwarded-For: 203.0.113.9\r\n";
    ASSERT_EQ(
        reader.Take("POST / HTTP/1.1\r\nx-forwarded-for: 192.0.2.1\r\nHost: a\r\nX-Forwarded-For:  198.51.100.2 \r\n" +
                    std::string("Content-Length: ") + std::to_string(body.size()) + "\r\n\r\n" + body),
        Progress::Whole);
    // Both lines match whatever their case, in order of arrival and without the blanks around
    // their values.
    EXPECT_THAT(reader.HeaderValues("X-Forwarded-For"), testing::ElementsAre("192.0.2.1", "198.51.100.2"));
    EXPECT_THAT(reader.HeaderValues("Forwarded"), testing::ElementsAre());
}

} // namespace
} // namespace Tavelorin::Server
