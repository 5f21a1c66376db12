/*
 * Runs the flight of a tile into its slot and the clash of a matched pair as coroutines that move
 * the tiles a little each frame. A flight drags a trail behind the tile, punches its scale on
 * landing, then plays a sound and fades the trail. A clash goes through four timed phases: back
 * off, hit, shake and break. A tile may be destroyed while a routine waits for the next frame, so
 * the frame loops test their references again before they touch them.
 */
#include "mahjong/TrayFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Arc height gained per unit of horizontal travel. With the default arcHeight of 85 it takes over
// beyond 850 units: a 1200-unit flight rises 120.
constexpr float ArcPerDistance = 0.1f;
constexpr float PunchGrowTime = 0.04f;
constexpr float PunchShrinkTime = 0.05f;

// Fast at first and slow at the end: half the time covers 0.875 of the way. Input outside 0 to 1
// is clamped.
float EaseOutCubic(float t) {
    const float rest = 1 - Clamp01(t);
    return 1 - rest * rest * rest;
}

/// One tile of a clashing pair, and where it began. `Side` is -1 for the first tile and 1 for the second.
struct Clasher {
    Ref<SceneObject> Tile;
    // A copy taken before the clash, so the phases interpolate from fixed values while the tile
    // itself moves.
    Rect Start;
    float Side;
};

} // namespace

TrayFX& TrayFX::AddTo(SceneObject& tray) {
    tray.GetOrAdd<AudioSource>();
    TrayFX& effects = tray.Add<TrayFX>();
    effects.tracerSprite = Resources::LoadSprite("Mahjong/Sprites/TileTrail");
    effects.tracerColor = Palette::GoldLight.WithAlpha(0.7f);
    effects.tileLandClip = Resources::LoadSound("Mahjong/Sounds/TileLand");
    effects.tileMatchClip = Resources::LoadSound("Mahjong/Sounds/TileMatch");
    return effects;
}

Routine TrayFX::PlayFly(Ref<SceneObject> tileRect, Vec2 startPos, Vec2 targetPos, Vec2 targetSize) {
    if (!tileRect) co_return;
    const Vec2 startScale = tileRect->Scale;
    const float arc = std::max(arcHeight, ArcPerDistance * std::abs(targetPos.X - startPos.X));
    const Ref<SceneObject> trail = CreateTrail(*tileRect, startPos);

    for (auto tween = Tween::Scaled(flyDuration); tileRect && tween.Advance(); co_await NextFrame()) {
        const float eased = EaseOutCubic(tween.Progress());
        // The path is eased but the arc follows plain time. Halfway through, the tile is 87.5% of
        // the way there and at its full arc height; the sine is zero at both ends, so the arc
        // shifts neither.
        tileRect->Position = Lerp(startPos, targetPos, eased) + Vec2(0, std::sin(Pi * tween.Progress()) * arc);
        tileRect->Scale = Lerp(startScale, {1, 1}, eased);
        if (trail) DragTrail(*trail, tileRect->Position);
    }

    if (tileRect) {
        tileRect->Size = targetSize;
        tileRect->Position = targetPos;
        tileRect->Scale = {1, 1};
        tileRect->Rotation = 0;
        if (landScalePunch > 0) co_await PunchLanding(tileRect);
        PlaySound(tileLandClip, tileLandVolume);
        co_await FadeTrail(trail);
    }
    // Reached also when the tile vanished in flight. The trail is a sibling of the tile, so it
    // would not go with it.
    if (trail) trail->Destroy();
}

SceneObject* TrayFX::CreateTrail(const SceneObject& tile, Vec2 position) const {
    if (!useTracerTrail || !tracerSprite || !tile.Parent()) return nullptr;
    Image& image = AddImage(*tile.Parent(), "TileTracer", tracerSprite, tracerColor);
    image.TakesHits = false;
    // Hung by its left edge: Position is the tail, and DragTrail stretches the picture from there
    // to the tile.
    image.Object().Place(Align::Centre, Align::Left, position, {1, tracerWidth});
    image.Object().SendToBack();
    return &image.Object();
}

