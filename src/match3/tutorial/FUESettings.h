#pragma once

#include "core/Basics.h"
#include "core/Pending.h"
#include "match3/level/Match3Type.h"

namespace Match3Engine {

class FUEMechanic;

/// One tutorial, which may have steps for several kinds of level.
struct FUEItem {
    std::shared_ptr<FUEMechanic> GetMechanic(Match3Type /*type*/, const std::string& /*levelKey*/) const
    {
        Pending();
        return nullptr;
    }

    std::string key;
    bool shouldRepeat = false;
};

/// All in-level tutorials.
class FUESettings : public engine::Resource {
public:
    static Asset<FUESettings> Load()
    {
        Pending();
        return nullptr;
    }

    const FUEItem* GetFUE(int /*level*/, Match3Type /*type*/, const std::string& /*key*/) const
    {
        Pending();
        return nullptr;
    }

    bool DisableFUE = false;
};

} // namespace Match3Engine
