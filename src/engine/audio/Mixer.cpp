#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>
#include <vector>

namespace Tavelorin {
namespace {

/// That of the sound files. Resampling a tune would stall its first frame, double its memory and click at its seam.
constexpr int DeviceRate = 22050;
constexpr int BufferSamples = 1024;
constexpr int Channels = 32;

enum class Device { Off, Unopened, Open } device = Device::Off;
std::array<int, Channels> ticketOfChannel{};
int lastTicket = 0;

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, the system's sound library prints lines of its own to the terminal while the device fails to
/// open, where the game just plays silently. It is told to keep them to itself; what failed still reaches SDL, and the
/// log below. The library stays loaded, so that SDL finds the same one.
void QuietenTheSoundLibrary() {
    static bool asked = false;
    if (std::exchange(asked, true)) return;
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    if (void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL))
        if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
            setHandler(Ignore);
}

bool OpenDevice() {
    if (device == Device::Unopened) {
        QuietenTheSoundLibrary();
        // No changes allowed: the device always takes what `Convert` makes.
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const bool opened = started && Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
        if (opened) {
            Mix_AllocateChannels(Channels);
        } else {
            Log::Warning("[Mixer] No sound: {}", SDL_GetError());
            // So that the next try starts afresh, on whatever device is named then.
            if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        device = opened ? Device::Open : Device::Off;
    }
    return device == Device::Open;
}

/// By plain interpolation: the game computes only low tones, and does so on the way to its first frame.
std::vector<Sint16> Convert(std::span<const float> samples, int rate) {
    std::vector<Sint16> converted(samples.size() * DeviceRate / rate);
    for (std::size_t index = 0; index < converted.size(); ++index) {
        const std::size_t from = index * rate / DeviceRate, to = std::min(from + 1, samples.size() - 1);
        const float value = Lerp(samples[from], samples[to], float(index * rate % DeviceRate) / DeviceRate);
        converted[index] = static_cast<Sint16>(ToInt(Clamp(value, -1, 1) * SDL_MAX_SINT16));
    }
    return converted;
}

/// The asset build writes the plain 44-byte header, with the bytes a second at 28 and the length of the data at 40.
float DurationOfWav(const std::filesystem::path& file) {
    std::array<Uint32, 11> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), sizeof header);
    return header[7] == 0 ? 0 : float(SDL_SwapLE32(header[10])) / SDL_SwapLE32(header[7]);
}

int ChannelOf(int ticket) {
    const auto found = std::ranges::find(ticketOfChannel, ticket);
    return device == Device::Open && ticket > 0 && found != ticketOfChannel.end() ? int(found - ticketOfChannel.begin())
                                                                                  : -1;
}

} // namespace

struct AudioClip::Data {
    float Duration = 0;
    std::filesystem::path File;
    std::vector<Sint16> Samples;
    Mix_Chunk* Chunk = nullptr;
};

AudioClip::AudioClip(std::unique_ptr<Data> data) : data(std::move(data)) {}

AudioClip::~AudioClip() { Mix_FreeChunk(data->Chunk); }

AudioClipPtr AudioClip::FromSamples(std::span<const float> samples, int rate) {
    return std::make_shared<AudioClip>(
        std::make_unique<Data>(Data{float(samples.size()) / rate, {}, Convert(samples, rate)}));
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& wavFile) {
    return std::make_shared<AudioClip>(std::make_unique<Data>(Data{DurationOfWav(wavFile), wavFile}));
}

float AudioClip::Duration() const { return data->Duration; }

void Mixer::SetEnabled(bool enabled) {
    if (device == Device::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = enabled ? Device::Unopened : Device::Off;
}

int Mixer::Play(const AudioClip& clip, bool loop, float volume) {
    if (!OpenDevice()) return 0;
    AudioClip::Data& data = *clip.data;
    if (!data.Chunk)
        data.Chunk = data.File.empty() ? Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.Samples.data()),
                                                           std::span(data.Samples).size_bytes())
                                       : Mix_LoadWAV(data.File.c_str());

    const int channel = Mix_GroupAvailable(-1);
    if (!data.Chunk || channel < 0) return 0;
    ticketOfChannel[channel] = ++lastTicket;
    SetVolume(lastTicket, volume);
    Mix_PlayChannel(channel, data.Chunk, loop ? -1 : 0);
    return lastTicket;
}

void Mixer::SetVolume(int ticket, float volume) {
    if (const int channel = ChannelOf(ticket); channel >= 0) Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::Stop(int ticket) {
    if (const int channel = ChannelOf(ticket); channel >= 0) Mix_HaltChannel(channel);
}

} // namespace Tavelorin
