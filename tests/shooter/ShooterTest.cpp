/*
 * Plays the shooter in a simulated engine, from the velocity formula of single enemies up to whole
 * levels. Most tests call Start, which builds the game from a scene and begins its first level,
 * then place targets, fire or post pointer events and let frames pass. Enemies, bullets and the
 * game manager's score are read from the live scene. Objects are pooled, so a dead enemy is one
 * that has become inactive.
 */
#include "engine/core/Time.h"
#include "hub/settings/SettingsMenuUI.h"
#include "shooter/GameManager.h"
#include "shooter/LevelManager.h"
#include "shooter/ObjectPool.h"
#include "shooter/VoidGameBootstrap.h"
#include "shooter/enemies/EnemyBase.h"
#include "shooter/enemies/EnemyMovement.h"
#include "shooter/enemies/EnemySpawner.h"
#include "shooter/player/Bullet.h"
#include "shooter/player/PlayerHealth.h"
#include "shooter/player/PlayerShooter.h"
#include "support/EngineTest.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

TEST(EnemyMovement, EachPatternHasItsOwnVelocity) {
    using enum EnemyMoveKind;
    // The player is to the right, so that the enemy's left is up. Its speed is 4, and it swings a radian a second.
    const struct {
        EnemyMoveKind Kind;
        float Age;
        Vec2 Velocity;
    } cases[] = {
        {Chase, 1, {4, 0}},
        {Wave, Pi / 2, {4, 1.1f}},
        {ZigZag, 1, {4, 2.2f}},
        {ZigZag, 4, {4, -2.2f}},
        {Orbit, 7, {2.88f, 2.42f}},
        {Dash, 0.2f, {14, 0}},
        {Dash, 0.3f, {1.4f, 0}},
        {Dash, 1.6f, {14, 0}},
        {DelayThenChase, 0.8f, {0, 0}},
        {DelayThenChase, 0.9f, {5.4f, 0}},
        {Down, 1, {0, -4}},
        {EdgeCircle, Pi / 5, {3.2f, 2.8f}},
    };
    // The swinging kinds follow the sign or size of a sine: ZigZag goes up at age 1, where the
    // sine is positive, and down at age 4, where it is negative. Dash is fast at 0.2, slow at 0.3
    // and fast again at 1.6, so its cycle repeats.
    for (const auto& [kind, age, velocity] : cases) {
        // The speed of 2 is doubled by the multiplier passed below.
        const VoidEnemyConfig config{.MoveKind = kind, .MoveSpeed = 2, .WaveFrequency = 1};
        EXPECT_LT(Distance(EnemyVelocity(config, 2, age, {9, 0}), velocity), 1e-4f) << int(kind) << " at " << age;
    }
    // With no distance to the player there is no direction to take, so the enemy heads straight
    // down instead of dividing by zero.
    EXPECT_EQ(EnemyVelocity({.MoveSpeed = 2}, 1, 0, {0, 0}), Vec2(0, -2));
}

// Gives each test a game of its own. The helpers below expect Start to have run, since they use
// the ship and the spawner without checking that they exist.
class Shooter : public EngineTest {
protected:
    /// Starts the first of `levels`. The default one sends nothing for a long while.
    void Start(std::vector<VoidLevelConfig> levels = {{.StartDelay = 999}}) {
        // The scene function holds its own copy of the levels, so it does not depend on the
        // parameter once Start has returned.
        Restart({{"Qurnel", [=] { SceneObject::Create("Game").Add<VoidGameBootstrap>().customLevels = levels; }}});
        Step();
        GameManager::I->StartLevel(0);
    }

    static SceneObject& Ship() { return *Scenes::FindObject("Void Player"); }
    static PlayerShooter& Gun() { return *Ship().Get<PlayerShooter>(); }
    // Inactive objects are left out of the search, so enemies back in the pool do not count.
    static std::size_t Enemies() { return Scenes::FindAll<EnemyBase>().size(); }

    /// An enemy that stands still.
    static SceneObject& AddTarget(Vec2 position, float health) {
        SceneObject& enemy = Scenes::Find<EnemySpawner>()->Spawn({.MaxHealth = health, .MoveSpeed = 0}, 1, 1)->Object();
        // Inactive while it is moved, so that it takes part in the game only from its final place.
        enemy.SetActive(false);
        enemy.Position = position;
        enemy.SetActive(true);
        return enemy;
    }
};

