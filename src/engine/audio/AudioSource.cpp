#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

namespace Tavelorin {

AudioSource::AudioSource(const AudioSource& original)
    : Component(original), Clip(original.Clip), Volume(original.Volume), Loop(original.Loop), Mute(original.Mute),
      PlayOnEnable(original.PlayOnEnable) {}

void AudioSource::Play() {
    std::erase_if(voices, [](const Voice& voice) {
        if (voice.IsMain) Mixer::Stop(voice.Id);
        return voice.IsMain;
    });
    Begin(Clip, 1, true);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) { Begin(std::move(clip), volume, false); }

void AudioSource::Begin(AudioClipPtr clip, float gain, bool isMain) {
    if (!clip || !IsActiveAndEnabled()) return;
    const bool loops = isMain && Loop;
    // The margin keeps the clip alive while the device plays out its buffer.
    const float endTime = loops ? INFINITY : Time::UnscaledNow() + clip->Duration() + 0.1f;
    Voice& voice = voices.emplace_back(Voice{std::move(clip), gain, endTime, isMain});
    // The main clip starts silent and is turned up at the end of the frame, by when whoever mutes sources has seen this
    // one.
    voice.Id = Mixer::Play(*voice.Sound, loops, isMain ? 0 : LoudnessOf(voice));
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices, {})) Mixer::Stop(voice.Id);
}

bool AudioSource::IsPlaying() const { return !voices.empty(); }

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    std::erase_if(voices, [](const Voice& voice) { return voice.EndTime <= Time::UnscaledNow(); });
    for (const Voice& voice : voices) Mixer::SetVolume(voice.Id, LoudnessOf(voice));
}

} // namespace Tavelorin
