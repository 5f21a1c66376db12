#include "server/guards/PasswordDesk.h"
#include "server/routes/Request.h"

#include <algorithm>
#include <condition_variable>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>
#include <gmock/gmock.h>
#include <mutex>
#include <set>
#include <thread>

namespace Tavelorin::Server {
namespace {

using namespace std::chrono_literals;

/// Holds each slot that hands a request back, once its hash is done and before it takes the next, while it is shut: so
/// a test lets the slots take their next requests one at a time, in an order that no machine's speed can change.
class SlotGate {
public:
    /// On a slot, with what names the request that it hands back.
    void Pass(const std::string& label) {
        std::unique_lock lock(mutex);
        passed.push_back(label);
        ++held;
        changed.notify_all();
        changed.wait(lock, [&] { return open || freed > 0; });
        if (!open) --freed;
        --held;
    }

    /// Waits, ten seconds at most, until `slots` are held and `count` requests have passed in all.
    bool Holds(int slots, size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return held == slots && freed == 0 && passed.size() == count; });
    }
    void Free(int slots) {
        const std::scoped_lock lock(mutex);
        freed += slots;
        changed.notify_all();
    }
    void Open() {
        const std::scoped_lock lock(mutex);
        open = true;
        changed.notify_all();
    }
    /// What names the requests handed back, in their order.
    std::vector<std::string> Passed() {
        const std::scoped_lock lock(mutex);
        return passed;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> passed;
    int held = 0;
    int freed = 0;
    bool open = false;
};

/// A request that asks for one hash, and writes down how it was answered.
class AskingErrand final : public Errand {
public:
    explicit AskingErrand(std::chrono::steady_clock::duration dueIn = 5s, bool hasLeft = false) {
        Group = "127.0.0.1";
        Deadline = std::chrono::steady_clock::now() + dueIn;
        gone = hasLeft;
    }

    void Resume() override {
        if (Gate) Gate->Pass(Label);
        ++Resumed;
    }
    void Refuse(int status, std::string_view, const std::string& error) override {
        RefusedWith = error;
        Refused = status;
    }
    void Hold(std::chrono::steady_clock::time_point) override {}

    SlotGate* Gate = nullptr;
    /// Its household, and the device that it asks from.
    std::string Label;
    std::atomic<int> Resumed = 0;
    std::string RefusedWith;
    std::atomic<int> Refused = 0;
};

/// What the desk answers for a request whose route checks a password, or "aside" when it sets the request aside.
std::string Ask(PasswordDesk& desk, const std::shared_ptr<AskingErrand>& errand,
                const PasswordDesk::Asker& asker = {}) {
    const auto reply = desk.Answer(errand, [&] {
        try {
            desk.Serve([&] {
                // An owner's login checks a password, and a registration hashes a new one.
                if (asker.Owner) {
                    desk.Matches("a stored hash", "open sesame", asker);
                } else {
                    desk.Hash("open sesame");
                }
            });
            return std::string("answered");
        } catch (const Refusal& refusal) {
            return std::to_string(static_cast<int>(refusal.Code));
        }
    });
    return reply.value_or("aside");
}

/// Waits until `done`, which `what` says, for ten seconds at most.
template <class Done>
void AwaitOrFail(const char* what, Done done) {
    for (auto end = std::chrono::steady_clock::now() + 10s; !done();) {
        if (std::chrono::steady_clock::now() > end) FAIL() << "Ten seconds passed before " << what << ".";
        std::this_thread::sleep_for(1ms);
    }
}

TEST(PasswordDesk, ARequestSetAsideIsAnsweredWithItsHashUnlessItsClientHasGoneOrItsReplyIsDue) {
    PasswordDesk desk(PasswordCost::Minimal);
    const auto waiting = std::make_shared<AskingErrand>();
    const auto gone = std::make_shared<AskingErrand>(5s, true);
    const auto overdue = std::make_shared<AskingErrand>(-1s);
    for (const auto& errand : {waiting, gone, overdue}) EXPECT_EQ(Ask(desk, errand), "aside");

    // Every place is given back, that of the one whose client has gone too, which leaves no trace of its own.
    AwaitOrFail("the waiting request was resumed, the overdue one refused and every place given back",
                [&] { return waiting->Resumed == 1 && overdue->Refused == 503 && desk.Places().empty(); });
    EXPECT_EQ(Ask(desk, waiting), "answered");
    ASSERT_EQ(waiting->Hashes.size(), 1u);
    EXPECT_TRUE(waiting->Hashes[0].Answer.starts_with("$argon2id$"));
    EXPECT_TRUE(gone->Hashes.empty() && overdue->Hashes.empty());
    EXPECT_EQ(gone->Resumed + gone->Refused + overdue->Resumed, 0);
}

TEST(PasswordDesk, ARefusedRequestLeavesNoCountBehind) {
    PasswordDesk desk(PasswordCost::Minimal);
    desk.Stop();
    for (int group = 0; group < 3; ++group) {
        const auto errand = std::make_shared<AskingErrand>();
        errand->Group = fmt::format("{}", group);
        EXPECT_EQ(Ask(desk, errand), "503");
    }
    EXPECT_TRUE(desk.Places().empty());
}

TEST(PasswordDesk, ARequestThatWaitsOrAsksForAHashWhenTheStopBeginsHearsThatTheServerStops) {
    PasswordDesk desk(PasswordCost::Standard);
    // Four times what the slots work at once, so that some still wait though this thread is held up for a few hashes.
    std::vector<std::shared_ptr<AskingErrand>> waiting;
    for (int group = 0; group < 16; ++group) {
        waiting.push_back(std::make_shared<AskingErrand>());
        waiting.back()->Group = fmt::format("{}", group);
        EXPECT_EQ(Ask(desk, waiting.back()), "aside");
    }
    desk.Stop();
    const auto late = std::make_shared<AskingErrand>();
    const auto reply = desk.Answer(late, [&] {
        try {
            desk.Serve([&] { desk.Hash("open sesame"); });
            return std::string("answered");
        } catch (const Refusal& refusal) {
            return fmt::format("{} {}", static_cast<int>(refusal.Code), refusal.what());
        }
    });
    EXPECT_EQ(reply.value_or("aside"), fmt::format("503 {}", StoppingText));
    // Those being hashed are answered with their hashes, and those that waited are refused.
    int refused = 0;
    for (const auto& errand : waiting) {
        if (errand->Resumed == 1) continue;
        ++refused;
        EXPECT_EQ(errand->Refused, 503) << errand->Group;
        EXPECT_EQ(errand->RefusedWith, StoppingText) << errand->Group;
    }
    EXPECT_GT(refused, 0);
}

/// A desk whose hashes take their whole tenth of a second, and the errands that a test has asked it, by number.
class PasswordDeskQueue : public testing::Test {
protected:
    ~PasswordDeskQueue() override {
        // The slots end only once they are let go.
        gate.Open();
        desk.reset();
    }