TEST_F(Shooter, WavesKeepTheirTimesAndEnterFromOutsideTheView) {
    Start({{.Waves = {{.PreDelay = 0.7f, .SpawnInterval = 0.5f, .Enemies = {{{.MoveSpeed = 0}, 3}}}}}});
    // Otherwise the gun could shoot the enemies before they are counted.
    Gun().autoFire = false;
    const float start = Time::Now();
    for (const std::size_t count : {1, 2, 3}) {
        RunUntil([&] { return Enemies() == count; });
        // The three are due 1.7, 2.2 and 2.7 seconds after the start. The tolerance is about four
        // frames.
        EXPECT_NEAR(Time::Now() - start, 1.2f + 0.5f * count, 0.07f);
    }
    RunFor(1);
    for (EnemyBase* enemy : Scenes::FindAll<EnemyBase>()) {
        // The negative inset widens the view by 1.4 on each side. The enemies have no speed, so
        // they still stand where they entered.
        EXPECT_FALSE(Camera::Main()->View().Inset(Edges::All(-1.4f)).Contains(enemy->Object().Position));
        // Checked before each kill: the level must not end while even one enemy is left.
        EXPECT_FALSE(Scenes::FindObject("Level Complete Screen"));
        enemy->Kill(false);
        Step();
    }
    EXPECT_TRUE(Scenes::FindObject("Level Complete Screen"));
    // The list has only one level, so there is none to go on to.
    EXPECT_FALSE(Scenes::FindObject("Next Level Button"));
}

TEST_F(Shooter, TheGunTakesTheNearestEnemyInRangeEvenInSlowFrames) {
    Start();
    // At 14.1 and 13.9 from the ship, two targets lie just beyond and just within range; the
    // third, at 7, must be shot first.
    SceneObject &outOfRange = AddTarget({14.1f, 0}, 6), &far = AddTarget({0, -13.9f}, 6), &near = AddTarget({-7, 0}, 6);
    const auto slowFrames = [&](int count) {
        while (count-- > 0) GetPlayer().GetEngine().Step(0.3f);
    };
    // In frames of 0.3 seconds a bullet moves in long jumps, so a hit must not depend on it ending
    // a frame on its target.
    slowFrames(3);
    EXPECT_FALSE(near.IsActive());
    EXPECT_TRUE(far.IsActive());
    slowFrames(12);
    EXPECT_FALSE(far.IsActive());
    EXPECT_TRUE(outOfRange.IsActive());
    // Two kills at 10 points each.
    EXPECT_EQ(GameManager::I->Score(), 20);
}

TEST_F(Shooter, ABulletThatTouchesTwoEnemiesHurtsOneAndIsPooledOnce) {
    Start();
    Gun().autoFire = false;
    // Both targets overlap the line of fire, 0.1 to either side, and one bullet is enough to kill
    // either.
    AddTarget({3, 0.1f}, 6);
    AddTarget({3, -0.1f}, 6);
    Gun().FireAt({3, 0});
    RunFor(0.5f);
    EXPECT_EQ(Enemies(), 1u);

    Gun().FireAt({-3, 0});
    Gun().FireAt({-3, 0});
    // Had the bullet gone back to the pool twice, both shots would have received the same object
    // and only one would be found.
    EXPECT_EQ(Scenes::FindAll<Bullet>().size(), 2u);
}

TEST_F(Shooter, ThePoolReusesACopyButNeverHandsItOutTwice) {
    auto& pool = SceneObject::Create("Pool").Add<ObjectPoolManager>();
    SceneObject& prefab = SceneObject::CreateTemplate("Burst");
    prefab.Add<VoidAutoDespawn>();

    SceneObject& first = pool.Spawn(prefab, {});
    RunFor(0.4f);
    EXPECT_FALSE(first.IsActive());
    // It has already returned by itself, so this second return must not list it again; the two
    // spawns below would otherwise yield the same object.
    Despawn(first);
    EXPECT_EQ(&pool.Spawn(prefab, {}), &first);
    EXPECT_NE(&pool.Spawn(prefab, {}), &first);
    RunFor(0.3f);
    // Its first life was over within 0.4 seconds. Being active 0.3 seconds after reuse shows that
    // the timer starts afresh.
    EXPECT_TRUE(first.IsActive());
}

