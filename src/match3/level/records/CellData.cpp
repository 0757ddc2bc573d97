/*
 * Maps a cell of a level, the items of its riddle box and a row of cells to and from XML, with one
 * routine per record serving both directions. A row hands over to its cells, and each cell maps
 * its attributes and then its nested items. On reading, a cell ends by checking its chip kinds and
 * its bottle rack, and what does not fit goes to the mapper's `Fail` with the value in the
 * message.
 */
#include "match3/level/records/CellData.h"

#include "engine/data/XmlMapper.h"
#include "match3/board/ChipType.h"

namespace Match3Engine {
namespace {

// Both the highest `bx_lvl` of a rack and the number of parts at which `inbox` counts as a list of
// bottles.
constexpr int RackBottles = 4;

/// What the presets of falling chips put in a column's place to leave it as it falls.
constexpr int SkippedInPreset = 10000;

/// The starting chip and the kind that a generator adds are kinds of chip, or -1 (random, or none).
bool IsKindOrNone(int id)
{
    // Built on the first call and kept, since the check runs up to three times for every cell
    // read.
    static const std::vector<ChipType::Value> kinds = engine::EnumValues<ChipType::Value>();
    return id == ChipType::None || std::ranges::find(kinds, id) != kinds.end();
}

// `SkippedInPreset` passes for `tile` alone: a `tile` of 10000 is accepted, an `id` or `gID` of
// 10000 fails.
void CheckKinds(engine::XmlMapper& xml, const CellData& cell)
{
    // The names are plain character pointers, so one side of the comparison below is a
    // `string_view`: that compares the text and not the addresses.
    for (const auto& [name, id] : {std::pair{"tile", cell.tile}, {"id", cell.id}})
        if (!IsKindOrNone(id) && !(name == std::string_view("tile") && id == SkippedInPreset))
            xml.Fail(fmt::format("{} {} is no kind of chip", name, id));
    // 0 is what an absent `gID` reads as, so it passes without the question whether a kind has
    // that number.
    if (cell.gID != 0 && !IsKindOrNone(cell.gID))
        xml.Fail(fmt::format("gID {} is no kind of chip", cell.gID));
}

/// A bottle rack that starts without bottles, or with more levels than it has bottles, could never be cleared; a
/// bottle list of four that holds a word is a mistake in the level.
void CheckRack(engine::XmlMapper& xml, const CellData& cell)
{
    // `bx_lvl` and `inbox` are judged for racks alone; other cells may hold any value there, such
    // as the default 0.
    if (cell.tile != ChipType::MultiBlockClearBox)
        return;
    // A rack has to state its `bx_lvl`: left out, it reads as 0 and fails, as 5 does, while 1 to 4
    // pass.
    if (cell.boxLevel < 1 || cell.boxLevel > RackBottles)
        xml.Fail(fmt::format("bx_lvl {} does not suit a bottle rack, which holds 1 to {} bottles", cell.boxLevel,
                             RackBottles));
    // Just a list of exactly four parts is looked into: "1,2,3" is left alone, while "1,2,x,4"
    // fails on "x".
    const std::vector<std::string> parts = engine::Split(cell.inbox, ',');
    if (parts.size() != RackBottles)
        return;
    // The test is whether a number came out, not which one, so 0 passes.
    for (const std::string& part : parts)
        if (!engine::TryParseInt(engine::Trim(part)))
            xml.Fail(fmt::format("inbox \"{}\": \"{}\" is not a whole number", cell.inbox, part));
}

} // namespace

void RiddleBoxItems::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("itemId", itemId, 0);
    xml.Attribute("weight", weight, 0);
}

