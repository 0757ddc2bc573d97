#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class XmlMapper;
}

namespace Match3Engine {

/// One thing that a riddle box may hold.
struct RiddleBoxItems {
    void MapXml(engine::XmlMapper& xml);

    int itemId = 0;
    float weight = 0;
};

/// What a level file says about one cell; docs/formats/levels.md explains the members.
struct CellData {
    void MapXml(engine::XmlMapper& xml);

    bool exists = false;
    /// New chips enter the board here.
    bool birth = false;
    int gID = 0;
    int gWt = 0;
    /// The `ChipType` at the start; -1 is a random colour.
    int tile = -1;
    int collector = 0;
    int grass = 0;
    bool isWater = false;
    std::string box;
    std::string inbox;
    int boxLevel = 0;
    int chipLevel = 0;
    int boxColor = -1;
    int locks = 0;
    bool isLockFlipped = false;
    int bombPower = 0;
    int bowTie = 0;
    bool isGemBox = false;
    bool isBubbleMachine = false;
    bool isRefrigerator = false;
    int ice = 0;
    int countFreeMoves = 0;
    int countUnicornClover = 0;
    bool wallLeft = false;
    bool wallRight = false;
    bool wallUpper = false;
    bool wallDown = false;
    int transporter_idx = 0;
    int transporter_step = 0;
    bool transporter_isTile = false;
    int portal = 0;
    /// Takes the place of `tile` unless it is -1.
    int id = -1;
    std::string ground;
    std::string stone;
    std::string duckpool;
    std::string bubblegum;
    int goldcoin = 0;
    bool isPassable = false;
    int slime = 0;
    bool slimeBase = false;
    int jam = 0;
    int nugget = 0;
    int mailbox = 0;
    std::optional<int> lizardColor;
    bool lizardBirth = false;
    bool lizardExtBirth = false;
    int rail_sn = 0;
    std::optional<int> helpBonusColor;
    int bottleCapacity = -1;
    std::string bottleTargetColors;
    int width = 0;
    int height = 0;
    int pumpkinCapacity = -1;
    std::string coloredItemTargetColors;
    int riddleBoxSpawnMoves = 0;
    int riddleBoxSpawnCount = 0;
    int colorBallColor = -1;
    bool toyInside = false;
    int toyBoxPowerLevel = 1;
    int hp = 1;
    int IceBombMoveDelay = 1;
    std::vector<RiddleBoxItems> riddleBoxItems;
    bool isWell = false;
    int JoyEggColor = -1;
};

/// One row of cells, from the left.
struct LineData {
    void MapXml(engine::XmlMapper& xml);

    int Count() const { return static_cast<int>(cells.size()); }
    CellData& operator[](int x) { return cells.at(x); }
    const CellData& operator[](int x) const { return cells.at(x); }

    std::vector<CellData> cells;
};

} // namespace Match3Engine
