/*
 * Drives the character window by swipes, taps and waiting, and checks that the centred card, the
 * selection and the shown texts agree. The Carousel fixture builds the window on its own canvas
 * once a test has started the character services and prepared the selection or the catalogue. The
 * tests at the end check the ring arithmetic, the rounding on the cards and the avatar picker
 * without opening that window.
 */
#include "characters/BattleLobbyChar.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterScenery.h"
#include "characters/carousel/BattleCharacterCircularCarousel.h"
#include "characters/carousel/CharacterCardTexts.h"
#include "engine/ui/Widgets.h"
#include "entry/setup/AvatarPicker.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileFixture.h"

namespace Tavelorin::DadaradAdid {
namespace {

class Carousel : public CharacterTest {
protected:
    // Call it after StartCharacters. The half second lets the window settle before the first
    // input, and it counts towards the time after which the carousel turns by itself.
    void Open() {
        SceneObject& canvas = CreateCanvas("Canvas", {1500, 940}, 1).Object();
        window = BuildCharacterWindow(canvas, AddImage(canvas, "Figure").Object().Add<BattleLobbyChar>());
        window->SetActive(true);
        RunFor(0.5f);
    }

    std::string Centred() const {
        return window->Get<BattleCharacterCircularCarousel>()->CenteredButton()->characterId;
    }
    // Negative pixels drag to the left and bring the next card, positive ones the previous card.
    // The second afterwards lets the turn come to rest before Centred is read.
    void Swipe(float pixels) {
        GetPlayer().Drag({640, 360}, {640 + pixels, 360});
        RunFor(1);
    }

    Ref<SceneObject> window;
};

TEST_F(Carousel, OpensOnTheSelectionAndFollowsSwipesAndTapsAroundTheRing) {
    StartCharacters();
    Selection().SelectCharacter("Bear_Female");
    Open();
    // 39 pixels are too short to turn the ring and 40 are enough. The long swipe of 600 still goes
    // back by a single card.
    for (const auto& [pixels, centred] : {std::pair(-39, "Bear_Female"), {-40, "Tiger_Male"}, {600, "Bear_Female"}}) {
        Swipe(pixels);
        EXPECT_EQ(Centred(), centred);
        EXPECT_EQ(Selection().SelectedCharacterId(), centred);
    }
    Tap("Card_Bear_Male");
    // The tap selects at once; the wait below is for the card to reach the centre and show its
    // details.
    EXPECT_EQ(Selection().SelectedCharacterId(), "Bear_Male");
    RunFor(1);
    EXPECT_TRUE(Shows("HP 130   ATK 12\nARM 15%   CRIT 6%\nSelected"));
    EXPECT_TRUE(Shows("PARRY: 8%\nCRIT: 6%\nCRIT DMG: x1.5"));

    Tap("PickButton");
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(Scenes::FindObject("CarouselBackgroundOverlay_Auto"));
}

TEST_F(Carousel, LeftAloneItTurnsAndSelectsWithoutAWarning) {
    StartCharacters();
    Open();
    RunFor(3.9f);
    EXPECT_EQ(Centred(), "Tiger_Male");
    // With the half second from Open, the window has now been open for 4.4 seconds without a turn.
    // The first one must come before 5.6 seconds.
    RunFor(1.2f);
    EXPECT_EQ(Selection().SelectedCharacterId(), "Tiger_Female");
    RunFor(55);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Carousel, ALockedCharacterMustBePaidForAndADisabledOneCannotBePicked) {
    SignInLocally();
    StartCharacters(false);
    Selection().SelectOrPurchaseCharacter("Tiger_Male");
    Merge(R"({"id":"Bear_Female","isEnabled":false})");
    Open();

    // From Tiger_Male the ring goes back to Bear_Female, which is disabled, and then to Bear_Male,
    // which is for sale. Passing over them leaves Tiger_Male selected.
    Swipe(100);
    Tap("PickButton");
    EXPECT_TRUE(Shows("N/A") && window->IsActive());
    Swipe(100);
    EXPECT_TRUE(Shows("Buy\n10,000 Ix Gold"));
    Tap("PickButton");
    EXPECT_TRUE(Shows("Not enough Ix Gold\nNeed: 10,000 Ix Gold") && window->IsActive());
    RunFor(2.6f);
    EXPECT_FALSE(Shows("Not enough"));
    EXPECT_EQ(Selection().SelectedCharacterId(), "Tiger_Male");

    CurrencyService::I->SetIxAltin(10000);
    Tap("PickButton");
    EXPECT_EQ(Selection().SelectedCharacterId(), "Bear_Male");
}

TEST(CarouselRing, TakesTheShorterWayAndTurnsBackForExactlyHalf) {
    // The result lies between -4 and 3. For 17 slots two full rounds fall away and 1 remains; 4 is
    // exactly half of the ring and becomes -4.
    for (const auto& [slots, shortest] : {std::pair(3, 3), {4, -4}, {7, -1}, {-7, 1}, {17, 1}})
        EXPECT_EQ(BattleCharacterCircularCarousel::WrapDelta(slots, 8), shortest)
            << "a turn of " << slots << " of 8 slots";
}

TEST(CharacterCard, PercentagesRoundHalvesToEven) {
    // 2.5 percent becomes 2 and 3.5 becomes 4, where rounding halves up would print 3 and 4. The
    // colour is written as hex with its alpha: 0.2 * 255 is 51, or 33, and 0.78 * 255 rounds to
    // 199, or C7.
    EXPECT_EQ(CharacterCardTexts::Summary({120, 12, 0.025f, 0, 0.035f, 1}, Color{1, 0, 0.2f, 0.78f}),
              "<mark=#FF0033C7> HP 120   ATK 12 </mark>\n<mark=#FF0033C7> ARM 2%   CRIT 4% </mark>");
}

TEST_F(CharacterTest, WithoutAvatarPicturesThePickerOffersTheCharacters) {
    StartCharacters();
    Image& preview = SceneObject::Create("Preview").Add<Image>();
    AvatarPicker picker;
    picker.Reset(PlayerGender::Other);
    picker.Step(-1);
    // Stepping back goes round to 7, the last index among the eight characters.
    EXPECT_EQ(picker.GetSelectedAvatarId(), 7);
    ASSERT_TRUE(picker.ApplyAvatarVisual(preview));
    const RawImage* model = preview.Object().GetInChildren<RawImage>();
    EXPECT_TRUE(model->IsEnabled() && !preview.IsEnabled());

    picker.Reset(PlayerGender::Female);
    picker.ApplyAvatarVisual(preview);
    // The model's picture is switched off, not removed, so `model` can still be read here.
    EXPECT_TRUE(!model->IsEnabled() && preview.IsEnabled());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
