/*
 * Checks the shop's free gift, given once per profile, and its rewarded gifts, limited to five a
 * day. The fixture replaces the clock, so a test crosses midnight by moving a number.
 */
#include "engine/storage/Preferences.h"
#include "hub/shop/IxAmetistShopService.h"
#include "profile/ProfileFixture.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace IxAmetistShopService;

class ShopGiftsTest : public EngineTest {
protected:
    ShopGiftsTest() {
        Clock::SetSource([this] { return now; });
    }
    // The clock source points into this fixture, so it is removed before the fixture goes.
    ~ShopGiftsTest() override { Clock::SetSource({}); }

    Ticks now = DateTime{2027, 3, 9, 23, 59}.ToTicks();
};

TEST_F(ShopGiftsTest, EachProfileGetsTheFreeGiftOnce) {
    EXPECT_FALSE(TryClaimFree());
    for (int id : {1, 2}) {
        const PlayerProfile& profile = SignInLocally("Mira", id, id);
        EXPECT_TRUE(TryClaimFree());
        EXPECT_FALSE(TryClaimFree());
        EXPECT_EQ(profile.Currencies.IxAmetist, 5);
    }
}

TEST_F(ShopGiftsTest, FiveRewardedGiftsADay) {
    EXPECT_FALSE(TryClaimRewardedAd());
    const PlayerProfile& profile = SignInLocally();
    for (int claim = 1; claim <= 6; ++claim) EXPECT_EQ(TryClaimRewardedAd(), claim <= 5) << "claim " << claim;
    // Five gifts of 10. The sixth claim adds nothing.
    EXPECT_EQ(profile.Currencies.IxAmetist, 50);
    EXPECT_EQ(Preferences::GetString("shop_ixametist_ad_date_" + profile.LocalProfileId), "20270309");

    // A stored count above the limit leaves 0 claims, not 5 - 9 = -4.
    Preferences::SetInt("shop_ixametist_ad_count_" + profile.LocalProfileId, 9);
    EXPECT_EQ(GetRemainingDailyAdClaims(), 0);

    // From 23:59 to 00:01 the next day, which starts the count again.
    now += 2 * TicksPerMinute;
    EXPECT_TRUE(TryClaimRewardedAd());
    EXPECT_EQ(GetDailyAdClaims(), 1);
}

} // namespace

} // namespace Tavelorin::DadaradAdid
