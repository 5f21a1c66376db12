/*
 * Runs scenes, components and routines through a live engine one step at a time and compares the
 * order of what happened with an expected string. Probes and routines append to one shared trace.
 * Tests advance the engine with Step and then read the trace, through TakeTrace when the next
 * check should start from nothing, or directly when the whole history counts. The fixture's
 * constructor empties the trace, so a test does not see what an earlier one left behind.
 */
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Tavelorin {
namespace {

std::string trace;

// The exchange empties the trace as it returns it, so an expectation covers just the events since
// the previous take.
std::string TakeTrace() { return std::exchange(trace, {}); }

/// Writes its callbacks into the trace.
struct Probe : Component {
    Ref<SceneObject> Link;
    std::vector<Ref<Probe>> Others;

    void Note(std::string_view what) const { trace += fmt::format("{}.{} ", Name(), what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // The same callback serves two cases. If the object is still active in the scene, the
    // component alone was disabled; otherwise the object itself, or one above it, went inactive.
    void OnDisable() override { Note(Object().IsActiveInScene() ? "disable" : "deactivate"); }
    void OnDestroy() override { Note("destroy"); }
};

struct SceneTest : EngineTest {
    SceneTest() { trace.clear(); }
};

TEST_F(SceneTest, ASceneIsBuiltWholeThenCreatedThenAnnouncedThenStarted) {
    Restart({{"Test", [] {}}, {"Two", [] {
                                   SceneObject::Create("a").Add<Probe>();
                                   SceneObject::Create("b").Add<Probe>();
                                   // Written after both objects have been made, so a create
                                   // callback that ran during building would show up before this
                                   // word.
                                   trace += "built ";
                               }}});
    Scenes::Loaded.Add([](const std::string& name) { trace += name + " "; });
    Scenes::Load("Two");
    // One step carries out the load up to the announcement, as the reload below shows. The start
    // callbacks come in the step after it, hence two.
    Step(2);
    EXPECT_EQ(TakeTrace(), "built a.create a.enable b.create b.enable Two a.start b.start ");

    // A reload, asked for twice, happens once, and the old scene goes first.
    Scenes::Load("Two");
    const SceneLoad load = Scenes::Load("Two");
    // Load just places a request. The old scene stays until the next step, and the handle turns
    // done there.
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(TakeTrace(),
              "a.deactivate b.deactivate a.destroy b.destroy built a.create a.enable b.create b.enable Two ");
}

TEST_F(SceneTest, AComponentWaitsForTheFirstActivationAndIgnoresMovesBetweenActiveParents) {
    SceneObject& object = SceneObject::Create("a");
    // Deactivated before the component is added, so that even its create callback has to wait.
    object.SetActive(false);
    object.Add<Probe>();
    Step();
    EXPECT_EQ(TakeTrace(), "");

    object.SetActive(true);
    // The repeated call and the move below a parent that is active too change nothing about being
    // active, so neither may add a second enable or a disable.
    object.SetActive(true);
    object.SetParent(&SceneObject::Create("parent"));
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
}

TEST_F(SceneTest, ADestroyedObjectLeavesAtOnceAndItsHandlesEmptyAfterTheFrame) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<Probe> probe = parent.CreateChild("a").Add<Probe>();
    // Drops the create and enable events, which are not the subject here.
    TakeTrace();

    probe->Object().Destroy();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(Scenes::Find<Probe>(Search::WithInactive));
    // The object is already out of its parent and out of searches, yet the handle stays usable
    // until the step ends, so code in the middle of a frame can finish its work with it.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeTrace(), "a.deactivate a.destroy ");

    // The slot is handed out again, and the old handle must not follow it.
    for (int count = 0; count < 8; ++count) parent.CreateChild("b").Add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), std::logic_error);
}

TEST_F(SceneTest, KeptAliveRootsSurviveButAreNeverTheScenesCanvas) {
    SceneObject& kept = SceneObject::Create("kept");
    kept.Add<Canvas>();
    kept.KeepAlive();
    // Added after KeepAlive, to show that being kept goes by the root and is not a mark copied to
    // the children present at that moment.
    const Ref<SceneObject> laterChild = kept.CreateChild("child");
    const Ref<Canvas> own = SceneObject::Create("own").Add<Canvas>();
    // The kept canvas was created first, so taking the first canvas found would give the wrong
    // one.
    EXPECT_EQ(Canvas::OfScene(), own.Get());

    Scenes::Load("Test");
    Step();
    EXPECT_TRUE(laterChild);
    EXPECT_FALSE(own);
    EXPECT_FALSE(Canvas::OfScene());
}

TEST_F(SceneTest, LinksInsideACloneLeadIntoIt) {
    SceneObject& outside = SceneObject::Create("outside");
    // Components of a template run no callbacks, which the empty trace below confirms. They come
    // to life in the clone.
    SceneObject& original = SceneObject::CreateTemplate("root");
    Probe& top = original.Add<Probe>();
    Probe& inner = original.CreateChild("child").Add<Probe>();
    top.Link = inner.Object();
    // The links cover a child, the component itself and, on the next line, an object outside the
    // tree. Cloning must redirect the first two and leave the last alone.
    top.Others = {inner, top};
    inner.Link = outside;
    EXPECT_EQ(TakeTrace(), "");

    SceneObject& clone = original.Clone(nullptr);
    const Probe& copiedTop = *clone.Get<Probe>();
    const Probe& copiedInner = *clone.Find("child")->Get<Probe>();
    EXPECT_EQ(copiedTop.Link.Get(), &copiedInner.Object());
    EXPECT_THAT(copiedTop.Others, ElementsAre(&copiedInner, &copiedTop));
    EXPECT_EQ(copiedInner.Link.Get(), &outside);
    // Redirecting the clone's links must not write through to the original.
    EXPECT_EQ(top.Link.Get(), &inner.Object());
    EXPECT_EQ(TakeTrace(), "root.create root.enable child.create child.enable ");
}

struct RoutineTest : SceneTest {
    Component& owner = SceneObject::Create("owner").Add<CanvasGroup>();
};

// The text is taken by value because a coroutine keeps its parameters in its own frame. A
// reference to the caller's temporary would dangle after the first wait.
Routine Note(std::string text) {
    trace += text;
    co_return;
}

Routine NoteAfter(Wait wait, std::string text) {
    co_await wait;
    trace += text;
}

RoutineOf<int> FramesTaken(int frames) {
    // Read when the routine first runs. With zero frames the loop never waits, so the result is 0
    // and the caller goes on in the same frame.
    const std::int64_t first = Time::Frame();
    while (frames-- > 0) co_await NextFrame();
    co_return static_cast<int>(Time::Frame() - first);
}

Routine Nest() {
    const std::int64_t first = Time::Frame();
    const int inner = co_await FramesTaken(2);
    // None of these children waits, so the loop must cost no frame. It would also exhaust the
    // stack if each finished child left its resumption on it.
    for (int round = 0; round < 100'000; ++round) co_await FramesTaken(0);
    trace += fmt::format("{} of {}", inner, Time::Frame() - first);
}

Routine RunThenNote(std::function<void()> action) {
    co_await NextFrame();
    // The action ends the very routine that is calling it. The rest of this step still runs, but
    // the next wait is never returned from.
    action();
    trace += "same step ";
    co_await NextFrame();
    trace += "next step ";
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine CallThrow() {
    // The exception passes through this wait as it would through a plain call, so the line after
    // it is not reached.
    co_await Throw();
    trace += "went on";
}

TEST_F(RoutineTest, MayEndInsideItsStartCall) {
    EXPECT_FALSE(owner.StartRoutine(Note("ran")).IsRunning());
    EXPECT_EQ(trace, "ran");
}

TEST_F(RoutineTest, NestingLosesNoFrameAndStopsWithTheParent) {
    owner.StartRoutine(Nest());
    const RoutineHandle stopped = owner.StartRoutine(Nest());
    Step();
    // At this point the routine is suspended inside FramesTaken. Stopping the outer one must end
    // the inner one too, or its result would appear a second time.
    stopped.Stop();
    Step(3);
    EXPECT_EQ(trace, "2 of 2");
}

TEST_F(RoutineTest, OneThatStopsItselfOrItsOwnerEndsAtItsNextWait) {
    // Destroying comes last because the owner cannot be used again afterwards. The deactivated
    // owner of the second round is woken at the top of the third.
    const std::function<void()> endings[] = {[&] { owner.StopAllRoutines(); }, [&] { owner.Object().SetActive(false); },
                                             [&] { owner.Object().Destroy(); }};
    for (const auto& ending : endings) {
        owner.Object().SetActive(true);
        const RoutineHandle handle = owner.StartRoutine(RunThenNote(ending));
        Step(3);
        EXPECT_EQ(TakeTrace(), "same step ");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, APauseHoldsScaledWaitsOnly) {
    Time::SetScale(0);
    owner.StartRoutine(NoteAfter(Seconds(0.5f), "scaled "));
    owner.StartRoutine(NoteAfter(RealSeconds(0.5f), "real "));
    owner.StartRoutine(NoteAfter(EndOfFrame(), "end "));
    // 29 steps fall just short of half a second and 30 complete it. The real wait therefore ends
    // within the next 60, while the scaled one counts nothing until the scale is back at 1.
    Step(29);
    EXPECT_EQ(trace, "end ");
    Step(60);
    Time::SetScale(1);
    EXPECT_EQ(trace, "end real ");
    Step(30);
    EXPECT_EQ(trace, "end real scaled ");
}

TEST_F(RoutineTest, AnExceptionEndsItsRoutineAndIsLogged) {
    owner.StartRoutine(CallThrow());
    // Runs on the same owner, to show that the failure ends one routine and not its neighbours.
    owner.StartRoutine(NoteAfter(NextFrame(), "other"));
    Step();
    EXPECT_EQ(trace, "other");
    EXPECT_THAT(TakeWarnings(), ElementsAre("broken"));
}

} // namespace
} // namespace Tavelorin
