#pragma once

#include "core/Basics.h"
#include "engine/assets/Assets.h"

namespace Match3Engine {

/// A designer's note of how the board and the popups stand in one step. The game does not read it.
class FUEStepFieldState : public engine::Resource {
public:
    struct Coord {
        static void Describe(TypeBuilder<Coord>& type);

        int x = 0;
        int y = 0;
    };

    static void Describe(TypeBuilder<FUEStepFieldState>& type);

    std::vector<Coord> availSlotsPos;
    Coord centerSlotPos, nearSlotPos;
    Ref<SceneObject> maskTemplate, popupTemplate;
    std::vector<Ref<SceneObject>> additionalTemplates;
    Vec2 popupShownPos{0}, popupHidePos{0}, popupShownPos2{0}, popupHidePos2{0};
    std::vector<Ref<SceneObject>> popupItems;
    std::string popupTextKey;
    int collectID = 0;
};

} // namespace Match3Engine
