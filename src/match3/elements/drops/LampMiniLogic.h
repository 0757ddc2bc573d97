#pragma once

#include "match3/elements/drops/DropMiniLogic.h"

namespace Match3Engine {

/// Lets the generators drop carried items until the level's total has been born, and keeps the level open till then.
class LampMiniLogic : public DropMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    void ResetAll() override;
    void updateTotalCount();
    void updateNutsCount() { _nutsCount = CountOnField(); }

    void Update() override;
    void OnDestroy() override;

    int _tile = 0;
    /// How many were still to come when last counted; -1 is no end.
    int _total = 0;
    int _goal = 0;
    int _nutsCount = 0;

private:
    int CountOnField() const override;
    bool IsOwn(const Chip& chip) const override;
    bool WantsMore() const override;
    void Offer(bool on) override;
};

} // namespace Match3Engine
