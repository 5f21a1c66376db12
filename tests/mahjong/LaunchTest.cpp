#include "mahjong/BattleLayoutPresetService.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/MahjongBattleBotService.h"
#include "mahjong/MahjongSession.h"
#include "support/EngineTest.h"

#include <climits>
#include <map>

namespace Tavelorin::DadaradAdid {
namespace {

using MahjongLaunch = EngineTest;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST_F(MahjongLaunch, TheRecordCorrectsWhatItIsGivenAndTheLastLaunchWins) {
    MahjongSession::StartStory(4, 2);
    MahjongSession::StartBattle({{.Id = "", .DisplayName = "   ", .Level = 0, .Wins = -2, .IsBot = false}}, -5, -7);
    EXPECT_EQ(MahjongSession::StoryLevel(), 1);
    EXPECT_EQ(MahjongSession::BattleOpponentId(), "bot_unknown");
    EXPECT_EQ(MahjongSession::BattleOpponentName(), "Opponent");
    EXPECT_EQ(MahjongSession::BattleOpponentLevel(), 1);
    EXPECT_EQ(MahjongSession::BattleOpponentWins(), 0);
    EXPECT_FALSE(MahjongSession::BattleOpponentIsBot());
    EXPECT_EQ(MahjongSession::BattleStakePot(), 0);
    EXPECT_THAT(MahjongSession::BattleMatchSeed(), AllOf(Ge(100'000), Le(999'998)));

    MahjongSession::StartBattle(std::nullopt, 40, 1);
    EXPECT_EQ(MahjongSession::BattleMatchSeed(), 1);

    MahjongSession::StartStory(0, -3);
    EXPECT_EQ(MahjongSession::LaunchMode(), MahjongLaunchMode::Story);
    EXPECT_EQ(MahjongSession::StoryStage(), 1);
    EXPECT_EQ(MahjongSession::BattleOpponentName(), "");
    EXPECT_EQ(MahjongSession::BattleStakePot(), 0);
}

TEST_F(MahjongLaunch, TheBuilderPlacesSlotsAndReportsOnlyRealChanges) {
    auto& builder = SceneObject::Create("Layout").Add<LayoutBuilder>();
    EXPECT_EQ(builder.GetUiPos({3, 2, 1}), Vec2(144, -141.5));
    EXPECT_EQ(builder.GetUiPos({250, 0, 0}), builder.GetUiPos({200, 0, 0}));

    int changes = 0;
    builder.StateChanged.Add([&] { ++changes; });
    builder.SetTileSize(10, 100);
    builder.SetTileSize(16, 100);
    EXPECT_EQ(changes, 1);
    builder.gapX = -60;
    EXPECT_EQ(builder.GetUiPos({1, 1, 0}), Vec2(1, -94));

    builder.layout.Slots = {{7, 0, 0}};
    builder.SetSlots({{1, 0, 0}});
    EXPECT_EQ(builder.Slots()[0].X, 1);
    builder.SetSlots({});
    EXPECT_EQ(builder.Slots()[0].X, 7);
}

TEST_F(MahjongLaunch, DuelLevelsWrapIntoTheServicesRange) {
    auto& service = SceneObject::Create("Layouts").Add<BattleLayoutPresetService>();
    for (auto [level, name, slots] : {std::tuple{11, "Duel Line", 16u}, {25, "Arena", 20u}, {0, "Duel Line", 16u}}) {
        EXPECT_EQ(service.GetLevel(level).size(), slots);
        EXPECT_EQ(service.lastLayoutName, name);
    }
    service.minLevel = 12;
    service.GetLevel(99);
    EXPECT_EQ(service.lastLayoutName, "Battle Layout 12");
}

TEST_F(MahjongLaunch, BotsAreBelievableAtEveryRank) {
    const auto& bots = MahjongBattleBotService::EnsureInstance();
    std::map<int, std::string> tiers;
    std::map<int, float> difficulties;
    for (int draw = 0; draw < 20'000; ++draw) {
        const int player = draw % 1000;
        const auto bot = bots.CreateOpponent(MahjongBattleLobbyMode::RandomMatch, player);
        tiers[bot.RankPoints] = bot.RankTier;
        difficulties[bot.RankPoints - player] = bot.DifficultyFactor;
        ASSERT_TRUE(bot.Wins >= 1 && bot.Losses >= 1 && bot.Wins + bot.Losses == bot.TotalMatches);
        ASSERT_TRUE(bot.MvpCount <= bot.Wins && bot.AvatarId <= 15 && bot.Id.size() == 16);
        ASSERT_THAT(bots.CreateOpponent(MahjongBattleLobbyMode::RankedMatch, player).RankPoints - player,
                    AllOf(Ge(-70), Le(90)));
    }
    for (auto [points, tier] :
         {std::pair{99, "Bronze"}, {100, "Silver"}, {250, "Gold"}, {799, "Jade"}, {800, "Master"}})
        EXPECT_EQ(tiers[points], tier) << points << " points";
    for (auto [lead, factor] : {std::pair{120, 1.12f}, {40, 1.05f}, {39, 1.f}, {-39, 1.f}, {-40, 0.94f}, {-120, 0.86f}})
        EXPECT_EQ(difficulties[lead], factor) << "a lead of " << lead;
    EXPECT_EQ(bots.CreateOpponent(MahjongBattleLobbyMode::None, INT_MIN).DifficultyFactor, 1.25f);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
