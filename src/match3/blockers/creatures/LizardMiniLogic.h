#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Lets lizards be born, climb after each move and escape at the top.
class LizardMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    int NeedCollectCount() const { return _total; }
    void MoveLizardsDown(int steps);
    void ForceFailLevel();

private:
    int _total = 0;
};

} // namespace Match3Engine
