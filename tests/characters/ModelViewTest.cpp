/*
 * Shows character models in place of a UI image and checks what is visible, partly through the
 * model's state and partly through the pixels of a screenshot. The fixture starts the character
 * services, puts an image on a canvas as the anchor and adds the view to it. A view can draw the
 * model into a texture under the anchor or place it in the world, and it goes back to the sprite
 * when loading fails. Loads by key finish in later frames, so those tests step the engine before
 * they look.
 */
#include "characters/BattleCharacterModelView.h"
#include "characters/CharacterFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world/Camera.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr const char* FoxKey = "BattleCharacters/Models/FoxMaleBattle";

class ModelView : public CharacterTest {
protected:
    ModelView() {
        StartCharacters();
        anchor = AddImage(CreateCanvas("Canvas", {}, 0).Object(), "Anchor");
        anchor->Object().Size = {118, 270};
        view = anchor->Object().Add<BattleCharacterModelView>();
    }

    const BattleCharacterData* Row(std::string_view id) const { return Catalogue().GetCharacterOrNull(id); }
    // Works while a model is drawn into a texture: it needs the RawImage below the anchor, and the
    // cast relies on its source being a ModelPicture.
    const ModelInstance& Shown() const {
        return static_cast<const ModelPicture&>(*anchor->Object().GetInChildren<RawImage>()->Source).Shot().Subject;
    }

    /// How far to the right of its place the figure's lit pixels lie on the screen, on average.
    float InkCentre() {
        const Bitmap screen = GetPlayer().GetEngine().Screenshot();
        float sum = 0, count = 0;
        for (int y = 0; y < screen.Height; y += 2)
            for (int x = 0; x < screen.Width; x += 2)
                if (screen.At(x, y).R > 60) sum += x - screen.Width / 2, ++count;
        EXPECT_GT(count, 1000);
        return sum / count;
    }

    Ref<Image> anchor;
    Ref<BattleCharacterModelView> view;
};

