/*
 * Runs the opening from its first frame to its removal. `Begin` builds the canvas and starts
 * `PlayRoutine`, which redraws the cards each frame until `duration` is up; `Skip` then puts the
 * closing fade in its place, and the fade ends by destroying the canvas. Both routines share the
 * handle `playRoutine`, so starting one means stopping the other. `rootGroup` doubles as the sign
 * that the cinematic is on screen, and `PlayOn` waits for it to become null.
 */
#include "entry/cinematic/EntryCinematicIntro.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "entry/cinematic/IntroTone.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float ToneVolume = 0.5f;

struct IntroPicture {
    Sprite EntryCinematicIntro::*field;
    std::string_view resource;
    std::string_view logName;
};

// Pointers to members let the same loop load, log or release every picture, so a new picture needs
// a row here to get all three.
constexpr IntroPicture Pictures[] = {
    {&EntryCinematicIntro::brenmothCompanySprite, "BrenmothCompany", "Company"},
    {&EntryCinematicIntro::productionCreditsSprite, "Constructors", "Constructors"},
    {&EntryCinematicIntro::presentsSprite, "Presents", "Presents"},
    {&EntryCinematicIntro::quilmaroSprite, "TavelorinLogo", "Logo"},
    {&EntryCinematicIntro::taglineSprite, "Slogan", "Slogan"},
    {&EntryCinematicIntro::madeForCorvethSprite, "MadeForCorveth", "Corveth"},
    {&EntryCinematicIntro::backgroundSprite, "BGINTRO", "Background"},
};

Sprite LoadIntroSprite(std::string_view name) {
    return Resources::LoadSprite(fmt::format("IntroSprites/{}", name), fmt::format("{}_0", name));
}

std::string SpriteName(const Sprite& sprite) { return sprite ? sprite.Name : "none"; }

bool WasSkipPressed() {
    return Input::WasPointerPressed() || Input::WasPressed(Key::Escape) || Input::WasPressed(Key::Space) ||
           Input::WasPressed(Key::S);
}

} // namespace

// The handle is tested again after every frame, because the component may be destroyed while the
// caller is still waiting.
Routine EntryCinematicIntro::PlayOn(Ref<EntryCinematicIntro> intro) {
    if (intro && intro->IsActiveAndEnabled()) intro->Begin();
    while (intro && intro->rootGroup) co_await NextFrame();
}

// The old canvas has to go before `Build`, since it is found by name and a later search would take
// the new one as well. `UpdateVisuals(0)` sets the cards to their opening state before anything is
// drawn from them.
void EntryCinematicIntro::Begin() {
    EnsureDefaultIntroSprites();
    DestroyIntroCanvas();
    Build();
    finished = false;
    playStartRealtime = Time::UnscaledNow();
    UpdateVisuals(0);
    LogStart();

    // A fade left from an earlier run would otherwise dim the new `rootGroup` and then destroy its
    // canvas.
    playRoutine.Stop();
    playRoutine = StartRoutine(PlayRoutine());
}

void EntryCinematicIntro::EnsureDefaultIntroSprites() {
    // A sprite that is already set is kept; only empty fields are loaded.
    for (const IntroPicture& picture : Pictures)
        if (Sprite& sprite = this->*picture.field; !sprite) sprite = LoadIntroSprite(picture.resource);
}

void EntryCinematicIntro::LogStart() const {
    std::string names;
    for (const IntroPicture& picture : Pictures)
        names += fmt::format("{}={}, ", picture.logName, SpriteName(this->*picture.field));
    Log::Info("[EntryCinematicIntro] Started. {}Top overlay canvas enabled.", names);
}

Routine EntryCinematicIntro::PlayRoutine() {
    // The first frame waits for nothing, and the time that loading took is none of the cards' time.
    co_await NextFrame();
    if (playSound && (!Platform::IsMobile() || playGeneratedSoundOnMobile)) PlayIntroAudio();
    for (auto tween = Tween::Unscaled(duration); tween.Advance(); co_await NextFrame()) UpdateVisuals(tween.Elapsed());
    Skip();
}

void EntryCinematicIntro::OnUpdate() {
    if (Time::UnscaledNow() - playStartRealtime >= skipInputDelay && WasSkipPressed()) Skip();
}

void EntryCinematicIntro::Skip() {
    // Without a canvas `finished` stays untouched. Otherwise `std::exchange` sets it and returns
    // its old value, so a second press during the fade does not restart the fade.
    if (!rootGroup || std::exchange(finished, true)) return;
    playRoutine.Stop();
    ReleaseGeneratedAudioClip();
    playRoutine = StartRoutine(FadeOutAndDisable());
}

Routine EntryCinematicIntro::FadeOutAndDisable() {
    // `rootGroup` is tested before each step because the canvas may go while the fade is waiting.
    for (auto tween = Tween::Unscaled(fadeOutDuration); rootGroup && tween.Advance(); co_await NextFrame())
        rootGroup->Alpha = 1 - tween.Progress();
    DestroyIntroCanvas();
}

// The abrupt ending, without a fade. Clearing `rootGroup` also releases whoever waits in `PlayOn`.
void EntryCinematicIntro::StopIntroRuntime() {
    playRoutine.Stop();
    ReleaseGeneratedAudioClip();
    DestroyIntroCanvas();
    finished = true;
}

void EntryCinematicIntro::ReleaseHeavyReferences() {
    ReleaseGeneratedAudioClip();
    for (const IntroPicture& picture : Pictures) this->*picture.field = {};
}

void EntryCinematicIntro::PlayIntroAudio() {
    audioSource = Object().GetOrAdd<AudioSource>();
    audioSource->Loop = false;
    audioSource->Volume = ToneVolume;
    // The whole tone is computed at once: 18 seconds at 44100 samples a second make 793800
    // samples.
    audioSource->Clip = AudioClip::FromSamples(SynthesiseIntroTone(duration), IntroToneRate);
    audioSource->Play();
}

void EntryCinematicIntro::ReleaseGeneratedAudioClip() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->Clip = nullptr;
}

void EntryCinematicIntro::DestroyIntroCanvas() {
    while (SceneObject* canvas = Scenes::FindObject(CanvasName, Search::WithInactive)) canvas->Destroy();
    rootGroup = nullptr;
}

} // namespace Tavelorin::DadaradAdid