    std::string AskFrom(const std::string& group, const PasswordDesk::Asker& asker = {}) {
        errands.push_back(std::make_shared<AskingErrand>());
        errands.back()->Group = group;
        errands.back()->Gate = &gate;
        errands.back()->Label = asker.Device.empty() ? group : group + " on " + asker.Device;
        return Ask(*desk, errands.back(), asker);
    }

    /// Has the four slots work a request each and hold on to it, so that whatever comes next waits for them.
    void HoldTheSlots() {
        desk = std::make_unique<PasswordDesk>(PasswordCost::Minimal);
        for (int slot = 0; slot < 4; ++slot) ASSERT_EQ(AskFrom(fmt::format("held{}", slot)), "aside");
        ASSERT_TRUE(gate.Holds(4, 4)) << "The slots did not take the first four requests.";
    }

    /// Lets the slots take what waits one request at a time, and names those that they took, in their order.
    std::vector<std::string> TakenOneAtATime(size_t count) {
        for (size_t taken = 1; taken <= count; ++taken) {
            gate.Free(1);
            if (!gate.Holds(4, 4 + taken)) ADD_FAILURE() << "No slot took request " << taken << " of " << count;
        }
        std::vector<std::string> passed = gate.Passed();
        passed.erase(passed.begin(), passed.begin() + 4);
        return passed;
    }

    /// The numbers of the errands that have been refused with 503 since the last look.
    std::vector<size_t> NewlyRefused() {
        std::vector<size_t> refused;
        for (size_t errand = 0; errand < errands.size(); ++errand)
            if (errands[errand]->Refused == 503 && seen.insert(errand).second) refused.push_back(errand);
        return refused;
    }

    struct Step {
        std::string Group;
        bool Owner;
        const char* Reply;
        /// The errand whose place it takes, if any.
        std::optional<size_t> Displaced;
    };

    /// What went otherwise than the steps say.
    std::vector<std::string> Take(const std::vector<Step>& steps) {
        std::vector<std::string> faults;
        for (const auto& [group, owner, reply, displaced] : steps) {
            const size_t number = errands.size();
            if (const std::string answer = AskFrom(group, {.Owner = owner}); answer != reply)
                faults.push_back(fmt::format("errand {} from {}: {}, not {}", number, group, answer, reply));
            const std::vector<size_t> expected = displaced ? std::vector<size_t>{*displaced} : std::vector<size_t>{};
            if (const std::vector<size_t> refused = NewlyRefused(); refused != expected)
                faults.push_back(fmt::format("the errands refused when errand {} from {} came: {}, not {}", number,
                                             group, fmt::join(refused, " "), fmt::join(expected, " ")));
        }
        return faults;
    }

