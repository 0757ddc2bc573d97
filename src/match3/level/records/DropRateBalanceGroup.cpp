/*
 * Maps colour weights to and from XML in three nested levels: a group lists rounds, and each round
 * lists its colours with their weights.
 */
#include "match3/level/records/DropRateBalanceGroup.h"

#include "engine/data/XmlMapper.h"

namespace Match3Engine {

void RateOfChipsetItem::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("clr", num);
    xml.Attribute("rt", weight);
}

void RndBalance::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("round", round);
    xml.List("drops", "dr", drops);
}

void DropRateBalanceGroup::MapXml(engine::XmlMapper& xml)
{
    xml.List("rndGroupsData", "rndGroups", rndGroups);
}

} // namespace Match3Engine
