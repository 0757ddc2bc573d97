/*
 * Ties each field of the small level records to its name in the XML. The mapper calls one `MapXml`
 * for a record whichever way the data goes, so a name is written down once for reading and saving.
 * Most calls also pass a fallback value, and weights and chances add a lower bound of 0. The
 * strings are the file format: a field can be renamed freely, but a changed string no longer
 * matches existing level files.
 */
#include "match3/level/records/LevelSections.h"

#include "engine/data/XmlMapper.h"
#include "match3/board/ChipType.h"

namespace Match3Engine {
namespace {

/// Weights and chances in percent: none below 0.
constexpr engine::XmlMapper::Limits<int> NotNegative{0, std::numeric_limits<int>::max()};

} // namespace

template <int Number>
void NumberedGoal<Number>::MapXml(engine::XmlMapper& xml)
{
    // The number becomes part of the name: `NumberedGoal<2>` uses CollectChipColor2 and
    // CollectChipCount2. The fallback count of 0 marks a goal as not in use, and the loader's
    // checks skip it.
    xml.Attribute(fmt::format("CollectChipColor{}", Number), colorId, 0);
    xml.Attribute(fmt::format("CollectChipCount{}", Number), count, 0);
}

// The body above is visible only in this source, so each goal number needs its instantiation here.
template struct NumberedGoal<1>;
template struct NumberedGoal<2>;
template struct NumberedGoal<3>;
template struct NumberedGoal<4>;

void TileRatios::MapXml(engine::XmlMapper& xml)
{
    // Only the plain colours make up a chip set.
    xml.Attribute("number", number, {0, ColorCount - 1});
    // A weight of 0 is allowed; the loader then does not count the colour among those of the
    // refill.
    xml.Attribute("probability", probability, 0, NotNegative);
}

void HiddenFragment::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
    xml.Attribute("type", type, 0);
    // Unlike its neighbours, this value is a child element and not an attribute.
    xml.Element("debrisID", debrisID, 0);
}

void CarryChips::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("tile", tile, 0);
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("max", max, 0);
    xml.Attribute("total", total, 0);
}

void DroppedChips::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("dropsId", dropsId, 0);
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("max", max, 0);
    xml.Attribute("total", total, 0);
    xml.Attribute("type", type, 0);
}

void CountdownBombChips::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("dropsId", dropsId, 0);
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("max", max, 0);
    xml.Attribute("moves", moves, 0);
    // No fallback is passed here, unlike for the other attributes of this record.
    xml.Attribute("type", type);
}

void TrashChips::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("tile", tile, 0);
    // The file's short name for `total`; the sections above spell it out.
    xml.Attribute("ttl", total, 0);
    xml.Attribute("max", max, 0);
    xml.Attribute("level", level, 0);
}

void JamRollChips::MapXml(engine::XmlMapper& xml)
{
    // The attribute "ice" fills `type`.
    xml.Attribute("ice", type, 0);
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("max", max, 0);
    xml.Attribute("level", level, 0);
}

void ClimberSettings::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("born_moves_count", bornMovesCount, 0);
    xml.Attribute("re_born_moves_count", reBornMovesCount, 0);
    // The file's name differs from the field's, so a search for one does not find the other.
    xml.Attribute("squid_level_target", climberLevelTarget, 0);
    xml.Attribute("max_on_field", maxOnField, 0);
    xml.Attribute("type", type, 0);
}

void HelpBonusChips::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("max", max, 0);
}

void LawnMowers::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
    xml.Attribute("clr", color, 0);
    xml.Attribute("caps", activationCharge, 0);
    xml.Attribute("dir", orientDegrees, 0);
    xml.Attribute("trkSpd", truckSpd, 0);
    xml.Attribute("epdRadius", destroyExplosionRadius, 0);
}

void IceCrushers::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
    xml.Attribute("width", width, 0);
    xml.Attribute("height", height, 0);
    xml.Attribute("dir", orientDegrees, 0);
}

void Curtains::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
    xml.Attribute("clr", color, 0);
    xml.Attribute("caps", activationCharge, 0);
    // The size is "w" and "h" here but "width" and "height" for `IceCrushers`, so the two sections
    // cannot share a mapping.
    xml.Attribute("w", width, 0);
    xml.Attribute("h", height, 0);
}

void SlimeLikes::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("count", count, 0);
}

void CollectibleItem::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("collectible", collectible, false);
    xml.Attribute("id", id);
    xml.Attribute("chance", chance, 0, NotNegative);
    xml.Attribute("maxOnField", maxOnField, 0);
    xml.Attribute("total", total, 0);
}

void Spot::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
}

void PhotoFragment::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("x", x, 0);
    xml.Attribute("y", y, 0);
    xml.Attribute("type", type, 0);
    // Each entry is a `Spot`, which maps its own x and y.
    xml.Elements("areal", areal);
}

} // namespace Match3Engine
