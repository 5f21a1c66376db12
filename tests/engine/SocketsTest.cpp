/*
 * Joins two line links over real loopback sockets and checks which news reach each side, in which
 * order, and how a link ends. Take hands over news in batches, so End stores them in a queue and
 * gives them out singly, polling until one is there. Most tests begin with Join, which uses up the
 * opening news of both sides, and then send from one end and expect at the other. The last test
 * does the same kind of polling with datagrams.
 */
#include "engine/net/Sockets.h"

#include "support/Watchdog.h"

#include <deque>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace Tavelorin {
namespace {

using enum LineLink::News::Kind;
using namespace std::chrono_literals;

const std::string Loopback = "127.0.0.1";

/// A link whose news are read one by one.
struct End {
    std::unique_ptr<LineLink> Link;
    std::deque<LineLink::News> Unread;

    bool HasNews() {
        // Collects what has arrived without waiting. News left from an earlier batch also count,
        // so the order across batches is kept.
        for (LineLink::News& news : Link->Take()) Unread.push_back(std::move(news));
        return !Unread.empty();
    }

    /// The text of the next news, which must be of that kind.
    std::string Expect(LineLink::News::Kind kind) {
        while (!HasNews()) std::this_thread::sleep_for(1ms);
        const LineLink::News news = Unread.front();
        Unread.pop_front();
        // A wrong kind fails the test but is still used up, and its text is printed because it
        // often holds the reason.
        EXPECT_EQ(news.What, kind) << news.Text;
        return news.Text;
    }
};

class Link : public testing::Test {
protected:
    End Join() {
        End guest{LineLink::Connect(Loopback, host.Link->Port())};
        // Both sides must have seen the opening before a test goes on, or it would turn up as the
        // first news where a line is expected.
        guest.Expect(Opened);
        host.Expect(Opened);
        return guest;
    }

    const Watchdog watchdog{120};
    // Port 0 lets the system choose a free port, which Port then tells.
    End host{LineLink::Accept(Loopback, 0)};
};

TEST_F(Link, CarriesLinesBothWaysDownToTheLastOne) {
    End guest = Join();
    const std::string longest(LineLink::MaxLineBytes, 'x');
    // One Send may carry several lines. The last has no newline here and still arrives as a line
    // of exactly the greatest length.
    guest.Link->Send("one\n" + longest);
    EXPECT_EQ(host.Expect(Line), "one");
    EXPECT_EQ(host.Expect(Line), longest);

    for (int line = 0; line < 100; ++line) host.Link->Send(std::to_string(line));
    // Closed right after the sends, so lines still on their way must be delivered before the
    // closing news.
    host.Link.reset();
    for (int line = 0; line < 100; ++line) EXPECT_EQ(guest.Expect(Line), std::to_string(line));
    EXPECT_EQ(guest.Expect(Closed), "");
    // Writing to a peer that is gone raises no signal.
    guest.Link->Send("anybody?");
}

TEST_F(Link, ServesOneGuestAndFreesItsPortAtOnce) {
    const int port = host.Link->Port();
    EXPECT_THROW(LineLink::Accept(Loopback, port), std::system_error);
    End guest = Join();
    // The second guest is turned away while the first stays connected, as its closing news below
    // comes after the host has gone.
    End{LineLink::Connect(Loopback, port)}.Expect(Failed);

    host.Link.reset();
    guest.Expect(Closed);
    // Each of these ends while it waits for a guest.
    for (int again = 0; again < 20; ++again) LineLink::Accept(Loopback, port);
}

TEST_F(Link, EndsOnALineWithoutAnEnd) {
    End guest = Join();
    guest.Link->Send(std::string(LineLink::MaxLineBytes + 1, 'x'));
    EXPECT_EQ(host.Expect(Closed), "Line too long");
}

TEST_F(Link, EndsWhenMoreLinesComeThanMayWait) {
    End guest = Join();
    // These newlines make as many lines as may wait, and the end that Send adds makes one more.
    guest.Link->Send(std::string(LineLink::MaxWaitingLines, '\n'));
    // Waits on the guest's side first. Reading the host now would empty its queue and make room
    // for the line that is meant to be too many.
    guest.Expect(Closed);
    for (std::size_t line = 0; line < LineLink::MaxWaitingLines; ++line) host.Expect(Line);
    EXPECT_EQ(host.Expect(Closed), "Too many lines");
}

TEST_F(Link, EndsInsteadOfWaitingForAPeerThatDoesNotRead) {
    // A bare socket that never reads, so the buffers between the two ends fill up.
    const int deaf = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(host.Link->Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(deaf, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    host.Expect(Opened);

    // Sends about 200,000 bytes a round until the host reports something, since the size of the
    // system's buffers is not known beforehand.
    for (; !host.HasNews(); std::this_thread::sleep_for(1ms))
        for (int line = 0; line < 50; ++line) host.Link->Send(std::string(4000, 'x'));
    EXPECT_EQ(host.Expect(Closed), "The peer has stopped reading");
    close(deaf);
}

TEST(Datagrams, ABeaconRepeatsItselfToAListener) {
    const Watchdog watchdog(120);
    // The listener comes first because the beacon needs the port it was given.
    DatagramListener listener(Loopback, 0);
    const Beacon beacon(Loopback, listener.Port(), "here", 1ms);
    for (int heard = 0; heard < 3; std::this_thread::sleep_for(1ms))
        for (const auto& [sender, payload] : listener.Take()) {
            EXPECT_EQ(sender + ' ' + payload, "127.0.0.1 here");
            ++heard;
        }
}

} // namespace
} // namespace Tavelorin
