#pragma once

#include "match3/elements/chips/SimpleChip.h"

namespace engine {
class WorldText;
}

namespace Match3Engine {

/// A coloured chip that feeds a unicorn.
class UnicornClover : public SimpleChip {
public:
    static void Describe(TypeBuilder<UnicornClover>& type);

    /// Shows its colour and number.
    void Initialize();
    Routine DestroyChipFunction() override;

    void OnCreate() override;

    /// The number written on it.
    int CloverCount = 0;

private:
    Ref<engine::WorldText> m_text;
};

} // namespace Match3Engine
