#include "server/transport/WorkQueue.h"

#include <atomic>
#include <future>
#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

constexpr size_t GroupRequests = WorkQueue::MaxRequests / WorkQueue::GroupShare;
constexpr size_t GroupBytes = WorkQueue::MaxBytes / WorkQueue::GroupShare;

/// A queue whose one worker is held on its first job, once it has begun, until the test lets it go.
struct HeldQueue {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran = 0;
    WorkQueue Queue{1};

    HeldQueue() {
        std::promise<void> holding;
        EXPECT_TRUE(Queue.Push("holder", 0, [this, &holding] {
            holding.set_value();
            released.wait();
            ++ran;
        }));
        holding.get_future().wait();
    }
    ~HeldQueue() { Let(); }

    bool Push(const std::string& group, size_t bytes, bool bounded = true) {
        return Queue.Push(
            group, bytes,
            [this] {
                released.wait();
                ++ran;
            },
            bounded);
    }
    void Let() {
        if (released.wait_for(std::chrono::seconds(0)) != std::future_status::ready) release.set_value();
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
    size_t taken = 1;
    for (int group = 0; queue.Push(std::to_string(group), 1); ++group) ++taken;
    EXPECT_EQ(taken, WorkQueue::MaxRequests);
    queue.Let();
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         queue.ran < static_cast<int>(taken) && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::yield();
    ASSERT_EQ(queue.ran, static_cast<int>(taken));
    for (size_t request = 0; request < GroupRequests; ++request) EXPECT_TRUE(queue.Push("new", GroupBytes / 1000));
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
