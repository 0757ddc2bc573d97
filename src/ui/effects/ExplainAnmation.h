#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"

/// Lets its object's second child, which has a canvas group, pop up, rise and fade.
class ExplainAnmation : public Component {
public:
    /// Puts the child back at its start.
    void SetData();
    void ExplainAnimation();

private:
    engine::Tween rise;
};
