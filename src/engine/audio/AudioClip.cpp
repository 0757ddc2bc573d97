#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

const AssetLoader loader(AssetKind::Of<AudioClip>(), {".wav"},
                         [](const AssetFile& file) { return AudioClip::FromWav(file.bytes); });

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string bytes)
{
    auto clip = std::make_shared<AudioClip>();
    clip->format = Waveform::ReadWavFormat(bytes);
    clip->file = std::move(bytes);
    // An empty file would count as read.
    if (clip->format.frames == 0)
        clip->file.clear();
    return clip;
}

const Waveform& AudioClip::Wave() const
{
    if (!file.empty()) {
        wave = Waveform::FromWav(file);
        file = {};
    }
    return wave;
}

} // namespace engine
