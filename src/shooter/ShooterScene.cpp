/*
 * Sets out the shooter's scene: a backdrop, a canvas with two painted screens, the game object
 * with its sprites, and music. It supplies parts and settings, and VoidGameBootstrap builds the
 * rest around them. The bootstrap matches the screens by name, so a renamed one would be built
 * anew. The canvas is made before the game object, so that it is there when the bootstrap looks
 * for one.
 */
#include "shooter/ShooterScene.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/GameLocalization.h"
#include "shell/SceneMusic.h"
#include "shooter/VoidGameBootstrap.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

Sprite ShooterSprite(std::string_view name) { return Resources::LoadSprite(fmt::format("Shooter/{}", name)); }

/// The game puts its buttons on the screen of this name, instead of building a plain one.
Label& AddPaintedScreen(SceneObject& canvas, const char* name, const char* titleKey) {
    return AddScreenTitle(AddBackground(canvas, name, ShooterSprite("Title")).Object(), titleKey);
}

void AddHowToPlay(SceneObject& screen) {
    const std::string text{DadaradAdid::GameLocalization::Pick("Нажмите и ведите, чтобы лететь. Корабль стреляет сам.",
                                                               "Press and drag to fly. The ship fires by itself.",
                                                               "Uçmak için bas ve sürükle. Gemi kendi ateş eder.")};
    AddLabel(screen, "Hint", text, 30, {0.85f, 0.92f, 1}).Object().Centre({0, 45}, {1100, 44});
}

} // namespace

void BuildShooterScene() {
    SpriteRenderer& stars = SceneObject::Create("Starfield").Add<SpriteRenderer>();
    stars.Picture = ShooterSprite("Starfield");
    stars.Size = {28.8f, 16.2f};
    // One below the lowest of the game's own drawing orders, which start at 0.
    stars.SortingOrder = -1;

    SceneObject& canvas = CreateVoidCanvas().Object();
    // The size is set afterwards, because AddScreenTitle gives every title the same 58.
    AddPaintedScreen(canvas, "Main Menu Screen", "void.title").FontSize = 140;
    AddHowToPlay(*canvas.Find("Main Menu Screen"));
    AddPaintedScreen(canvas, "Level Select Screen", "void.level_select");

    VoidGameBootstrap& game = SceneObject::Create("Void Game").Add<VoidGameBootstrap>();
    game.playerSprite = ShooterSprite("Ship");
    game.bulletSprite = ShooterSprite("Bullet");
    game.enemyFallbackSprite = ShooterSprite("Enemy");
    game.explosionSprite = ShooterSprite("Burst");
    // Doubles only what has a picture; a part without a sprite stays at its plain size.
    game.spriteScale = 2;
    game.buttonSprite = ShooterSprite("Button");

    AddSceneMusic("Shooter/Music");
}

} // namespace Tavelorin::ZadoVadadadi
