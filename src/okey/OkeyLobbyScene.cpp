/*
 * Lays out the lobby: title, showpiece, rules and two buttons, back and play, which call a scene
 * navigator made for this scene. The rules and the button captions follow the player's language,
 * while the title is fixed.
 */
#include "okey/Furniture.h"
#include "okey/OkeyScenes.h"
#include "shell/SceneMusic.h"
#include "shell/SceneNavigator.h"
#include "shell/effects/UIButtonFX.h"

namespace Tavelorin::DuveZuva {
namespace {

// Each phrase is given in Russian, English and Turkish, in that order.
constexpr Phrase Play{"Играть", "Play", "Oyna"};
constexpr Phrase Back{"Назад", "Back", "Geri"};
constexpr Phrase HowToPlay{"Берите кость и сбрасывайте кость, пока все 14 не сложатся в ряды и группы или в семь пар.\n"
                           "Джокеры и окей (он лежит на подставке рубашкой вверх) заменяют любую кость.",
                           "Take a tile and discard one, until all 14 form runs and sets, or seven pairs.\n"
                           "The jokers and the okey, which lies face down on your rack, stand for any tile.",
                           "14 taşın tamamı per ya da yedi çift olana kadar bir taş çek, bir taş at.\n"
                           "Jokerler ve ıstakada ters duran okey her taşın yerine geçer."};

} // namespace

void BuildOkeyLobbyScene() {
    SceneObject& stage = CreateStage("Lobby");
    // Made before the buttons, since both bind their clicks to this component.
    SceneNavigator& navigator = SceneObject::Create("SceneNavigator").Add<SceneNavigator>();

    AddHeading(stage, "Title", "OKEY", 190, {0, 330}, {900, 230}).CharacterSpacing = 12;
    AddPicture(stage, "Showpiece", "Showpiece", {40, -20}, {1080, 300});
    AddHint(stage, HowToPlay, 34, {0, -240}, {1700, 110}).LineSpacing = 20;

    // Left without a caption because Translate supplies it. At x -230 and 230 with a width of 380,
    // the two buttons leave a gap of 80 between them.
    Button& back = AddTableButton(stage, "BackButton", "DarkButton", "", {-230, -400}, {380, 112});
    Translate(LabelOf(back), Back);
    back.Clicked.Add(&navigator, &SceneNavigator::BackFromLobbyOkey);

    Button& play = AddTableButton(stage, "PlayButton", "RedButton", "", {230, -400}, {380, 112});
    Translate(LabelOf(play), Play);
    play.Clicked.Add(&navigator, &SceneNavigator::LoadGameOkey);
    play.Object().Add<DadaradAdid::UIButtonFX>();

    AddSceneMusic("Okey/Music");
}

} // namespace Tavelorin::DuveZuva
