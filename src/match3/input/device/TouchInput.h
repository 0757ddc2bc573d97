#pragma once

#include "engine/input/Touch.h"
#include "match3/input/device/IDeviceImplementation.h"
#include "match3/input/device/IDeviceInputAdapter.h"

namespace Match3Engine {

/// Reports the first finger on the screen, and keeps others out.
class TouchInput : public IDeviceImplementation {
public:
    explicit TouchInput(IDeviceInputAdapter& adapter);

    void Handle() override;

private:
    IDeviceInputAdapter& _adapter;
    /// The last one read.
    engine::Touch _touche;
};

} // namespace Match3Engine
