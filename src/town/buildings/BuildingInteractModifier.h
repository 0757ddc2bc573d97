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

/// Sends one of the named town characters to a point by the building, to play a stage of the idle scene there.
class BuildingInteractGoToModifier : public BuildingInteractModifier {
public:
    static void Describe(TypeBuilder<BuildingInteractGoToModifier>& type);

    void Action() override;

    /// A named waypoint; empty keeps the stage's own.
    std::string pointName;
    /// Which way the character looks on arrival.
    int directionToLook = 0;
    /// The characters that may go, by name; one is drawn.
    std::vector<std::string> targets;
};
