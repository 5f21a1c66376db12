/*
 * Works the chat window as a player would, by taps and typed text, against a test server. Replies
 * are registered per path before the action that fetches them, and the checks then read the
 * visible texts and the requests the server received. A few frames must pass after each action for
 * the reply to arrive.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "social/SocialBootstrap.h"
#include "support/OnlineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

class Chat : public OnlineTest {
protected:
    Chat() {
        GlobalChatBootstrap::Initialize();
        Step();
    }

    // Doubled braces are literal ones in the format string. Every entry ends in a comma, so the
    // closing null keeps the JSON valid, even for a count of 0, and also shows that null entries
    // are skipped.
    void ServeMessages(int count) {
        std::string list;
        for (int id = 1; id <= count; ++id)
            list += fmt::format(R"({{"id": {0}, "nickname": "Lin", "text": "line {0}"}},)", id);
        server.Answer("/chat/global", R"({"success": true, "messages": [)" + list + "null]}");
    }

    void Send(const std::string& text) {
        Scenes::Find<InputField>()->SetText(text);
        Tap("SendButton");
        Step(2);
    }
};

TEST_F(Chat, PollsOnlyWhileOpenAndHidesAFailureBehindTheScript) {
    RunFor(3);
    Tap("ChatButton");
    RunFor(3);
    Tap("MahjongChannelButton");
    EXPECT_THAT(TextOf("MessagesText"), HasSubstr("Nova: I can stay for a short mahjong match"));
    EXPECT_EQ(TextOf("StatusText"), "");
    Tap("CloseButton");
    RunFor(6);

    const auto polls = server.Requests("/chat/global");
    // One poll on opening, one within the next three seconds and one on changing the channel; none
    // while the window is closed.
    ASSERT_EQ(polls.size(), 3u);
    // The other channel is read from its beginning, with its own sinceId.
    EXPECT_EQ(polls[2].Target, "/chat/global?channel=mahjong&sinceId=0&limit=50");
}

TEST_F(Chat, TheNewestOfManyLinesIsInViewAndAReaderMayStayAbove) {
    ServeMessages(40);
    Tap("ChatButton");
    Step(2);
    const auto boundsOf = [](const char* name) { return Scenes::FindObject(name)->WorldBounds(); };
    // The text is taller than the viewport and sticks out at the top, while its lower end is in
    // view.
    EXPECT_GT(boundsOf("MessagesText").Max.Y, boundsOf("MessagesViewport").Max.Y);
    EXPECT_TRUE(boundsOf("MessagesViewport").Contains(boundsOf("MessagesText").Min));

    Scenes::Find<ScrollView>()->ScrollTo(1);
    RunFor(3);
    EXPECT_NEAR(Scenes::Find<ScrollView>()->Fraction(), 1, 0.01);
    ServeMessages(41);
    RunFor(3);
    EXPECT_NEAR(Scenes::Find<ScrollView>()->Fraction(), 0, 0.01);
}

TEST_F(Chat, AFailedSendKeepsTheTextAndASentOneFreesTheField) {
    Tap("ChatButton");
    Send("hello");
    EXPECT_EQ(TextOf("StatusText"), "Chat requires server profile.");
    SetToken("t");
    // Success without the message itself is treated as an invalid reply, so the typed text is
    // kept.
    server.Answer("/chat/global/send", R"({"success": true})");
    Send("hello");
    EXPECT_EQ(TextOf("StatusText"), "Invalid chat response.");
    EXPECT_EQ(Scenes::Find<InputField>()->Text(), "hello");

    server.Answer("/chat/global/send", R"({"success": true, "message": {"id": 3, "nickname": "<b>", "text": "&lt;"}})");
    Send(" hi ");
    EXPECT_EQ(server.Requests("/chat/global/send").back().Body, R"({"token":"t","channel":"global","text":"hi"})");
    // Markup and entities from other players appear as typed and are not interpreted.
    EXPECT_EQ(TextOf("MessagesText"), "<b>: &lt;");
    EXPECT_EQ(TextOf("StatusText"), "");
    EXPECT_TRUE(Scenes::Find<InputField>()->IsFocused() && Scenes::Find<InputField>()->Text().empty());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
