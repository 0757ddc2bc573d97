#pragma once

#include "match3/blockers/countdown/CountdownLogic.h"

namespace Match3Engine {

/// Keeps ice packs dropping, counts them down and bursts them at zero. It never fails the level.
class CountdownBombIcePackMiniLogic : public CountdownLogic {
public:
    void Initialize(const FieldData& fieldData) override;

private:
    std::vector<Ref<CountdownBomb>> Bombs() const override;
    Routine OnZero(Ref<CountdownBomb> pack) override;
    Routine BeforeUnlock() override;

    /// With 0, the first burst ends all counting.
    int _type = 0;
};

} // namespace Match3Engine
