#include "engine/audio/AudioClip.h"

#include "engine/assets/Rereading.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// The clips from files that hold their samples, in no order. Only the game's thread reads and changes it.
[[clang::no_destroy]] std::vector<const AudioClip*> holding;

size_t BytesOf(const Waveform& wave)
{
    return wave.samples.size() * sizeof(int16_t);
}

const AssetLoader loader(AssetKind::Of<AudioClip>(), {".wav"},
                         [](const AssetFile& file) { return AudioClip::FromWav(file.bytes, RereadingLoadedFile()); });

} // namespace

AudioClip::AudioClip(Waveform wave) : samples(std::make_shared<const Waveform>(std::move(wave))) {}

AudioClip::~AudioClip()
{
    std::erase(holding, this);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, Reader reader)
{
    if (!reader)
        return FromWav(std::string(bytes));
    auto clip = std::make_shared<AudioClip>();
    clip->format = Waveform::ReadWavFormat(bytes);
    // An empty file has nothing to read.
    if (clip->format.frames == 0)
        clip->samples = std::make_shared<const Waveform>(Waveform{.rate = clip->format.rate});
    else
        clip->reader = std::move(reader);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string bytes)
{
    auto file = std::make_shared<const std::string>(std::move(bytes));
    return FromWav(*file, [file] { return *file; });
}

std::shared_ptr<const Waveform> AudioClip::Samples() const
{
    if (!reader)
        return samples;
    const double now = Time::UnscaledNow();
    startedAt = now;
    if (!samples) {
        samples = std::make_shared<const Waveform>(Waveform::FromWav(reader()));
        holding.push_back(this);
    }
    LetGoOfOthers(*this, now);
    return samples;
}

size_t AudioClip::BytesHeld()
{
    size_t bytes = 0;
    for (const AudioClip* clip : holding)
        bytes += BytesOf(*clip->samples);
    return bytes;
}

void AudioClip::LetGo() const
{
    samples.reset();
    std::erase(holding, this);
}

void AudioClip::LetGoOfOthers(const AudioClip& wanted, double now)
{
    for (const AudioClip* clip : std::vector(holding))
        if (clip != &wanted && now - clip->startedAt >= IdleSeconds)
            clip->LetGo();
    // The longest silent go first.
    std::ranges::sort(holding, {}, [](const AudioClip* clip) { return clip->startedAt; });
    size_t bytes = BytesHeld();
    for (size_t i = 0; bytes > HeldBytes && i < holding.size();) {
        const AudioClip* oldest = holding[i];
        if (oldest == &wanted) {
            ++i;
            continue;
        }
        bytes -= BytesOf(*oldest->samples);
        oldest->LetGo();
    }
}

} // namespace engine
