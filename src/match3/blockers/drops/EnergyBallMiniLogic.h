/*
 * Binds the endless drop template to UnicornClover and its chip type, overriding only Initialize
 * to feed it level settings.
 */
#pragma once

#include "match3/blockers/unicorns/UnicornClover.h"
#include "match3/elements/drops/EndlessDropMiniLogic.h"

namespace Match3Engine {

/// Keeps clovers dropping.
class EnergyBallMiniLogic : public EndlessDropMiniLogic<UnicornClover, ChipType::UnicornClover> {
public:
    void Initialize(const FieldData& fieldData) override;
};

} // namespace Match3Engine
