#include "shooter/ShooterScene.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world/SpriteRenderer.h"
#include "shooter/VoidGameBootstrap.h"
#include "shooter/VoidGameUi.h"

namespace Tavelorin::ZadoVadadadi {

void BuildShooterScene() {
    SpriteRenderer& stars = SceneObject::Create("Starfield").Add<SpriteRenderer>();
    stars.Picture = Resources::LoadSprite("Shooter/Starfield");
    stars.Size = {28.8f, 16.2f};
    stars.SortingOrder = -1;

    // The game puts its titles and buttons on the screens of these names.
    SceneObject& canvas = CreateVoidCanvas().Object();
    for (const char* screen : {"Main Menu Screen", "Level Select Screen"})
        AddBackground(canvas, screen, Resources::LoadSprite("Shooter/Title"));

    SceneObject::Create("Void Game").Add<VoidGameBootstrap>().visualConfig = {
        .PlayerSprite = Resources::LoadSprite("Shooter/Ship"),
        .BulletSprite = Resources::LoadSprite("Shooter/Bullet"),
        .EnemyFallbackSprite = Resources::LoadSprite("Shooter/Enemy"),
        .ExplosionSprite = Resources::LoadSprite("Shooter/Burst"),
        .PictureScale = 2,
        .ButtonSprite = Resources::LoadSprite("Shooter/Button"),
    };
}

} // namespace Tavelorin::ZadoVadadadi
