#pragma once

#include "engine/audio/AudioSource.h"

namespace Tavelorin::DadaradAdid {

/// Plays a level's music. The music switch finds it by the word "music" in its object's name.
class MahjongMusicPlayer : public Component {
public:
    /// The source on its own object unless set.
    Ref<AudioSource> source;
    float volume = 1;
    bool loop = true;

    /// A clip that is playing already goes on undisturbed; no clip stops the music.
    void PlayLevelMusic(AudioClipPtr clip);
    void StopMusic();

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
