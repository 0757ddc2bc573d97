#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;

/// The base of the components that give a chip its kind; they sit beside the `Chip`.
class ChipBehaviour : public Component {
public:
    virtual int Priority() const { return priority; }
    virtual void SetPriority(int value) { priority = value; }
    virtual bool StopDispatch() const { return stopDispatch; }
    virtual void SetStopDispatch(bool value) { stopDispatch = value; }
    /// The chip that it belongs to: unless overridden, the one on its object.
    virtual Ref<Chip> GetChip() const;

private:
    int priority = 0;
    bool stopDispatch = false;
};

/// The behaviour of a kind that counts toward a collect goal.
class Collectible : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Collectible>& type);

    /// The goal id.
    int cId = 0;
};

} // namespace Match3Engine
