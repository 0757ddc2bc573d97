#pragma once

namespace Match3Engine {

/// A pointing device.
class IDeviceImplementation {
public:
    virtual ~IDeviceImplementation() = default;

    /// Reads the device, once a frame, and reports what happened.
    virtual void Handle() = 0;
};

} // namespace Match3Engine
