#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// The journal's list of animal areas; the chosen one's quests show below it.
class UIAnimalAreaContainer : public Component {
public:
    static void Describe(TypeBuilder<UIAnimalAreaContainer>& type);

    void Init() { Pending(); }
    void UpdateContainer() { Pending(); }
    void ClearContainer() { Pending(); }
    void RebuildCanvas() { Pending(); }

    /// The chosen area; empty while none is.
    std::string currentKey;
};
