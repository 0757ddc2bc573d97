#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "match3/board/Position.h"

namespace Match3Engine {

struct FieldData;

/// Reads the board template of the level that is starting, and the three rainbow templates.
class LevelTPLLoadController : public MonoSingleton<LevelTPLLoadController> {
public:
    struct RainbowFart {
        std::vector<chipsInRow> rowlists;
    };

    void LoadLevelTPL(int number);
    /// Without such a template, the one read last.
    static std::shared_ptr<FieldData> GetFieldTPLData(int levelNum, bool cached = false);
    void InitRainbowFartTPL();
    static std::vector<chipsInRow> LoadRaibowFartTPL(const FieldData* data);

    std::vector<RainbowFart> RainbowFartTPLs;
    static inline int tplNum = 0;
    static inline std::string LevelTPLKey;
    static inline std::shared_ptr<FieldData> currFieldTPLData;
};

} // namespace Match3Engine
