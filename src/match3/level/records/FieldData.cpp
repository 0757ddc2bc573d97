/*
 * Maps a whole level between XML and memory, leaving the content of each section to the section's
 * own record, and offers the four goals through their common base.
 */
#include "match3/level/records/FieldData.h"

#include "engine/data/XmlMapper.h"

namespace Match3Engine {

void FieldData::MapXml(engine::XmlMapper& xml)
{
    // On reading, the list is still empty whatever the file holds, so it has to be mapped
    // regardless; on writing, an empty one is skipped.
    const auto listUnlessEmpty = [&xml](const char* wrapper, const char* item, auto& items) {
        if (xml.IsReading() || !items.empty())
            xml.List(wrapper, item, items);
    };
    xml.Element("LevelId", LevelId, "");
    // The fallback depends on what `type` holds beforehand: in a new record it is empty, so a file
    // without the element does not turn it into "Default".
    xml.Element("type", type, type.empty() ? "" : "Default");
    xml.Element("key", key, "");
    xml.Element("LevelBalance", levelBalance);
    xml.Element("chipset", chipset, ChipsetVersion::Default);
    xml.List("ChipSet", "chip", tRatio);
    xml.Element("seed", seed, 0);
    xml.Element("CollectChip1", goal1);
    xml.Element("CollectChip2", goal2);
    xml.Element("CollectChip3", goal3);
    xml.Element("CollectChip4", goal4);
    xml.Elements("Line", lines);
    xml.List("Treasures", "treasure", hiddenFragments);
    xml.Element("CarryChips", carryChips);
    xml.Element("EnergyChips", energyChips);
    xml.Element("JoyEggChips", joyEggChips);
    xml.Element("SodaBottleChips", sodaBottleChips);
    xml.Element("CountdownBombChips", countdownBombChips);
    xml.Element("TrashChips", trashChips);
    xml.Element("JamRollChips", jamRollChips);
    xml.Element("ClimberOptions", climberSettings);
    xml.Element("HelpBonusChips", helpBonusChips);
    listUnlessEmpty("Trucks", "Truck", lawnMowers);
    listUnlessEmpty("IceCrushers", "IceCrusher", iceCrushers);
    listUnlessEmpty("Curtains", "Curtain", curtains);
    xml.Element("SlimeLikes", slimes);
    xml.Elements("CollectibleItem", collectibleItems);
}

std::array<const Goal*, 4> FieldData::Goals() const
{
    // The pointers lead into this level's own optionals, so they last no longer than the level and
    // its goals. Absent goals keep their place: with `goal2` alone the result is null, `goal2`,
    // null, null.
    const auto orNull = [](const auto& goal) -> const Goal* { return goal ? &*goal : nullptr; };
    return {orNull(goal1), orNull(goal2), orNull(goal3), orNull(goal4)};
}

void LevelDataXML::MapXml(engine::XmlMapper& xml)
{
    xml.Element("Level", fieldData);
    xml.Element("createTime", createTime, "");
}

} // namespace Match3Engine
