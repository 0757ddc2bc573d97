#pragma once

#include "match3/blockers/countdown/CountdownLogic.h"

namespace Match3Engine {

/// Keeps countdown bombs dropping, counts them down and stops the level at zero.
class CountdownBombMiniLogic : public CountdownLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// Offers the deal for that bomb.
    void ForceFailLevel(Ref<Chip> chip);

private:
    std::vector<Ref<CountdownBomb>> Bombs() const override;
    Routine BeforeUnlock() override;
};

} // namespace Match3Engine
