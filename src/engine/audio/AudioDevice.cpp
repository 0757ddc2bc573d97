#include "engine/audio/AudioDevice.h"

#include "engine/audio/VoiceMixer.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int BufferSamples = 1024;

VoiceMixer* output = nullptr;

void Fill(void* mixer, Uint8* stream, int bytes)
{
    static_cast<VoiceMixer*>(mixer)->Render({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

} // namespace

AudioDevice::AudioDevice()
{
    // No format changes are allowed, so SDL converts to whatever the hardware wants.
    if (Mix_OpenAudioDevice(VoiceMixer::Rate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) != 0) {
        LogWarning("Playing without sound: {}", Mix_GetError());
        return;
    }
    // The library's own channels know no pitch, so our mixer feeds its music stream.
    static VoiceMixer mixer;
    output = &mixer;
    Mix_HookMusic(Fill, output);
}

AudioDevice::~AudioDevice()
{
    if (!std::exchange(output, nullptr))
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended)
{
    if (output)
        Mix_HookMusic(suspended ? nullptr : Fill, output);
}

VoiceMixer* AudioDevice::Output()
{
    return output;
}

} // namespace engine
