#pragma once

#include "core/Basics.h"

class ActionStage;
class IdleObject;

/// The short scene with a town character that a tap on a building, or on its map cloud, plays: the stages of a stored
/// idle scene, drawn by weight.
class BuildingInteractModifier : public Component {
public:
    static void Describe(TypeBuilder<BuildingInteractModifier>& type);

    /// Loads the stages of the idle scene `objectName` again. False, with an error in the log, when the scene is
    /// missing or all its stages weigh nothing.
    bool Init();
    /// Loads the stages and plays one.
    virtual void StartInteract();
    virtual void Action() {}

    std::string objectName;
    Asset<IdleObject> idleObject;
    std::vector<std::shared_ptr<ActionStage>> stages;
    /// Each stage as many times as it weighs, so that a uniform draw is a draw by weight; a single stage counts once.
    std::vector<std::shared_ptr<ActionStage>> stagesByWeight;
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
