/*
 * Maps a tree in which track groups hold test groups, test groups hold levels, and levels hold the
 * file names of their variants; each record maps its own attributes and passes its children on
 * through `List`.
 */
#include "match3/level/records/LevelsScheme.h"

#include "engine/data/XmlMapper.h"

namespace Match3Engine {

void ABLevelVariant::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("filename", filename);
}

void ABLevel::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("key", key);
    xml.List("Variants", "Variant", variants);
}

void ABGroup::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("name", groupId);
    xml.List("Levels", "Level", levels);
}

void LevelSchemeGroup::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("type", type);
    xml.Attribute("key", key);
    xml.List("ABGroups", "ABGroup", abGroups);
}

void LevelsScheme::MapXml(engine::XmlMapper& xml)
{
    xml.List("LevelGroups", "LevelGroup", groups);
}

} // namespace Match3Engine
