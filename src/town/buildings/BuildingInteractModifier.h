#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// The short scene with a town character that a tap on a building, or on its map cloud, plays.
class BuildingInteractModifier : public Component {
public:
    static void Describe(TypeBuilder<BuildingInteractModifier>& type);

    /// Loads the stages of the idle scene `objectName`; false when there are none to play.
    bool Init()
    {
        Pending();
        return false;
    }
    /// Loads the stages and plays one.
    virtual void StartInteract()
    {
        if (Init())
            Action();
    }
    virtual void Action() {}

    std::string objectName;
};
