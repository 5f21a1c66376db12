#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <thread>

namespace Tavelorin {
namespace {

/// A real mixer, on a sound device that writes to a file.
struct SoundTest : EngineTest {
    SoundTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        Mixer::SetEnabled(true);
        source.Loop = true;
    }
    ~SoundTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// Whether the device plays these bytes, after those that it was last heard to play.
    bool Hears(const std::string& samples) {
        for (int round = 0; round < 600; ++round) {
            Step();
            const std::size_t found = Files::Read(recording).value_or("").find(samples, heard);
            if (found != std::string::npos) return heard = found + samples.size(), true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static std::string Level(std::int16_t sample) {
        const std::vector<std::int16_t> samples(4096, sample);
        return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof sample};
    }

    const std::filesystem::path recording = DataFolder() / "sound.raw";
    std::size_t heard = 0;
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(SoundTest, AFileLoopsSampleForSample) {
    constexpr std::size_t WavHeaderBytes = 44;
    const std::string samples =
        Files::Read(Resources::Folder() / "Mahjong/Sounds/TileLand.wav")->substr(WavHeaderBytes);
    source.Clip = Resources::LoadSound("Mahjong/Sounds/TileLand");
    source.Play();
    EXPECT_TRUE(Hears(samples + samples));
}

TEST_F(SoundTest, VolumeMuteAndDeactivationReachTheDevice) {
    source.Clip = AudioClip::FromSamples(std::vector(800, 0.5f), 44100);
    source.Volume = 0.5f;
    source.Play();
    EXPECT_TRUE(Hears(Level(8191)));
    source.Mute = true;
    EXPECT_TRUE(Hears(Level(0)));
    source.Mute = false;
    source.Volume = 1;
    EXPECT_TRUE(Hears(Level(16383)));
    source.Object().SetActive(false);
    EXPECT_TRUE(Hears(Level(0)));
}

} // namespace
} // namespace Tavelorin
