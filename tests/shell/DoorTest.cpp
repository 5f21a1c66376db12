#include "engine/core/Time.h"
#include "engine/ui/Interaction.h"
#include "shell/AppSceneManager.h"
#include "shell/CodexSceneButton.h"
#include "shell/DoorFx.h"
#include "shell/SceneNavigator.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using DuveZuva::SceneNavigator;

class Doors : public EngineTest {
protected:
    Doors() {
        std::vector<SceneEntry> scenes{{"Entry", BuildDoorCurtain}};
        // Empty scenes, known by name alone. GameOkey, Codex and Nowhere must stay out of this
        // list, as tests here count on their being unknown.
        for (const char* name : {"Main", "LobbyMahjong", "GameMahjong", "LobbyOkey"}) scenes.push_back({name, [] {}});
        Restart(std::move(scenes));
        Step();
    }

    // Zero when the doors meet, and above 1600 when they stand open. Both doors must exist.
    static float Gap() { return DoorFx::I->rightDoor->WorldBounds().Min.X - DoorFx::I->leftDoor->WorldBounds().Max.X; }
    void Settle() {
        // A direct load leaves the doors idle, so the wait below could end before the scene has
        // changed; this step carries the load out.
        Step();
        RunUntil([] { return !DoorFx::I->IsBusy(); }, 3);
    }
};

TEST_F(Doors, HideASceneChangeEvenInAPausedGameAndDropOtherRequests) {
    Time::SetScale(0);
    DoorFx::I->LoadScene("Main");
    DoorFx::I->LoadScene("LobbyOkey");
    RunFor(0.5f);
    // The doors are still closing, and the scene may change only behind them.
    EXPECT_EQ(Scenes::CurrentName(), "Entry");

    RunUntil([] { return Scenes::CurrentName() == "Main"; }, 0.3f);
    EXPECT_FLOAT_EQ(Gap(), 0);
    EXPECT_NEAR(DoorFx::I->leftDoor->WorldBounds().Min.X, 0, 0.01);
    EXPECT_FALSE(Interaction::HitTest({400, 300}));

    Settle();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_GT(Gap(), 1600);
}

TEST_F(Doors, OpenAgainAfterAnUnknownSceneOrAFailingAction) {
    DoorFx::I->LoadScene("Nowhere");
    Settle();
    float gapAtAction = -1;
    // The gap starts at -1, so an action that never ran would fail the check for 0 as surely as
    // one that ran before the doors met.
    DoorFx::I->RunBetweenLevels([&] {
        gapAtAction = Gap();
        throw std::runtime_error("the level is broken");
    });
    Settle();
    EXPECT_FLOAT_EQ(gapAtAction, 0);
    EXPECT_GT(Gap(), 1600);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("the level is broken")));
}

TEST_F(Doors, ABrokenCurtainLoadsDirectly) {
    DoorFx::I->leftDoor = nullptr;
    // Without a door the action is dropped, not run in the open, while a scene request still goes
    // through within one step.
    DoorFx::I->RunBetweenLevels([] { ADD_FAILURE(); });
    DoorFx::I->LoadScene("Main");
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
}

TEST_F(Doors, OnlyThePuzzlesRoutesUseThem) {
    const struct {
        const char* from;
        void (SceneNavigator::*go)();
        const char* to;
        bool behindDoors;
    } routes[] = {
        {"Main", &SceneNavigator::LoadLobbyMahjong, "LobbyMahjong", true},
        {"LobbyMahjong", &SceneNavigator::LoadLobbyMahjong, "LobbyMahjong", false},
        {"LobbyMahjong", &SceneNavigator::ReloadCurrentScene, "LobbyMahjong", true},
        {"GameMahjong", &SceneNavigator::LoadMain, "Main", true},
        {"LobbyOkey", &SceneNavigator::BackFromLobbyOkey, "Main", false},
        {"Main", &SceneNavigator::BackFromMain, "Entry", false},
    };
    for (const auto& route : routes) {
        Scenes::Load(route.from);
        Step();
        (SceneObject::Create("Navigator").Add<SceneNavigator>().*route.go)();
        // Asked before Settle, which returns only once the doors are idle again.
        EXPECT_EQ(DoorFx::I->IsBusy(), route.behindDoors) << route.from << " to " << route.to;
        Settle();
        EXPECT_EQ(Scenes::CurrentName(), route.to);
    }
    // The last route has loaded Entry, and with it the curtain's builder, a second time.
    EXPECT_EQ(Scenes::FindAll<DoorFx>().size(), 1);
}

TEST_F(Doors, TheSceneManagerLoadsDirectlyAndOutlivesItsParentAndItsCopies) {
    const Ref<SceneObject> parent = SceneObject::Create("Managers");
    // Made as a child, so that it can outlive the parent's scene only by leaving its parent.
    const Ref<AppSceneManager> first = parent->CreateChild("First").Add<AppSceneManager>();
    const std::pair<void (AppSceneManager::*)(), const char*> routes[] = {
        {&AppSceneManager::GoToGameMahjong, "GameMahjong"},
        {&AppSceneManager::BackToLobbyMahjong, "LobbyMahjong"},
        {&AppSceneManager::BackToLobbyOkey, "LobbyOkey"},
        {&AppSceneManager::BackToMain, "Main"},
    };
    for (const auto& [go, scene] : routes) {
        SceneObject::Create("Copy").Add<AppSceneManager>();
        (*AppSceneManager::Instance.*go)();
        Step();
        EXPECT_EQ(Scenes::CurrentName(), scene);
        EXPECT_THAT(Scenes::FindAll<AppSceneManager>(), ElementsAre(first.Get()));
    }
    // The parent went with its scene, and a Ref to a destroyed object turns false.
    EXPECT_FALSE(parent);
}

TEST_F(Doors, ButtonsReportABadSceneNameAndStay) {
    SceneObject& object = SceneObject::Create("Button");
    object.Add<SceneNavigator>().LoadGameOkey();
    CodexSceneButton& button = object.Add<CodexSceneButton>();
    button.LoadScene();
    // A blank name counts as empty and gets a warning of its own, not the one for an unknown
    // scene.
    button.sceneName = " ";
    button.LoadScene();
    EXPECT_FALSE(Scenes::IsLoadPending());
    EXPECT_THAT(Warnings(),
                ElementsAre("[SceneNavigator] Scene 'GameOkey' is not in Build Settings or name is wrong.",
                            "[CodexSceneButton] Scene 'Codex' is not in Build Settings or the name is wrong.",
                            "[CodexSceneButton] Scene name is empty."));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
