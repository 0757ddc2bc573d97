/*
 * Turns the bytes of a WAV file into mono samples. `ReadWavFormat` checks the header and finds the
 * chunks, and `FromWav` relies on its frame count to copy or mix down without further bounds
 * checks.
 */
#include "engine/audio/Waveform.h"

#include "engine/base/Log.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;

template <class T>
T Read(std::string_view bytes, size_t offset)
{
    if (offset + sizeof(T) > bytes.size())
        throw Error("the WAV file is cut short");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string_view FindChunk(std::string_view bytes, std::string_view name)
{
    for (size_t at = FileHeaderSize;;) {
        // This read also proves that the chunk's 8-byte header is there, so the subtraction below
        // cannot wrap. When the wanted chunk is absent, it throws at the end of the file.
        const size_t size = Read<uint32_t>(bytes, at + 4);
        if (size > bytes.size() - at - ChunkHeaderSize)
            throw Error("the WAV file is cut short");
        if (bytes.substr(at, 4) == name)
            return bytes.substr(at + ChunkHeaderSize, size);
        // Chunks are padded to even sizes: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
}

} // namespace

Waveform::WavFormat Waveform::ReadWavFormat(std::string_view bytes)
{
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        throw Error("not a WAV file");
    const std::string_view format = FindChunk(bytes, "fmt ");
    const WavFormat found{.channels = Read<uint16_t>(format, 2), .rate = Read<int32_t>(format, 4)};
    if (Read<uint16_t>(format, 0) != 1 || Read<uint16_t>(format, 14) != 16 || found.channels == 0 || found.rate <= 0)
        throw Error("only uncompressed 16-bit WAV files can be played");
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples and give 2 frames. The check
    // above has ruled out division by zero channels.
    return {found.channels, found.rate, FindChunk(bytes, "data").size() / sizeof(int16_t) / found.channels};
}

Waveform Waveform::FromWav(std::string_view bytes)
{
    const auto [channels, rate, frames] = ReadWavFormat(bytes);
    Waveform wave{.rate = rate};
    const std::string_view data = FindChunk(bytes, "data");
    wave.samples.resize(frames);
    // The whole frames fit in the chunk, so the samples are read without a check each. A level's music runs to
    // millions of samples, and this is on the way to its first frame.
    if (channels == 1 && std::endian::native == std::endian::little) {
        // WAV samples are little-endian, so only a host of the same order can copy them as they
        // are.
        std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * sizeof(int16_t));
        return wave;
    }
    const auto* const at = reinterpret_cast<const unsigned char*>(data.data());
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            const size_t offset = (i * channels + channel) * sizeof(int16_t);
            // The cast restores the sign: bytes FF FF make 65535, which becomes -1.
            sum += static_cast<int16_t>(at[offset] | at[offset + 1] << 8);
        }
        wave.samples[i] = static_cast<int16_t>(channels == 1 ? sum : sum / channels);
    }
    return wave;
}

} // namespace engine
