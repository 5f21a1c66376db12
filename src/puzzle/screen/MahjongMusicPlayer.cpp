/*
 * Drives one audio source so that a second request for the tune already playing does not restart
 * it.
 */
#include "puzzle/screen/MahjongMusicPlayer.h"

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

void MahjongMusicPlayer::OnCreate() {
    if (!source) source = Object().Get<AudioSource>();
}

void MahjongMusicPlayer::PlayLevelMusic(AudioClipPtr clip) {
    if (!clip) return StopMusic();
    // The same clip on a source that has stopped passes this check and starts again.
    if (!source || (source->Clip == clip && source->IsPlaying())) return;
    source->Clip = std::move(clip);
    source->Loop = loop;
    source->Volume = volume;
    source->Play();
}

void MahjongMusicPlayer::StopMusic() {
    if (!source) return;
    source->Stop();
    source->Clip = nullptr;
}

} // namespace Tavelorin::DadaradAdid
