#include "entry/cinematic/EntryCinematicIntro.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "entry/cinematic/IntroTone.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float ToneVolume = 0.5f;

struct IntroPicture {
    Sprite EntryCinematicIntro::*field;
    std::string_view resource;
    std::string_view logName;
};

constexpr IntroPicture Pictures[] = {
    {&EntryCinematicIntro::brenmothCompanySprite, "BrenmothCompany", "Company"},
    {&EntryCinematicIntro::productionCreditsSprite, "Constructors", "Constructors"},
    {&EntryCinematicIntro::presentsSprite, "Presents", "Presents"},
    {&EntryCinematicIntro::quilmaroSprite, "TavelorinLogo", "Logo"},
    {&EntryCinematicIntro::taglineSprite, "Slogan", "Slogan"},
    {&EntryCinematicIntro::madeForCorvethSprite, "MadeForCorveth", "Corveth"},
    {&EntryCinematicIntro::backgroundSprite, "BGINTRO", "Background"},
};

bool WasSkipPressed() {
    return Input::WasPointerPressed() || Input::WasPressed(Key::Escape) || Input::WasPressed(Key::Space) ||
           Input::WasPressed(Key::S);
}

} // namespace

Routine EntryCinematicIntro::PlayOn(Ref<EntryCinematicIntro> intro) {
    if (intro && intro->IsActiveAndEnabled()) intro->Begin();
    while (intro && intro->rootGroup) co_await NextFrame();
}

void EntryCinematicIntro::Begin() {
    std::string loaded;
    for (const auto& [field, resource, logName] : Pictures) {
        Sprite& sprite = this->*field;
        if (!sprite)
            sprite = Resources::LoadSprite(fmt::format("IntroSprites/{}", resource), fmt::format("{}_0", resource));
        loaded += fmt::format("{}={}, ", logName, sprite ? sprite.Name : "none");
    }
    DestroyIntroCanvas();
    Build();
    finished = false;
    playStartRealtime = Time::UnscaledNow();
    UpdateVisuals(0);
    Log::Info("[EntryCinematicIntro] Started. {}Top overlay canvas enabled.", loaded);

    playRoutine.Stop();
    playRoutine = StartRoutine(PlayRoutine());
}

Routine EntryCinematicIntro::PlayRoutine() {
    if (playSound && (!Platform::IsMobile() || playGeneratedSoundOnMobile)) PlayIntroAudio();
    // The first frame carries the time that loading took, which is none of the cards' time.
    co_await NextFrame();
    for (auto tween = Tween::Unscaled(duration); tween.Advance(); co_await NextFrame()) UpdateVisuals(tween.Elapsed());
    Skip();
}

void EntryCinematicIntro::OnUpdate() {
    if (Time::UnscaledNow() - playStartRealtime >= skipInputDelay && WasSkipPressed()) Skip();
}

void EntryCinematicIntro::Skip() {
    if (!rootGroup || std::exchange(finished, true)) return;
    playRoutine.Stop();
    ReleaseGeneratedAudioClip();
    playRoutine = StartRoutine(FadeOut());
}

Routine EntryCinematicIntro::FadeOut() {
    for (auto tween = Tween::Unscaled(fadeOutDuration); rootGroup && tween.Advance(); co_await NextFrame())
        rootGroup->Alpha = 1 - tween.Progress();
    DestroyIntroCanvas();
}

void EntryCinematicIntro::OnDisable() {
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
    audioSource->Clip = AudioClip::FromSamples(SynthesiseIntroTone(duration), IntroToneRate);
    audioSource->Play();
}

void EntryCinematicIntro::ReleaseGeneratedAudioClip() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->Clip = nullptr;
}

void EntryCinematicIntro::DestroyIntroCanvas() {
    if (rootGroup) rootGroup->Object().Destroy();
    rootGroup = nullptr;
}

} // namespace Tavelorin::DadaradAdid
