#include "server/guards/PasswordDesk.h"
#include "server/routes/Request.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

using namespace std::chrono_literals;

/// A request that asks for one hash, and writes down how it was answered.
class AskingErrand final : public Errand {
public:
    explicit AskingErrand(std::chrono::steady_clock::duration dueIn = 5s, bool hasLeft = false) {
        Group = "127.0.0.1";
        Deadline = std::chrono::steady_clock::now() + dueIn;
        gone = hasLeft;
    }

    void Resume() override { ++Resumed; }
    void Refuse(int status, std::string_view, const std::string&) override { Refused = status; }

    std::atomic<int> Resumed = 0;
    std::atomic<int> Refused = 0;
};

/// What the desk answers for a request whose route checks a password, or "aside" when it sets the request aside.
std::string Ask(PasswordDesk& desk, const std::shared_ptr<AskingErrand>& errand) {
    const auto reply = desk.Answer(errand, [&] {
        try {
            desk.Serve([&] { desk.Hash("open sesame"); });
            return std::string("answered");
        } catch (const Refusal& refusal) {
            return std::to_string(static_cast<int>(refusal.Code));
        }
    });
    return reply.value_or("aside");
}

template <class Done>
void AwaitOrFail(Done done) {
    for (auto end = std::chrono::steady_clock::now() + 10s; !done();) {
        ASSERT_LT(std::chrono::steady_clock::now(), end);
        std::this_thread::sleep_for(1ms);
    }
}

TEST(PasswordDesk, ARequestSetAsideIsAnsweredWithItsHashUnlessItsClientHasGoneOrItsReplyIsDue) {
    PasswordDesk desk(PasswordCost::Minimal);
    const auto waiting = std::make_shared<AskingErrand>();
    const auto gone = std::make_shared<AskingErrand>(5s, true);
    const auto overdue = std::make_shared<AskingErrand>(-1s);
    for (const auto& errand : {waiting, gone, overdue}) EXPECT_EQ(Ask(desk, errand), "aside");

    AwaitOrFail([&] { return waiting->Resumed == 1 && overdue->Refused == 503; });
    // Time for the slot that took the one whose client has gone, which leaves no trace of its own.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Ask(desk, waiting), "answered");
    ASSERT_EQ(waiting->Hashes.size(), 1u);
    EXPECT_TRUE(waiting->Hashes[0].Answer.starts_with("$argon2id$"));
    EXPECT_TRUE(gone->Hashes.empty() && overdue->Hashes.empty());
    EXPECT_EQ(gone->Resumed + gone->Refused + overdue->Resumed, 0);

    // Every place has been given back: the household may set aside as many again.
    std::vector<std::shared_ptr<AskingErrand>> more;
    for (int errand = 0; errand < PasswordDesk::PerGroup; ++errand) {
        more.push_back(std::make_shared<AskingErrand>(-1s));
        EXPECT_EQ(Ask(desk, more.back()), "aside");
    }
}

TEST(PasswordDesk, AHouseholdWithSoManyWaitingIsToldToComeBackAndSoIsEveryoneWhenTheQueueIsFull) {
    // Hashes that take their whole tenth of a second, so that none is done while the test asks.
    PasswordDesk desk(PasswordCost::Standard);
    std::vector<std::shared_ptr<AskingErrand>> errands;
    const auto ask = [&](const std::string& group) {
        errands.push_back(std::make_shared<AskingErrand>());
        errands.back()->Group = group;
        return Ask(desk, errands.back());
    };
    for (int errand = 0; errand < PasswordDesk::PerGroup; ++errand) EXPECT_EQ(ask("a"), "aside");
    EXPECT_EQ(ask("a"), "429");
    for (int group = 0; group < PasswordDesk::QueueLength - PasswordDesk::PerGroup; ++group)
        EXPECT_EQ(ask(fmt::format("b{}", group)), "aside");
    EXPECT_EQ(ask("c"), "503");
}

} // namespace
} // namespace Tavelorin::Server
