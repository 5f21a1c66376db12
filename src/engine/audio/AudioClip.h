#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace Tavelorin {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound. It is decoded when it is first played.
class AudioClip {
public:
    /// One channel of samples in -1..1.
    static AudioClipPtr FromSamples(std::span<const float> samples, int rate);
    static AudioClipPtr FromFile(const std::filesystem::path& wavFile);

    float Duration() const;

    struct Data;
    explicit AudioClip(std::unique_ptr<Data> data);
    ~AudioClip();

private:
    friend class Mixer;

    std::unique_ptr<Data> data;
};

} // namespace Tavelorin