    /// A step of the queue holds only while none of the hashes is done, which a busy machine may not allow. So the
    /// steps are taken on a new desk again, a few times at most, until no hash was done while they were.
    void WhileNoHashIsDone(const std::function<std::vector<std::string>()>& steps) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            desk.reset();
            errands.clear();
            seen.clear();
            desk = std::make_unique<PasswordDesk>(PasswordCost::Standard);
            const std::vector<std::string> faults = steps();
            if (std::ranges::any_of(errands, [](const auto& errand) { return errand->Resumed > 0; })) continue;
            for (const std::string& fault : faults) ADD_FAILURE() << fault;
            return;
        }
        FAIL() << "A hash was done while the steps were taken, every time.";
    }

    /// Before the desk, whose slots it may hold.
    SlotGate gate;
    std::unique_ptr<PasswordDesk> desk = std::make_unique<PasswordDesk>(PasswordCost::Standard);
    std::vector<std::shared_ptr<AskingErrand>> errands;
    std::set<size_t> seen;
};

TEST_F(PasswordDeskQueue, AFullQueueIsSharedByHouseholdAndAnOwnerAlwaysFindsRoom) {
    WhileNoHashIsDone([&] {
        // The first few of them keep the slots busy, the rest wait.
        std::vector<Step> steps;
        for (int group = 0; group < PasswordDesk::QueueLength - PasswordDesk::PerGroup; ++group)
            steps.push_back({fmt::format("b{}", group), false, "aside", {}});
        for (int errand = 0; errand < PasswordDesk::PerGroup; ++errand) steps.push_back({"a", false, "aside", {}});
        const std::initializer_list<Step> full = {
            {"a", false, "429", {}},
            // A newcomer takes the latest place of the fullest household, while it holds fewer.
            {"c", false, "aside", 63},
            {"c", false, "aside", 62},
            {"c", false, "503", {}},
            // An owner finds room all the same, though no other household holds more places than its own.
            {"c", true, "aside", 61},
            {"c", true, "aside", 60},
            // But never more than a household may hold.
            {"c", true, "429", {}},
        };
        steps.insert(steps.end(), full);
        std::vector<std::string> faults = Take(steps);
        const auto places = desk->Places();
        if (places.contains("a")) faults.push_back(fmt::format("a holds {} places", places.at("a")));
        if (const auto c = places.find("c"); c == places.end() || c->second != PasswordDesk::PerGroup)
            faults.push_back(fmt::format("c holds {} places", c == places.end() ? 0 : c->second));
        return faults;
    });
}

TEST_F(PasswordDeskQueue, TheSlotsWorkFirstForTheHouseholdsThatHoldTheFewestPlaces) {
    HoldTheSlots();
    for (int errand = 0; errand < PasswordDesk::PerGroup; ++errand) EXPECT_EQ(AskFrom("flood"), "aside");
    for (int errand = 0; errand < 2; ++errand) EXPECT_EQ(AskFrom("pair"), "aside");
    EXPECT_EQ(AskFrom("newcomer"), "aside");
    // Of the households alike, the one that came first.
    EXPECT_EQ(AskFrom("latecomer"), "aside");
    // In the order they came, the flood would go first.
    EXPECT_THAT(TakenOneAtATime(8),
                testing::ElementsAre("newcomer", "latecomer", "pair", "pair", "flood", "flood", "flood", "flood"));
}

TEST_F(PasswordDeskQueue, AKnownDeviceHasAPlaceOfItsOwnBesideItsHousehold) {
    HoldTheSlots();
    const PasswordDesk::Asker phone{.Owner = true, .Device = "her phone"};
    for (int errand = 0; errand < PasswordDesk::PerGroup; ++errand) EXPECT_EQ(AskFrom("home"), "aside");
    const std::pair<PasswordDesk::Asker, const char*> steps[] = {
        // Neither a housemate nor an owner's household passes the household's four.
        {{}, "429"},
        {{.Owner = true}, "429"},
        {{.Owner = true, .Device = "a device of another account"}, "aside"},
        {phone, "aside"},
        // One place to a device: its second request shares its household's, which are taken.
        {phone, "429"},
    };
    for (const auto& [asker, reply] : steps)
        EXPECT_EQ(AskFrom("home", asker), reply) << "from " << (asker.Device.empty() ? "no device" : asker.Device);
    EXPECT_THAT(desk->Places(), testing::UnorderedElementsAre(testing::Pair("home", PasswordDesk::PerGroup),
                                                              testing::Pair("device a device of another account", 1),
                                                              testing::Pair("device her phone", 1)));
    // Each is served as a household that holds one place, before the flood beside it.
    EXPECT_THAT(TakenOneAtATime(6), testing::ElementsAre("home on a device of another account", "home on her phone",
                                                         "home", "home", "home", "home"));
    EXPECT_TRUE(desk->Places().empty());
}

} // namespace
} // namespace Tavelorin::Server
