#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

namespace Match3Engine {

class FUEMechanic;

/// Runs the steps of an in-level tutorial.
class FUEController : public Component {
public:
    void StartTutor(const std::string& /*currentFUE*/, std::shared_ptr<FUEMechanic> /*mechanic*/,
                    bool /*shouldRepeatFUE*/, Action callback)
    {
        Pending();
        callback();
    }
    void showNeverShowAgainBtn(bool /*show*/) { Pending(); }
    Routine StopFUE()
    {
        Pending();
        co_return;
    }
};

} // namespace Match3Engine
