#include "entry/EntryScene.h"

#include "engine/audio/AudioSource.h"
#include "entry/cinematic/EntryCinematicIntro.h"
#include "shell/DoorFx.h"

namespace Tavelorin::DadaradAdid {

void BuildEntryScene() {
    BuildDoorCurtain();

    // The audio source is placed here: one added when the cinematic starts would miss the settings' mute scan.
    SceneObject& cinematic = SceneObject::Create("EntryCinematicIntro");
    cinematic.Add<AudioSource>();
    cinematic.Add<EntryCinematicIntro>();
}

} // namespace Tavelorin::DadaradAdid
