/*
 * Ties the endless drop logic to the `SodaBottle` class and its chip type, so that just the level
 * data remains to be read.
 */
#pragma once

#include "match3/board/ChipType.h"
#include "match3/elements/drops/EndlessDropMiniLogic.h"
#include "match3/elements/drops/SodaBottle.h"

namespace Match3Engine {

/// Keeps soda bottles coming.
class SodaBottleMiniLogic : public EndlessDropMiniLogic<SodaBottle, ChipType::SodaBottle> {
public:
    void Initialize(const FieldData& fieldData) override;
};

} // namespace Match3Engine