void TrayFX::DragTrail(SceneObject& trail, Vec2 head) const {
    // The tail closes a share of the gap each frame: 30% with the default 18 and a frame of 1/60
    // s.
    trail.Position = Lerp(trail.Position, head, Time::Delta() * tracerFollowLerp);
    const Vec2 span = head - trail.Position;
    // So short a span has no usable direction, so the last angle and length stay.
    if (span.Length() < 0.01f) return;
    trail.Rotation = span.Angle();
    trail.Size = {span.Length(), tracerWidth};
}

Routine TrayFX::PunchLanding(Ref<SceneObject> tile) const {
    const float overshoot = 1 + landScalePunch;
    for (auto tween = Tween::Scaled(PunchGrowTime); tile && tween.Advance(); co_await NextFrame())
        tile->Scale = Vec2::All(Lerp(1, overshoot, tween.Progress()));
    for (auto tween = Tween::Scaled(PunchShrinkTime); tile && tween.Advance(); co_await NextFrame())
        tile->Scale = Vec2::All(Lerp(overshoot, 1, tween.Progress()));
}

Routine TrayFX::FadeTrail(Ref<SceneObject> trail) const {
    // An empty trail ends the loop at once, so PlayFly passes it unchecked.
    for (auto tween = Tween::Scaled(tracerFadeTime); trail && tween.Advance(); co_await NextFrame())
        trail->Get<Image>()->Tint.A = tracerColor.A * (1 - tween.Progress());
}

Routine TrayFX::PlayMatchBreak(Ref<SceneObject> ra, Ref<SceneObject> rb) {
    if (!ra || !rb) co_return;
    const std::array pair{Clasher{ra, *ra, -1}, Clasher{rb, *rb, 1}};
    const Vec2 centre = (ra->Position + rb->Position) / 2;
    // Points from the first tile towards the second, and Side turns it outwards for both. With
    // tiles at x 100 and 220 it is 18, so they back off to 82 and 238.
    const Vec2 windup{rb->Position.X < ra->Position.X ? -matchWindupDistance : matchWindupDistance, 0};

    for (auto tween = Tween::Scaled(matchWindupTime); ra && rb && tween.Advance(); co_await NextFrame())
        for (const auto& [tile, start, side] : pair)
            tile->Position = start.Position + windup * side * EaseOutCubic(tween.Progress());

    for (auto tween = Tween::Scaled(matchHitTime); ra && rb && tween.Advance(); co_await NextFrame()) {
        const float eased = EaseOutCubic(tween.Progress());
        for (const auto& [tile, start, side] : pair) {
            tile->Position = Lerp(start.Position + windup * side, centre, eased);
            tile->Scale = Lerp(start.Scale, Vec2::All(Lerp(1, matchHitScale, eased)), eased);
        }
    }

    if (ra && rb) PlaySound(tileMatchClip, tileMatchVolume);
    for (auto tween = Tween::Scaled(matchShakeTime); ra && rb && tween.Advance(); co_await NextFrame())
        for (const Clasher& clasher : pair)
            clasher.Tile->Position = centre + Random::InsideUnitCircle() * matchShakeAmount;

    for (auto tween = Tween::Scaled(matchBreakTime); ra && rb && tween.Advance(); co_await NextFrame()) {
        const float eased = EaseOutCubic(tween.Progress());
        for (const auto& [tile, start, side] : pair) {
            // Side mirrors the halves: by default the second tile ends 26 right of and 10 below
            // the centre, and the first the opposite.
            tile->Position = centre + Vec2(matchBreakOffsetX, -matchBreakOffsetY) * side * eased;
            tile->Rotation = Lerp(start.Rotation, matchBreakRotation * side, eased);
            tile->Scale = Vec2::All(Lerp(matchHitScale, matchEndScale, eased));
            tile->GetOrAdd<CanvasGroup>().Alpha = 1 - eased;
        }
    }
}

void TrayFX::PlaySound(const AudioClipPtr& clip, float volume) const {
    if (AudioSource* source = Object().Get<AudioSource>(); source && clip) source->PlayOneShot(clip, volume);
}

} // namespace Tavelorin::DadaradAdid
