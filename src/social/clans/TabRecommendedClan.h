#pragma once

#include "core/Basics.h"

/// The tab of the clan screen that lists the clans recommended to the player, one row each.
class TabRecommendedClan : public Component {
public:
    static void Describe(TypeBuilder<TabRecommendedClan>& type);

    /// Holds the rows, in the order of the list.
    Ref<SceneObject> clanItemRootRecommended;
};
