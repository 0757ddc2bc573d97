#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Lets ghosts wander or recover after each move.
class MinionMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    int NeedCollectCount() const { return _total; }

private:
    int _total = 0;
};

} // namespace Match3Engine
