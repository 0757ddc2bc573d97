#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

const AssetLoader loader(AssetKind::Of<AudioClip>(), {".wav"}, [](const AssetFile& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->wave = Waveform::FromWav(file.bytes);
    return clip;
});

} // namespace
} // namespace engine
