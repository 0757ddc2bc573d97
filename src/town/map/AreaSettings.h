#pragma once

#include "engine/assets/Assets.h"

#include <optional>

class AreaRewards;

namespace engine {
class Sprite;
}

/// The town's areas, also called episodes, in map order: each opens when the highest level reaches its own.
class AreaSettings : public engine::Resource {
public:
    struct AreaData {
        static void Describe(engine::TypeBuilder<AreaData>& type);

        std::string name;
        int id = 0;
        /// The area's picture.
        engine::Asset<engine::Sprite> icon;
        /// The highest level at which the area opens.
        int level = 0;
        std::string Dsc;
        std::string number;
        int bg = 0;
        engine::Asset<AreaRewards> AreaReward;
    };

    static void Describe(engine::TypeBuilder<AreaSettings>& type);

    // None, and a log line, for an id that no area has.
    std::optional<std::string> GetNameByID(int id) const;
    engine::Asset<engine::Sprite> GetImageByID(int id) const;
    std::optional<std::string> GetDscByID(int id) const;
    std::optional<std::string> GetNumberByID(int id) const;
    /// Throws for an id that no area has.
    int GetLevelByID(int id) const;
    /// The reward whose own level is `level`, whichever area holds it; none, and a log line, when no reward has it.
    engine::Asset<AreaRewards> GetGiftNodeByID(int level) const;

    void SetBGByID(int id) { bg = id; }
    int GetBgByID() const { return bg; }

    /// The first area with that id; none, and a log line, when no area has it.
    const AreaData* Find(int id) const;

    std::vector<AreaData> AreaDatas;
    /// The area whose background is current.
    int bg = 0;
};
