#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Lets unicorns be born and hop along the rails.
class UnicornMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    int NeedCollectCount() const { return _total; }
    void MoveUnicornsDown(int steps);

private:
    int _total = 0;
};

} // namespace Match3Engine
