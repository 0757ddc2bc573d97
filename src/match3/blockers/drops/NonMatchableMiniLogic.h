#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Keeps pebbles dropping until the level has had its share.
class NonMatchableMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
};

} // namespace Match3Engine
