/*
 * Exercises the settings window over a set of scenes that are empty but carry the names the menu
 * goes by. The fixture restarts the engine with those scenes and then creates the menu, which the
 * tests open by its gear button. They check which buttons each scene offers, where these lead, and
 * that time stops in a game and runs again afterwards. Two tests restart with a scene of their own
 * and have to create the menu again.
 */
#include "engine/core/Time.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Widgets.h"
#include "hub/settings/SettingsMenuUI.h"
#include "shell/AppSettings.h"
#include "shell/DoorFx.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

class SettingsMenu : public EngineTest {
protected:
    SettingsMenu() {
        std::vector<SceneEntry> scenes;
        for (const char* name : {"Entry", "Main", "LobbyMahjong", "GameMahjong", "LobbyMahjongBattle",
                                 "GameMahjongBattle", "LobbyOkey", "GameOkey", "Qurnel", "FallingBlocks"})
            scenes.push_back({name, [] {}});
        Restart(std::move(scenes));
        SettingsMenuUI::BootstrapRuntimeInstance();
    }
    // The hook is static and may hold references to a test's locals, so it must not outlive the
    // test.
    ~SettingsMenu() override { SettingsMenuUI::ForfeitMatch = nullptr; }

    static SettingsMenuUI& Menu() { return *Scenes::Find<SettingsMenuUI>(); }
    void OpenIn(std::string_view scene) {
        Scenes::Load(scene);
        Step(2);
        Tap("BtnOpenSettings");
    }
};

TEST_F(SettingsMenu, TheFirstSceneShowsTheGearWhereItWasBuiltWithTheHubsPicture) {
    const SceneObject& gear = *Scenes::FindObject("BtnOpenSettings");
    // The centre of the gear, from the top right corner of the canvas.
    const auto centre = [&] { return gear.Position + gear.Size * (Align::Centre - gear.Pivot); };
    // The centre is measured from the anchor, so the figures below mean nothing under another one.
    ASSERT_EQ(gear.AnchorMin, Align::TopRight);
    EXPECT_EQ(centre(), Vec2(-58, -42));
    EXPECT_EQ(gear.Size, Vec2(82, 82));
    EXPECT_TRUE(gear.Get<Image>()->Picture);
    EXPECT_FALSE(Shows("⚙"));

    GoTo("Main");
    // Half of 82.5 is 41.25, so the right and top edges lie 58 and 42 from the corner. In the
    // first scene it was the centre that lay there.
    EXPECT_EQ(centre(), Vec2(-99.25f, -83.25f));
    EXPECT_EQ(gear.Size, Vec2(82.5f, 82.5f));
}

TEST_F(SettingsMenu, PausesOnlyGamesAndASecondOpenDoesNotFreezeThem) {
    OpenIn("Main");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::FindObject("BtnRestart"));

    OpenIn("GameOkey");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Scenes::FindObject("BtnLogoutProfile"));
    EXPECT_FALSE(Scenes::FindObject("BtnSurrender"));
    // Time already stands still here. If this second call took 0 for the scale to return to,
    // closing would leave the game frozen.
    Menu().Open();
    Tap("BtnClose");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsMenu, EveryWayOutLeadsWhereItShouldWithTimeRunning) {
    int forfeits = 0;
    // Counts the matches given up over all the ways out.
    SettingsMenuUI::ForfeitMatch = [&] { ++forfeits; };
    const std::array<const char*, 3> ways[] = {
        {"GameMahjong", "BtnReturn", "LobbyMahjong"},
        {"GameMahjongBattle", "BtnReturn", "LobbyMahjongBattle"},
        {"GameMahjongBattle", "BtnSurrender", "LobbyMahjongBattle"},
        {"GameOkey", "BtnReturn", "LobbyOkey"},
        {"Qurnel", "BtnReturn", "LobbyMahjong"},
        {"FallingBlocks", "BtnRestart", "FallingBlocks"},
        {"LobbyMahjongBattle", "BtnChangeProfile", "Entry"},
    };
    for (const auto& [from, button, to] : ways) {
        OpenIn(from);
        Tap(button);
        Step();
        EXPECT_EQ(Scenes::CurrentName(), to) << from << ' ' << button;
        // Opening the window over a game has set the scale to 0, so each way out has to restore
        // it.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Menu().IsOpen());
    }
    // Only the surrender counts. Returning from the same battle to the same lobby gives nothing
    // up.
    EXPECT_EQ(forfeits, 1);
}

