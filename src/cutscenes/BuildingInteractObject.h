#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

class IdleObject;

/// A stored pairing of building targets with the idle stages that characters play there.
class BuildingInteractObject : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<BuildingInteractObject>& type);

    std::vector<std::string> targets;
    engine::Asset<IdleObject> actionStage;
};
