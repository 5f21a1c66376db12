#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "entry/cinematic/IntroCue.h"

namespace Tavelorin::DadaradAdid {

class CinematicIntroGraphic;
class SpriteRuntimeGraphic;
struct PixelScroll;

/// The skippable opening: five cards over a drifting sky, on a canvas of its own above everything. It runs on unscaled
/// time.
class EntryCinematicIntro : public Component, public IntroScript {
public:
    float fadeOutDuration = 0.75f;
    Color redPulse{1, 0.08f, 0.055f};
    bool playSound = true;
    bool playGeneratedSoundOnMobile = false;
    bool showSkipButton = true;
    bool showIntroText = true;
    /// Has no effect: the painted sky has stars of its own.
    bool enableStarTwinkle = false;
    bool enableMotionParallax = true;
    /// Until then only the skip button skips, although it is still invisible.
    float skipInputDelay = 1.25f;

    Sprite backgroundSprite;
    Color backgroundTint;
    float backgroundMaxAlpha = 1;
    float backgroundFadeInDuration = 1.35f;
    bool backgroundScrollLoop = true;
    /// Units a second; positive is downwards.
    float backgroundScrollSpeed = 22;
    float backgroundLoopHeight = 2400;
    float backgroundStartOffsetY = 0;
    float parallaxMaxOffset = 24;
    float parallaxSmooth = 3.4f;
    float backgroundGlowPulse = 0.16f;
    float backgroundGlowSpeed = 0.72f;

    /// Ends when the cinematic has run out or been skipped, and has faded away.
    Routine Play() { return PlayOn(this); }
    void Skip();
    /// True from the start of the closing fade.
    bool IsFinished() const { return finished; }
    /// Lets go of the pictures and the tone. The next `Play` loads them again.
    void ReleaseHeavyReferences();

private:
    static constexpr const char* CanvasName = "EntryCinematicIntroCanvas";

    struct CardLayer {
        Ref<Label> text;
        Ref<SpriteRuntimeGraphic> picture;
    };

    void OnUpdate() override;
    void OnDisable() override { StopIntroRuntime(); }

    /// The caller's routine may outlive the cinematic, hence the handle.
    static Routine PlayOn(Ref<EntryCinematicIntro> intro);
    void Begin();
    void EnsureDefaultIntroSprites();
    void LogStart() const;
    Routine PlayRoutine();
    Routine FadeOutAndDisable();
    void StopIntroRuntime();
    void PlayIntroAudio();
    void ReleaseGeneratedAudioClip();
    /// Its own, and any that another cinematic has left behind.
    void DestroyIntroCanvas();

    // EntryCinematicIntroView.cpp
    void Build();
    void BuildCards(SceneObject& root);
    void CreateSkipButton(SceneObject& root);
    void UpdateVisuals(float t);
    void UpdateParallax();
    void ApplyBackground(const PixelScroll& scroll);
    void ApplyCue(const TextCue& cue);
    void ApplySkipButton(float t);

    Ref<CanvasGroup> rootGroup;
    Ref<CinematicIntroGraphic> visual;
    Ref<RawImage> backgroundGraphic;
    Ref<RawImage> backgroundLoopGraphic;
    std::array<CardLayer, TextCue::LayerCount> cards;
    Ref<Button> skipButton;
    Ref<AudioSource> audioSource;
    /// The timeline, and then the fade.
    RoutineHandle playRoutine;
    Vec2 parallaxOffset;
    float playStartRealtime = 0;
    bool finished = false;
};

} // namespace Tavelorin::DadaradAdid
