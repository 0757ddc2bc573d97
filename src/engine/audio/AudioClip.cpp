#include "engine/audio/AudioClip.h"

#include "engine/assets/Rereading.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

#include <atomic>

namespace engine {
namespace {

/// The clips from files that hold their samples, in no order. Only the game's thread reads and changes it.
[[clang::no_destroy]] std::vector<const AudioClip*> holding;
/// What the samples of clips from files take, wherever they are held. A voice may let go of them on the device's
/// thread.
std::atomic<size_t> bytesHeld = 0;

size_t BytesOf(const Waveform& wave)
{
    return wave.samples.size() * sizeof(int16_t);
}

/// Samples that count in `bytesHeld` for as long as anyone holds them.
std::shared_ptr<const Waveform> Counted(Waveform wave)
{
    const size_t bytes = BytesOf(wave);
    bytesHeld += bytes;
    return {new Waveform(std::move(wave)), [bytes](const Waveform* gone) {
                bytesHeld -= bytes;
                delete gone;
            }};
}

const AssetLoader loader(AssetKind::Of<AudioClip>(), {".wav"}, [](const AssetFile& file) {
    return AudioClip::FromWav(file.bytes, RereadingLoadedFile(), file.fileName);
});

} // namespace

const FrameHook AudioClip::idleCheck(Phase::Tweens, [] {
    if (!holding.empty())
        LetGoOfIdle(nullptr, Time::UnscaledNow());
});

AudioClip::AudioClip() : AudioClip(Waveform{}) {}

AudioClip::AudioClip(Waveform wave) : samples(std::make_shared<const Waveform>(std::move(wave))) {}

AudioClip::~AudioClip()
{
    std::erase(holding, this);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, Reader reader, std::string fileName)
{
    if (!reader)
        return FromWav(std::string(bytes));
    auto clip = std::make_shared<AudioClip>();
    clip->fileName = std::move(fileName);
    clip->format = Waveform::ReadWavFormat(bytes);
    // An empty file has nothing to read.
    if (clip->format.frames == 0) {
        clip->samples = std::make_shared<const Waveform>(Waveform{.rate = clip->format.rate});
    } else {
        clip->samples.reset();
        clip->reader = std::move(reader);
    }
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
    if (!samples) {
        // A voice may still be playing what was read last.
        samples = heard.lock();
        if (!samples && !(samples = Read()))
            return nullptr;
        holding.push_back(this);
    }
    const double now = Time::UnscaledNow();
    startedAt = now;
    LetGoOfOthers(*this, now);
    return samples;
}

std::shared_ptr<const Waveform> AudioClip::Read() const
{
    try {
        const std::string bytes = reader();
        // The file may have changed since it was checked; what plays is what was read now, and so is the length.
        const Waveform::WavFormat found = Waveform::ReadWavFormat(bytes);
        std::shared_ptr<const Waveform> wave = Counted(Waveform::FromWav(bytes));
        format = found;
        heard = wave;
        return wave;
    } catch (const std::exception& error) {
        if (!std::exchange(toldUnreadable, true))
            LogError("The sound {} cannot be read again and stays silent: {}", fileName.empty() ? Name() : fileName,
                     error.what());
        return nullptr;
    }
}

size_t AudioClip::BytesHeld()
{
    return bytesHeld;
}

void AudioClip::LetGo() const
{
    samples.reset();
    std::erase(holding, this);
}

void AudioClip::LetGoOfIdle(const AudioClip* wanted, double now)
{
    for (const AudioClip* clip : std::vector(holding))
        if (clip != wanted && now - clip->startedAt >= IdleSeconds)
            clip->LetGo();
}

void AudioClip::LetGoOfOthers(const AudioClip& wanted, double now)
{
    LetGoOfIdle(&wanted, now);
    // The longest silent go first. Samples that only a voice still plays are not counted: they go when it ends, and
    // letting go of more clips for them would only have those read again sooner.
    std::ranges::sort(holding, {}, [](const AudioClip* clip) { return clip->startedAt; });
    size_t bytes = 0;
    for (const AudioClip* clip : holding)
        bytes += BytesOf(*clip->samples);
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
