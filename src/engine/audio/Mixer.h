#pragma once

#include "engine/audio/AudioClip.h"

namespace Tavelorin {

/// The sound device. It opens with the first sound; when it is off or missing, every call does nothing.
class Mixer {
public:
    /// Turning it off closes the device.
    static void SetEnabled(bool enabled);

    /// A ticket for the playing sound. It goes stale, harmlessly, when the sound ends.
    static int Play(const AudioClip& clip, bool loop, float volume);
    static void SetVolume(int ticket, float volume);
    static void Stop(int ticket);
};

} // namespace Tavelorin
