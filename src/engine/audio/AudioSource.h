#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Tavelorin {

/// Plays one clip, and any number of one-shots over it. Everything stops when the source is disabled. Without a sound
/// device it behaves the same, silently.
class AudioSource final : public Component {
public:
    AudioClipPtr Clip;
    float Volume = 1;
    bool Loop = false;
    /// A muted source plays on unheard.
    bool Mute = false;
    bool PlayOnEnable = false;

    AudioSource() = default;
    AudioSource(const AudioSource& original);

    /// Starts `Clip` from its beginning.
    void Play();
    void PlayOneShot(AudioClipPtr clip, float volume = 1);
    void Stop();
    bool IsPlaying() const;

private:
    struct Voice {
        AudioClipPtr Sound;
        float Gain = 1;
        float EndTime = 0;
        bool IsMain = false;
        /// The mixer's ticket.
        int Id = 0;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Begin(AudioClipPtr clip, float gain, bool isMain);
    float LoudnessOf(const Voice& voice) const { return Mute ? 0 : Clamp01(Volume * voice.Gain); }

    std::vector<Voice> voices;
};

} // namespace Tavelorin
