#pragma once

namespace engine {

class VoiceMixer;

/// The loudspeakers, open for as long as this object lives. Only the real game makes one; without it, or on a machine
/// that has no sound device, everything plays silently.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// What the open device plays; null while there is none.
    static VoiceMixer* Output();
    /// Holds every sound where it is, for while the simulation stands still.
    static void SetSuspended(bool suspended);
};

} // namespace engine