TEST_F(SettingsMenu, SwitchesShowTheirStateUnderEverySkinAndLogoutForgetsTheLanguage) {
    OpenIn("Main");
    Tap("BtnSound");
    Tap("BtnLanguageEN");
    EXPECT_FALSE(AppSettings::I->SoundEnabled());
    EXPECT_TRUE(Shows("Change Profile"));
    for (const char* scene : {"LobbyMahjongBattle", "LobbyMahjong"}) {
        // Sound was switched off in Main and music was left alone, so one button must show each
        // colour in both lobbies.
        OpenIn(scene);
        EXPECT_EQ(ImageOf(*Menu().soundButton).Tint, Menu().disabledColor) << scene;
        EXPECT_EQ(ImageOf(*Menu().musicButton).Tint, Menu().enabledColor) << scene;
        EXPECT_FALSE(Shows("⚙") || Shows("English"));
    }
    Tap("BtnLogoutProfile");
    EXPECT_FALSE(AppSettings::I->HasLanguagePreference());
}

TEST_F(SettingsMenu, NothingIsGivenUpWhileTheDoorsWouldDropTheChangeOfScene) {
    // The restart drops the fixture's scenes and menu. This one scene builds the door curtain that
    // DoorFx needs.
    Restart({{"GameMahjongBattle", BuildDoorCurtain}});
    SettingsMenuUI::BootstrapRuntimeInstance();
    SettingsMenuUI::ForfeitMatch = [] { ADD_FAILURE(); };
    // Gives logout a language to forget, so that its refusal can be seen.
    AppSettings::I->SetEnglishLanguage();
    Tap("BtnOpenSettings");
    // Keeps the doors busy while both buttons are tried.
    DoorFx::I->RunBetweenLevels([] {});
    Tap("BtnSurrender");
    // Raised directly, because the logout button is not offered in a game and could not be tapped.
    Menu().logoutButton->Clicked.Raise();
    EXPECT_TRUE(AppSettings::I->HasLanguagePreference());
    EXPECT_TRUE(Stage::Collect().back().Source->Object().IsWithin(DoorFx::I->Object())) << "the doors are on top";
}

TEST_F(SettingsMenu, AnIntroPanelClosesTheWindowAndHidesTheGear) {
    OpenIn("GameMahjong");
    Menu().introPanel = SceneObject::Create("Intro");
    // The menu notices the panel only when a frame runs.
    Step();
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::FindObject("BtnOpenSettings"));
}

TEST_F(SettingsMenu, AScenesOwnInterfaceIsCompletedAndStyled) {
    Restart({{"GameMahjongBattle", [] {
                  SceneObject& root = SceneObject::Create("OwnMenu");
                  SettingsMenuUI& menu = root.Add<SettingsMenuUI>();
                  // Only a gear, a panel and a place for the game's buttons are given. The menu
                  // has to make the remaining buttons itself.
                  menu.openButton = AddButton(root, "Gear", {});
                  menu.panelRoot = AddImage(root, "Panel").Object();
                  menu.gameButtonsRoot = menu.panelRoot->CreateChild("Window").CreateChild("Game");
                  // The spaces around the name are deliberate: the style must apply all the same.
                  menu.sceneVisualStyles = {
                      {.SceneName = " GameMahjongBattle ", .ApplyPanelColor = true, .PanelColor = Color::Black}};
              }}});
    // Has to adopt the scene's own menu rather than create a second one, as the name below shows.
    SettingsMenuUI::BootstrapRuntimeInstance();
    EXPECT_EQ(Menu().Name(), "OwnMenu");
    EXPECT_TRUE(Menu().logoutButton && Menu().changeProfileButton && Menu().surrenderButton);
    EXPECT_EQ(Menu().panelRoot->Get<Image>()->Tint, Color::Black);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
