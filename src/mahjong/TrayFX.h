#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// The motion and sound of a tile tray: the flight into a slot and the clash of a pair. It sounds through the audio
/// source of its own object, if there is one. Times are scaled seconds.
class TrayFX : public Component {
public:
    float flyDuration = 0.28f;
    /// The least height of the flight's arc; long flights go higher.
    float arcHeight = 85;
    /// The landing's overshoot as a share of the scale.
    float landScalePunch = 0.08f;

    float matchWindupDistance = 18;
    float matchWindupTime = 0.06f;
    float matchHitTime = 0.06f;
    float matchShakeTime = 0.04f;
    float matchShakeAmount = 5;
    float matchBreakTime = 0.09f;
    float matchBreakOffsetX = 26;
    float matchBreakOffsetY = 10;
    float matchBreakRotation = 18;
    float matchHitScale = 1.12f;
    float matchEndScale = 0.72f;

    bool useTracerTrail = true;
    Sprite tracerSprite;
    Color tracerColor{1, 1, 1, 0.35f};
    float tracerWidth = 22;
    float tracerFadeTime = 0.12f;
    float tracerFollowLerp = 18;

    AudioClipPtr tileLandClip;
    float tileLandVolume = 0.9f;
    AudioClipPtr tileMatchClip;
    float tileMatchVolume = 1;

    /// Adds the effects to `tray`, with an audio source and the game's own trail and sounds.
    static TrayFX& AddTo(SceneObject& tray);

    /// Positions are in the space of the tile's parent. Both routines end early when a tile is destroyed.
    Routine PlayFly(Ref<SceneObject> tileRect, Vec2 startPos, Vec2 targetPos, Vec2 targetSize);
    /// Leaves both tiles invisible; the caller destroys them.
    Routine PlayMatchBreak(Ref<SceneObject> ra, Ref<SceneObject> rb);

private:
    SceneObject* CreateTrail(const SceneObject& tile, Vec2 position) const;
    void DragTrail(SceneObject& trail, Vec2 head) const;
    Routine PunchLanding(Ref<SceneObject> tile) const;
    Routine FadeTrail(Ref<SceneObject> trail) const;
    void PlaySound(const AudioClipPtr& clip, float volume) const;
};

} // namespace Tavelorin::DadaradAdid
