#pragma once

#include "engine/reflect/TypeInfo.h"

/// A section of the save.
class BaseData {
public:
    virtual ~BaseData() = default;

    /// Collects the section from the running game.
    virtual void Update() {}
    /// Pushes the section into the running game.
    virtual void Apply() {}
};
