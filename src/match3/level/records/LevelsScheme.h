#pragma once

#include "match3/level/Match3Type.h"

namespace engine {
class XmlMapper;
}

namespace Match3Engine {

struct ABLevelVariant {
    void MapXml(engine::XmlMapper& xml);

    std::string filename;
};

struct ABLevel {
    void MapXml(engine::XmlMapper& xml);

    /// The level's file name.
    std::string key;
    std::vector<ABLevelVariant> variants;
};

struct ABGroup {
    void MapXml(engine::XmlMapper& xml);

    std::string groupId;
    std::vector<ABLevel> levels;
};

struct LevelSchemeGroup {
    void MapXml(engine::XmlMapper& xml);

    Match3Type type = Match3Type::Default;
    std::string key;
    std::vector<ABGroup> abGroups;
};

/// For each track and test group, the files that may stand in for a level.
struct LevelsScheme {
    void MapXml(engine::XmlMapper& xml);

    std::vector<LevelSchemeGroup> groups;
};

/// The variant that was drawn for a level.
struct ABTestVariant {
    int id = 0;
    std::string filename;
};

} // namespace Match3Engine
