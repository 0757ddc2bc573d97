#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

namespace engine {
class Text;
}

/// The designers' panel that plays levels by itself. It exists only while that panel is switched on.
class Bot : public MonoSingleton<Bot> {
public:
    void UpdateBotText();

    bool EnableDDA = true;
    Ref<engine::Text> TextCurrentP;
    Ref<engine::Text> levelDiffWinLost;
};
