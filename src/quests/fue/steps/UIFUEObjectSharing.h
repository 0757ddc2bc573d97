#pragma once

#include "quests/fue/UIFUEObject.h"

/// Points at sharing the town, and shares it.
class UIFUEObjectSharing : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectSharing>& type);

    void OnFinishButtonClick();
};
