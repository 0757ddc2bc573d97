#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Lets golems be born and jump after each move.
class StoneGolemMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    int NeedCollectCount() const { return _total; }
    void MoveStoneGolemsDown(int steps);

private:
    int _total = 0;
};

} // namespace Match3Engine
