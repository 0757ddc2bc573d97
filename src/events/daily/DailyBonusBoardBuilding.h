#pragma once

#include "core/Basics.h"

/// The town's notice board: one sticker for each daily bonus of the current circle.
class DailyBonusBoardBuilding : public Component {
public:
    static constexpr char BUILDING_NAME[] = "Board";

    struct Sticker {
        static void Describe(TypeBuilder<Sticker>& type);

        void SetState(bool earned) const;
        void Disable() const;

        Ref<SceneObject> state0;
        Ref<SceneObject> state1;
    };

    static void Describe(TypeBuilder<DailyBonusBoardBuilding>& type);

    void OnStart() override;
    void OnDestroy() override;
    void Refresh();

    std::vector<Sticker> stickers;
};
