#include "shell/SceneMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {

SceneObject& AddSceneMusic(std::string_view resourcePath, float volume) {
    // The settings tell music from sounds by the object's name.
    AudioSource& music = SceneObject::Create("SceneMusic").Add<AudioSource>();
    music.Clip = Resources::LoadSound(resourcePath);
    music.Volume = volume;
    music.Loop = music.PlayOnEnable = true;
    return music.Object();
}

} // namespace Tavelorin
