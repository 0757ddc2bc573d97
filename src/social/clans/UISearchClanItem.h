#pragma once

#include "core/Basics.h"

/// A row of a clan that the player may join, in the recommended list or among search results.
class UISearchClanItem : public Component {
public:
    static void Describe(TypeBuilder<UISearchClanItem>& type);

    Ref<SceneObject> joinButton;
};