// The defaults given here repeat the initial values of the members in the header. Change both
// together, or a cell made in code will differ from one read without the attribute.
void CellData::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("exists", exists, false);
    xml.Attribute("isG", birth, false);
    xml.Attribute("gID", gID, 0);
    // In percent.
    xml.Attribute("gWt", gWt, 0, {0, 100});
    xml.Attribute("tile", tile, -1);
    xml.Attribute("isEx", collector, 0);
    // Layers of grass, each taking a hit: a handful at most, so that the hits left on the board stay countable.
    xml.Attribute("grs", grass, 0, {0, 9});
    xml.Attribute("isW", isWater, false);
    xml.Attribute("box", box, "");
    xml.Attribute("inbox", inbox, "");
    xml.Attribute("bx_lvl", boxLevel, 0);
    xml.Attribute("chip_lvl", chipLevel, 0);
    xml.Attribute("box_color", boxColor, -1);
    xml.Attribute("lcks", locks, 0);
    xml.Attribute("isLckFlp", isLockFlipped, false);
    xml.Attribute("epdType", bombPower, 0);
    xml.Attribute("bowTie", bowTie, 0);
    xml.Attribute("isChipBase", isGemBox, false);
    xml.Attribute("isBblBase", isBubbleMachine, false);
    xml.Attribute("isFrige", isRefrigerator, false);
    xml.Attribute("ice", ice, 0);
    xml.Attribute("c_fm", countFreeMoves, 0);
    xml.Attribute("c_uc", countUnicornClover, 0);
    xml.Attribute("wl", wallLeft, false);
    xml.Attribute("wr", wallRight, false);
    xml.Attribute("wt", wallUpper, false);
    xml.Attribute("wb", wallDown, false);
    xml.Attribute("tp_idx", transporter_idx, 0);
    xml.Attribute("tp_step", transporter_step, 0);
    xml.Attribute("tp_is_tile", transporter_isTile, false);
    xml.Attribute("ptl_idx", portal, 0);
    xml.Attribute("id", id, -1);
    xml.Attribute("grd", ground, "");
    xml.Attribute("stn", stone, "");
    xml.Attribute("dpl", duckpool, "");
    xml.Attribute("bblgum", bubblegum, "");
    xml.Attribute("gold", goldcoin, 0);
    xml.Attribute("psble", isPassable, false);
    xml.Attribute("slm", slime, 0);
    xml.Attribute("slmBase", slimeBase, false);
    xml.Attribute("jam", jam, 0);
    xml.Attribute("ngt", nugget, 0);
    xml.Attribute("mail", mailbox, 0);
    // Without a default, as `h_bns_clr` below, so that an absent colour stays distinct from colour
    // 0.
    xml.Attribute("clb_clr", lizardColor);
    xml.Attribute("clb_b_point", lizardBirth, false);
    xml.Attribute("clb_plus", lizardExtBirth, false);
    xml.Attribute("rail_idx", rail_sn, 0);
    xml.Attribute("h_bns_clr", helpBonusColor);
    xml.Attribute("bottleCapacity", bottleCapacity, -1);
    xml.Attribute("bottleTargetColors", bottleTargetColors, "");
    xml.Attribute("width", width, 0);
    xml.Attribute("height", height, 0);
    xml.Attribute("pumpkinCapacity", pumpkinCapacity, -1);
    xml.Attribute("coloredItemTargetColors", coloredItemTargetColors, "");
    xml.Attribute("riddleBoxSpawnMoves", riddleBoxSpawnMoves, 0);
    xml.Attribute("riddleBoxSpawnCount", riddleBoxSpawnCount, 0);
    xml.Attribute("colorBallColor", colorBallColor, -1);
    xml.Attribute("toyInside", toyInside, false);
    // This number and the next two start at 1 when left out, unlike the other numbers here, which
    // start at 0 or -1.
    xml.Attribute("toyBoxPowerLevel", toyBoxPowerLevel, 1);
    xml.Attribute("iceBombHP", hp, 1);
    xml.Attribute("IceBombMoveDelay", IceBombMoveDelay, 1);
    xml.Attribute("isWell", isWell, false);
    xml.Attribute("joyEggColor", JoyEggColor, -1);
    xml.Elements("RiddleBoxItems", riddleBoxItems);
    // The checks come last because they need several members filled: `CheckRack` reads `tile`,
    // `boxLevel` and `inbox` together. On writing, the members go out as they stand.
    if (xml.IsReading()) {
        CheckKinds(xml, *this);
        CheckRack(xml, *this);
    }
}

// A cell carries no column number, so its place in the row is its x. A gap needs a cell of its own
// with `exists` false, or the cells after it move left.
void LineData::MapXml(engine::XmlMapper& xml)
{
    xml.Elements("Cell", cells);
}

} // namespace Match3Engine
