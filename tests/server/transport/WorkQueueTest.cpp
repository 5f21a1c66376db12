#include "server/transport/WorkQueue.h"

#include <atomic>
#include <future>
#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

constexpr size_t GroupRequests = WorkQueue::MaxRequests / WorkQueue::GroupShare;
constexpr size_t GroupBytes = WorkQueue::MaxBytes / WorkQueue::GroupShare;

/// A queue whose one worker is held on its first job, once it has begun, until the test lets it go. Its jobs are
/// numbered from 0 as they are pushed, the holder's aside.
struct HeldQueue {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran = 0;
    /// The households of the jobs in the order in which they ran, and the numbers of those that gave way.
    std::vector<std::string> order;
    std::vector<int> refused;
    int pushed = 0;
    WorkQueue Queue{1};

    HeldQueue() {
        std::promise<void> holding;
        EXPECT_TRUE(Queue.Push("holder", 0, {.Run = [this, &holding] {
                                   holding.set_value();
                                   released.wait();
                                   ++ran;
                               }}));
        holding.get_future().wait();
    }
    ~HeldQueue() { Let(); }

    bool Push(const std::string& group, size_t bytes, bool bounded = true) {
        return Queue.Push(group, bytes,
                          {.Run =
                               [this, group] {
                                   released.wait();
                                   order.push_back(group);
                                   ++ran;
                               },
                           .Refuse = [this, number = pushed++] { refused.push_back(number); }},
                          bounded);
    }
    void Let() {
        if (released.wait_for(std::chrono::seconds(0)) != std::future_status::ready) release.set_value();
    }
    void AwaitRan(int jobs) {
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             ran < jobs && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::yield();
        ASSERT_EQ(ran, jobs) << "jobs run";
    }
};

TEST(WorkQueue, AHouseholdTakesItsShareOfTheRequestsAndOfTheirBytes) {
    struct Case {
        const char* Name;
        size_t Bytes;
        size_t Fits;
    };
    for (const Case& test : {Case{"count", 1, GroupRequests}, Case{"bytes", GroupBytes / 10, 10}}) {
        SCOPED_TRACE(test.Name);
        HeldQueue queue;
        for (size_t request = 0; request < test.Fits; ++request) EXPECT_TRUE(queue.Push("a", test.Bytes));
        EXPECT_FALSE(queue.Push("a", test.Bytes));
        EXPECT_TRUE(queue.Push("b", test.Bytes));
        // A request already counted on its way, coming back for its answer, is never refused.
        EXPECT_TRUE(queue.Push("a", test.Bytes, false));
    }
}

TEST(WorkQueue, AllHouseholdsTogetherAreBoundedAndARequestAnsweredGivesItsPlaceBack) {
    HeldQueue queue;
    // The holder's place and four households' shares but one.
    for (const char* group : {"a", "b", "c", "d"})
        for (size_t request = 0; request < GroupRequests - (group[0] == 'd'); ++request)
            EXPECT_TRUE(queue.Push(group, 1)) << group << " " << request;
    // A newcomer takes another's place, and they are as many as before.
    EXPECT_TRUE(queue.Push("e", 1));
    size_t held = 0;
    for (const auto& [group, household] : queue.Queue.Households()) held += household.Requests;
    EXPECT_EQ(held, WorkQueue::MaxRequests);
    EXPECT_EQ(queue.refused.size(), 1u);
    queue.Let();
    queue.AwaitRan(static_cast<int>(WorkQueue::MaxRequests));
    EXPECT_TRUE(queue.Queue.Households().empty());
    for (size_t request = 0; request < GroupRequests; ++request) EXPECT_TRUE(queue.Push("new", GroupBytes / 1000));
    EXPECT_EQ(queue.refused.size(), 1u);
}

TEST(WorkQueue, InAFullQueueAHouseholdThatHoldsFewerTakesTheLatestPlaceOfTheOneThatHoldsTheMost) {
    struct Step {
        const char* Group;
        bool Taken;
        /// The job that gave its place to it, if any.
        std::optional<int> Displaced;
    };
    HeldQueue queue;
    for (const char* group : {"a", "b", "c", "d"})
        for (size_t request = 0; request < GroupRequests - (group[0] == 'd'); ++request) queue.Push(group, 1);
    const Step steps[] = {
        // Of the households that hold the most, the one that asked last gives way.
        {"new", true, 191},
        {"new", true, 127},
        {"d", true, 63},
        // Beyond its share a household is refused, whatever others hold.
        {"d", false, {}},
        {"c", true, 257},
    };
    for (const auto& [group, taken, displaced] : steps) {
        const int number = queue.pushed;
        const size_t before = queue.refused.size();
        EXPECT_EQ(queue.Push(group, 1), taken) << "job " << number << " of " << group;
        EXPECT_EQ(std::vector(queue.refused.begin() + static_cast<std::ptrdiff_t>(before), queue.refused.end()),
                  displaced ? std::vector{*displaced} : std::vector<int>{})
            << "job " << number << " of " << group;
    }
}

TEST(WorkQueue, AQueueFullOfBytesGivesAsManyPlacesAsTheNewcomerNeeds) {
    HeldQueue queue;
    for (const char* group : {"a", "b", "c", "d"})
        for (int request = 0; request < 10; ++request) queue.Push(group, GroupBytes / 10);
    // Three of the latest places of whoever holds the most at each turn.
    EXPECT_TRUE(queue.Push("new", 3 * (GroupBytes / 10)));
    EXPECT_EQ(queue.refused, (std::vector{39, 29, 19}));
}

TEST(WorkQueue, TheWorkersTakeFirstTheRequestsOfTheHouseholdsThatHoldTheFewest) {
    HeldQueue queue;
    for (int request = 0; request < 3; ++request) queue.Push("flood", 1);
    queue.Push("player", 1);
    // Already counted on its way, so its household holds nothing here.
    queue.Push("resumed", 0, false);
    queue.Push("flood", 1);
    queue.Let();
    queue.AwaitRan(7);
    EXPECT_EQ(queue.order, (std::vector<std::string>{"resumed", "player", "flood", "flood", "flood", "flood"}));
}

TEST(WorkQueue, AStopDropsTheJobsThatWaitAndWaitsForTheOneBeingWorked) {
    HeldQueue queue;
    for (int request = 0; request < 100; ++request) queue.Push("a", 1);
    auto stopped = std::async(std::launch::async, [&] { queue.Queue.Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    queue.Let();
    stopped.get();
    EXPECT_EQ(queue.ran, 1);
    EXPECT_FALSE(queue.Push("a", 1));
}

} // namespace
} // namespace Tavelorin::Server
