#pragma once

#include "match3/input/device/IDeviceImplementation.h"
#include "match3/input/device/IDeviceInputAdapter.h"

namespace Match3Engine {

/// Reports the mouse while its primary button is down.
class DesktopInput : public IDeviceImplementation {
public:
    explicit DesktopInput(IDeviceInputAdapter& adapter) : _adapter(adapter) {}

    void Handle() override;

private:
    IDeviceInputAdapter& _adapter;
    Vec3 _prevPointPosition{0};
};

} // namespace Match3Engine
