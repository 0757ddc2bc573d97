#pragma once

#include "match3/elements/drops/DropMiniLogic.h"

namespace Match3Engine {

/// Keeps jam rolls coming or, in a frosty level, puts a chestnut on those that drop anyway.
class JamRollMiniLogic : public DropMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;

private:
    enum Type : int { Plain, Frozen };

    int CountOnField() const override;
    bool IsOwn(const Chip& chip) const override;
    void Offer(bool on) override;
    void OnBorn(Ref<Chip> chip) override;

    int _type = Plain;
};

} // namespace Match3Engine
