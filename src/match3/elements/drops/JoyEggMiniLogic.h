/*
 * Binds the endless drop logic to the `JoyEgg` class and its chip type, leaving the level data to
 * read.
 */
#pragma once

#include "match3/board/ChipType.h"
#include "match3/elements/drops/EndlessDropMiniLogic.h"
#include "match3/elements/drops/JoyEgg.h"

namespace Match3Engine {

/// Keeps joy eggs coming.
class JoyEggMiniLogic : public EndlessDropMiniLogic<JoyEgg, ChipType::JoyEgg> {
public:
    void Initialize(const FieldData& fieldData) override;
};

} // namespace Match3Engine
