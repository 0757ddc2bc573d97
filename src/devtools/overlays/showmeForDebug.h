/*
 * Keeps the answer found in OnStart and applies it again at each enable; before OnStart an enable
 * hides the button.
 */
#pragma once

#include "core/Basics.h"

/// Shows a button only to testers.
class showmeForDebug : public Component {
public:
    static void Describe(TypeBuilder<showmeForDebug>& type);

    void OnEnable() override { DebugButton->SetActive(showme); }
    void OnStart() override;

private:
    Ref<SceneObject> DebugButton;
    bool showme = false;
};
