#include "match3/level/records/CellData.h"

#include "engine/data/XmlMapper.h"

namespace Match3Engine {

void RiddleBoxItems::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("itemId", itemId, 0);
    xml.Attribute("weight", weight, 0);
}

void CellData::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("exists", exists, false);
    xml.Attribute("isG", birth, false);
    xml.Attribute("gID", gID, 0);
    xml.Attribute("gWt", gWt, 0);
    xml.Attribute("tile", tile, -1);
    xml.Attribute("isEx", collector, 0);
    xml.Attribute("grs", grass, 0);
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
    xml.Attribute("toyBoxPowerLevel", toyBoxPowerLevel, 1);
    xml.Attribute("iceBombHP", hp, 1);
    xml.Attribute("IceBombMoveDelay", IceBombMoveDelay, 1);
    xml.Attribute("isWell", isWell, false);
    xml.Attribute("joyEggColor", JoyEggColor, -1);
    xml.Elements("RiddleBoxItems", riddleBoxItems);
}

void LineData::MapXml(engine::XmlMapper& xml)
{
    xml.Elements("Cell", cells);
}

} // namespace Match3Engine