TEST_F(ModelView, EveryCharacterHasItsModelAndClipsInEveryContext) {
    ASSERT_EQ(Catalogue().CharacterCount(), 8);
    for (const BattleCharacterData* row : Catalogue().GetAllCharacters()) {
        for (const auto context : {ModelContext::Profile, ModelContext::Lobby, ModelContext::Battle}) {
            ASSERT_TRUE(view->Show(row, context)) << "character " << row->Id;
            // Outside battle an idle clip runs from the start; in battle the figure stands still
            // until it is told to strike or is hit.
            EXPECT_EQ(Shown().Animation.Playing, context != ModelContext::Battle);
            EXPECT_TRUE(view->PlayAttackAnimation() && view->PlayHitAnimation());
        }
    }
    EXPECT_FALSE(anchor->IsEnabled());
    EXPECT_FALSE(view->Show(nullptr, ModelContext::Lobby) || view->HasModel() || view->PlayHitAnimation());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(ModelView, FightersStrikeTowardsEachOtherAndComeToRest) {
    for (const bool opponent : {false, true}) {
        // The duel also mirrors the opponent's image, for the sake of sprites.
        anchor->Object().Scale.X = opponent ? -1 : 1;
        view->Show(Row("Tiger_Male"), ModelContext::Battle, opponent);
        const float atRest = InkCentre();
        view->PlayAttackAnimation();
        RunFor(0.3f);
        // The player's figure lunges to the right and the opponent's to the left, so the sign
        // turns both into a positive distance.
        EXPECT_GT((InkCentre() - atRest) * (opponent ? -1 : 1), 10);
        RunFor(0.3f);
        // Exact equality is meant: after 0.6 seconds the figure is back in its first pose without
        // any drift.
        EXPECT_EQ(InkCentre(), atRest);
    }
}

TEST_F(ModelView, InTheWorldTheModelFollowsItsAnchorAndGoesWithIt) {
    SceneObject::Create("Camera").Add<Camera>().OrthographicSize = 3;
    // Must be set before Show. The model then stands in front of the camera and not in a texture,
    // so Shown cannot be used in this test.
    view->renderModelToUiTexture = false;
    view->Show(Row("Fox_Female"), ModelContext::Lobby);
    Step();
    const float centred = InkCentre();
    anchor->Object().Position.X = 300;
    Step();
    EXPECT_NEAR(InkCentre() - centred, 300, 3);
    EXPECT_FALSE(anchor->Object().GetInChildren<RawImage>());

    anchor->Object().Destroy();
    Step(2);
    // The model hangs under a root of its own and not under the anchor, so it has to be removed
    // separately.
    EXPECT_FALSE(Scenes::FindObject("Anchor_3DModelRoot"));
}

TEST_F(ModelView, WithoutClipsATriggerPlaysOrTheModelLungesAndOneWarningIsGiven) {
    BattleCharacterData row{.Id = "Crane", .BattleModelTemplate = FoxKey};
    // Shows the same row in three frames in a row; the missing clip may be reported just once.
    for (int frame = 0; frame < 3; ++frame, Step()) view->Show(&row, ModelContext::Battle, true);
    // False means that no clip was played, yet the model is pushed instead. As an opponent it
    // moves left by about 0.08 and is back at 0 after 0.26 seconds.
    EXPECT_FALSE(view->PlayAttackAnimation());
    RunFor(0.11f);
    EXPECT_NEAR(Shown().Position.X, -0.08f, 0.015f);
    RunFor(0.15f);
    EXPECT_EQ(Shown().Position.X, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No animation clip found for Crane Battle")));

    // The controller knows a trigger for hits but none for attacks.
    row.LobbyAnimatorController = AnimatorController{"Idle", {{"Hit", "Hit"}}};
    view->Show(&row, ModelContext::Battle);
    EXPECT_TRUE(view->PlayHitAnimation());
    EXPECT_FALSE(view->PlayAttackAnimation());
}

TEST_F(ModelView, ALateLoadNeverReplacesANewerModel) {
    const BattleCharacterData byKey{.LobbyModelAddressKey = FoxKey, .LobbyIdleAnimation = "Idle"};
    ASSERT_TRUE(view->Show(&byKey, ModelContext::Lobby));
    // Show has accepted the key, but the model is still loading. The bear is requested in the
    // meantime, and the five steps give the fox time to arrive too late.
    EXPECT_FALSE(view->HasModel());
    view->Show(Row("Bear_Male"), ModelContext::Lobby);
    Step(5);
    EXPECT_EQ(Shown().Source->Name, "BearMaleLobby");

    view->Show(&byKey, ModelContext::Lobby);
    RunUntil([&] { return view->HasModel(); });
    EXPECT_EQ(Shown().Source->Name, "FoxMaleBattle");
}

TEST_F(ModelView, AKeyThatCannotBeLoadedFallsBackToTheSpriteForGood) {
    const TempFolder withoutFiles;
    // The copied catalogue still lists the key while its files are absent, so the failure appears
    // during loading and not when the key is looked up.
    std::filesystem::copy(Resources::Folder() / "catalogue.json", withoutFiles.Path());
    AssetCatalogue::Configure(withoutFiles.Path(), "");

    BattleCharacterData row{.ProfileSprite = Row("Fox_Male")->ProfileSprite, .LobbyModelAddressKey = FoxKey};
    ASSERT_TRUE(view->Show(&row, ModelContext::Lobby));
    RunUntil([&] { return anchor->IsEnabled(); }, 2);
    EXPECT_EQ(anchor->Picture, row.ProfileSprite);
    // The failed key is remembered: the second request is refused at once and adds no second
    // warning.
    EXPECT_FALSE(view->Show(&row, ModelContext::Lobby));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Falling back to local model.")));

    row.LobbyModelAddressKey = "not in the catalogue";
    // A key that the catalogue does not list is refused immediately, without a load to wait for.
    EXPECT_FALSE(view->Show(&row, ModelContext::Lobby));
}

TEST(PreviewFraming, FitsTheLargerSideAndKeepsItsDistanceFromATinyModel) {
    const PreviewFraming framing{.CameraSide = {0, 0, -3}, .FieldOfView = 90, .Aspect = 2, .Padding = 1.5f};
    EXPECT_NEAR(framing.Frame({{0, 0, 1}, {8, 3, 1}}).Position.Z, -5, 1e-4f);
    // A model of almost no size would draw the camera right up to it, so the distance stops
    // shrinking at about 2.2.
    EXPECT_NEAR(framing.Frame({{}, {0.01f, 0.01f, 0.01f}}).Position.Z, -2.2f, 1e-4f);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
