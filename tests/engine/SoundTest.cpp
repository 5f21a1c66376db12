/*
 * Plays clips through the real mixer and checks the raw samples that come out. SDL's disk driver
 * writes them to a file, which Hears searches while it steps the engine. A match moves the
 * starting point of the next search, so successive checks must be met in order. The environment
 * variables have to be set before the mixer is enabled, and the destructors remove them again for
 * later tests. A second fixture leaves the sound library without a card to see how playing fails.
 */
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
        // At 50 milliseconds a round this gives up after some 30 seconds.
        for (int round = 0; round < 600; ++round) {
            Step();
            // The file may not exist yet, in which case an empty text is searched and the next
            // round tries again.
            const std::size_t found = Files::Read(recording).value_or("").find(samples, heard);
            if (found != std::string::npos) return heard = found + samples.size(), true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static std::string Level(std::int16_t sample) {
        // 4096 equal samples, or 8192 bytes, so a short stretch of that level by chance does not
        // count.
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
    // Two copies back to back prove that the seam of the loop neither drops nor adds a sample.
    EXPECT_TRUE(Hears(samples + samples));
}

TEST_F(SoundTest, VolumeMuteAndDeactivationReachTheDevice) {
    source.Clip = AudioClip::FromSamples(std::vector(800, 0.5f), 44100);
    source.Volume = 0.5f;
    source.Play();
    // A sample of 0.5 at volume 0.5 is 0.25, and 0.25 × 32767 = 8191.75, cut to 8191. At full
    // volume 16383.5 becomes 16383.
    EXPECT_TRUE(Hears(Level(8191)));
    source.Mute = true;
    EXPECT_TRUE(Hears(Level(0)));
    source.Mute = false;
    source.Volume = 1;
    EXPECT_TRUE(Hears(Level(16383)));
    source.Object().SetActive(false);
    EXPECT_TRUE(Hears(Level(0)));
}

/// A machine whose sound library finds no card.
struct SoundlessTest : EngineTest {
    SoundlessTest() {
        // Write returns an error, so false means that it worked. The configuration names a card
        // that does not exist as the default device.
        EXPECT_FALSE(Files::Write(config, "pcm.!default { type hw card NoSuchCard }\n"));
        setenv("SDL_AUDIODRIVER", "alsa", true);
        setenv("ALSA_CONFIG_PATH", config.c_str(), true);
        Mixer::SetEnabled(true);
    }
    ~SoundlessTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("ALSA_CONFIG_PATH");
    }

    const std::filesystem::path config = DataFolder() / "asound.conf";
};

TEST_F(SoundlessTest, TheGamePlaysSilentlyAndSaysWhyInItsLogAlone) {
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
    source.Clip = AudioClip::FromSamples(std::vector(800, 0.5f), 44100);
    // ALSA prints its own errors to stderr by default. The capture shows that none get through and
    // that the reason appears as a warning instead.
    testing::internal::CaptureStderr();
    source.Play();
    Step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[Mixer] No sound: ")));
}

} // namespace
} // namespace Tavelorin
