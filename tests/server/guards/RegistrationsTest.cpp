#include "server/guards/Registrations.h"
#include "server/routes/Request.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

class RegistrationRules : public testing::Test {
protected:
    /// Nothing when a new account from the address is admitted, or what it is told.
    std::string Refusal(const std::string& address) {
        try {
            registrations.Admit(address, now);
            return "";
        } catch (const Server::Refusal& refusal) {
            EXPECT_EQ(refusal.Code, Status::TooManyRequests);
            return refusal.what();
        }
    }

    void Make(const std::string& address, int accounts) {
        for (int account = 0; account < accounts; ++account) registrations.Made(address, now);
    }

    Registrations registrations;
    /// The steady clock counts from the machine's start, so a household may make its first account in its first hour.
    Ticks now = 10 * TicksPerMinute;
};

TEST_F(RegistrationRules, AHouseholdsHourBeginsAtItsFirstAccountAndHoldsEveryAddressOfIt) {
    Make("2001:db8:1:1::1", Registrations::PerHour / 2);
    now += 10 * TicksPerMinute;
    Make("2001:db8:1:1:ffff::2", Registrations::PerHour / 2);
    EXPECT_EQ(Refusal("2001:db8:1:1::3"),
              "Too many accounts have been made from your address. Please try again in 3000 seconds.");
    EXPECT_EQ(Refusal("2001:db8:1:2::1"), "");
    EXPECT_EQ(Refusal("192.0.2.1"), "");
    now += 50 * TicksPerMinute - TicksPerSecond;
    EXPECT_THAT(Refusal("2001:db8:1:1::1"), testing::EndsWith("in 1 second."));
    now += TicksPerSecond;
    EXPECT_EQ(Refusal("2001:db8:1:1::1"), "");
}

TEST_F(RegistrationRules, AFloodOfHouseholdsIsForgottenOldestFirst) {
    Make("192.0.2.1", Registrations::PerHour);
    // Steps far shorter than the hour that the first household waits, so that only forgetting it lets it in.
    for (int household = 0; household < 40000; ++household) {
        now += TicksPerSecond / 1'000'000;
        Make(fmt::format("2001:db8:{:x}:{:x}::1", household >> 16, household & 0xffff), 1);
    }
    Make("192.0.2.2", Registrations::PerHour);
    EXPECT_EQ(Refusal("192.0.2.1"), "");
    EXPECT_NE(Refusal("192.0.2.2"), "");
}

} // namespace
} // namespace Tavelorin::Server