TEST_F(Shooter, RammingHurtsWithoutScoreAndADeadShipIsLeftAlone) {
    Start();
    Gun().autoFire = false;
    // Ten hits of 10 use up the 100 health, so the last two of the twelve find a dead ship and
    // stay.
    for (int rammer = 0; rammer < 12; ++rammer) AddTarget({0.5f, 0}, 6);
    Step(2);
    EXPECT_EQ(Ship().Get<PlayerHealth>()->CurrentHealth(), 0);
    EXPECT_EQ(Enemies(), 2u);
    EXPECT_EQ(GameManager::I->Score(), 0);

    Tap("Restart Button");
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_EQ(Ship().Get<PlayerHealth>()->CurrentHealth(), 100);
}

TEST_F(Shooter, TheShipFollowsOnlyAPressAtItsTopSpeedAndStaysInView) {
    Start();
    // Only moves the pointer, without a press, so the ship must stay put.
    Input::Post({InputEvent::Kind::PointerMove, {800, 719}});
    RunFor(0.3f);
    EXPECT_EQ(Ship().Position, Vec2());

    Input::Post({InputEvent::Kind::PointerDown, {0, 360}});
    RunFor(0.5f);
    // Looked at midway, so that the speed is tested and not just the place where the ship ends up.
    EXPECT_NEAR(Ship().Position.X, -5.2f, 1.3f);
    RunFor(1.5f);
    // The pointer is at the screen's edge, but the ship stops 0.55 inside the view.
    EXPECT_NEAR(Ship().Position.X, Camera::Main()->View().Min.X + 0.55f, 0.01f);
    EXPECT_NEAR(Ship().Rotation, 90, 3);
}

TEST_F(Shooter, APressOnTheGearOrInItsWindowLeavesTheShipAlone) {
    Start();
    DadaradAdid::SettingsMenuUI::BootstrapRuntimeInstance();
    // A paused game would hold the ship still in any case, and the checks would prove nothing.
    Scenes::Find<DadaradAdid::SettingsMenuUI>()->pauseGameWhenOpened = false;
    Step();
    // The order matters: the first press opens the window that the other two need.
    for (const char* target : {"BtnOpenSettings", "Window", "BtnClose"}) {
        const Vec2 spot = Player::Aim(target);
        Input::Post({InputEvent::Kind::PointerDown, spot});
        RunFor(0.5f);
        Input::Post({InputEvent::Kind::PointerUp, spot});
        Step(2);
        EXPECT_EQ(Ship().Position, Vec2()) << "aimed at " << target;
    }

    // The same kind of press on free space does move the ship, so the stillness above was due to
    // the targets.
    Input::Post({InputEvent::Kind::PointerDown, {0, 360}});
    RunFor(0.5f);
    EXPECT_LT(Ship().Position.X, -1);
}

TEST_F(Shooter, AShakeHoldsStillInAPauseAndEndsWhereItBegan) {
    Start();
    Time::SetScale(0);
    Step();
    // Taken one frame into the pause; the offset must then stay the same for as long as time
    // stands still.
    const Vec2 paused = Camera::Main()->Object().Position;
    Step(3);
    EXPECT_EQ(Camera::Main()->Object().Position, paused);
    Time::SetScale(1);
    RunFor(0.2f);
    EXPECT_EQ(Camera::Main()->Object().Position, Vec2());
}

TEST_F(Shooter, TheFlowRunsWithoutShipLevelsOrScreens) {
    // Start is not called, so the manager has to cope without a ship, level list or screens.
    auto& game = SceneObject::Create("Game Manager").Add<GameManager>();
    Step();
    game.StartLevel(0);
    game.AddScore(10);
    game.CompleteLevel();
    // Points after the level is complete no longer count, so the score stays at 10.
    game.AddScore(10);
    EXPECT_EQ(game.Score(), 10);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Shooter, LevelsPlayedBackToBackEndInVictory) {
    // Without waves each level is over at once. The numbers 4 and 9 differ from the positions in
    // the list, so the last check shows that CurrentLevel reports LevelNumber and not an index.
    Start({{.LevelNumber = 4}, {.LevelNumber = 9}});
    Scenes::Find<LevelManager>()->StartFirstLevel();
    RunUntil([] { return Scenes::FindObject("Victory Screen"); }, 3);
    EXPECT_EQ(GameManager::I->CurrentLevel(), 9);
}

} // namespace
} // namespace Tavelorin::ZadoVadadadi
