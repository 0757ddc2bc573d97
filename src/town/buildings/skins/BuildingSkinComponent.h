#pragma once

#include "core/Basics.h"
#include "town/buildings/Building.h"

/// One part of a building that takes part in its looks: shown for the look it is named after and hidden for all
/// others, each kind with its own effect. A smart building object tells all of its parts which look it shows.
class BuildingSkinComponent : public Component {
public:
    /// The transitions that a part is meant for, as bits: 1 << the number of the `BuildingTransitionType`.
    struct BuildingTransitionAnimationType {
        static constexpr int None = 1;
        static constexpr int Progress = 2;
        static constexpr int FreeCustomization = 4;
        static constexpr int MakeCustomizable = 8;
        static constexpr int FromCustomize = 16;
        static constexpr int InCustomize = 32;

        static constexpr int Of(BuildingTransitionType type) { return 1 << static_cast<int>(type); }
    };

    static void Describe(TypeBuilder<BuildingSkinComponent>& type);

    /// At once: `value` is whether the look being shown is this part's.
    virtual void ForceSetSkin(bool value);
    /// With the part's own effect.
    virtual void SetSkin(bool value, BuildingTransitionType type);
    /// The end of the effect.
    virtual void OnComplete() {}

    /// Shown for every look but its own.
    bool revert = false;
    /// The transitions the part is meant for; applying a look does not ask.
    int transitionType = BuildingTransitionAnimationType::None;
};
