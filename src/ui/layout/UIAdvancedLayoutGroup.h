#pragma once

#include "core/Basics.h"

/// Makes every layout group below its object start afresh on request.
class UIAdvancedLayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<UIAdvancedLayoutGroup>& type);

    void RebuildLayout();
};
